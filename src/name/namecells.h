#pragma once

#include "name/colour.h"

#include <QString>

// The sixteen name cells in name order, index 0 being the first. Setting a text runs the cell's own
// text-changed handling before the call returns, as the window's cells do.
class NameCells
{
public:
    static constexpr int Count = 16;

    virtual ~NameCells() = default;

    [[nodiscard]] virtual QString text(int index) const = 0;
    [[nodiscard]] virtual Colour colour(int index) const = 0;
    virtual void setText(int index, const QString& text) = 0;
    virtual void setColour(int index, Colour colour) = 0;
};
