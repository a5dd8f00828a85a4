/*
 * Copies the name between the cells and NameState values, and keeps a linear list of them for
 * undo. states_ starts with one empty name and current_ indexes the state shown; record drops any
 * states after current_ before it appends.
 */
#include "name/namehistory.h"

NameState nameState(const NameCells& cells)
{
    NameState state;
    for (int i = 0; i < NameCells::Count; ++i)
        state[i] = {cells.text(i), cells.colour(i)};
    return state;
}

void writeNameState(const NameState& state, NameCells& cells)
{
    for (int i = 0; i < NameCells::Count; ++i) {
        cells.setColour(i, state[i].colour);
        cells.setText(i, state[i].text);
    }
}

void NameHistory::record(const NameState& now)
{
    // A record equal to the current state changes nothing, so redo stays possible.
    if (now == states_[current_])
        return;
    states_.resize(current_ + 1);
    states_.append(now);
    ++current_;
}

std::optional<NameState> NameHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    return states_[--current_];
}

std::optional<NameState> NameHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    return states_[++current_];
}
