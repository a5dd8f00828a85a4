#pragma once

#include "name/namecells.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct CellState {
    QString text;
    Colour colour = UncolouredGrey;

    friend bool operator==(const CellState&, const CellState&) = default;
};

// The whole name: what the sixteen cells hold, in name order. Starts empty and uncoloured.
using NameState = std::array<CellState, NameCells::Count>;

[[nodiscard]] NameState nameState(const NameCells& cells);

// Puts a name back into the cells the way a recall does: each cell's colour, then its text, in name
// order, so each cell's own handling runs as for any other change.
void writeNameState(const NameState& state, NameCells& cells);

// The steps the name went through, for undo and redo. A step is whatever changed between two records.
class NameHistory
{
public:
    // Records the name as it now is as one step, unless nothing changed; what was undone is then gone.
    void record(const NameState& now);
    [[nodiscard]] bool canUndo() const { return current_ > 0; }
    [[nodiscard]] bool canRedo() const { return current_ + 1 < states_.size(); }
    // The name to put back, or nothing when there is no such step.
    [[nodiscard]] std::optional<NameState> undo();
    [[nodiscard]] std::optional<NameState> redo();

private:
    QList<NameState> states_{NameState{}};
    qsizetype current_ = 0;
};
