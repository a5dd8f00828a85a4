#pragma once

#include "name/palette.h"

#include <QString>

class NameCells;

// The two values of SpaceChar: the plain code that the game reads, and the fixed-width code in which
// every filled or coloured cell takes exactly three characters.
inline const QString PlainFlavour;
inline const QString FixedWidthFlavour = QStringLiteral("  ");

// Builds the name code from the cells. An empty cell that carries a colour is first given a space, so
// it reaches the code as a coloured space; that edit goes through the cells like typing.
[[nodiscard]] QString composeNameCode(NameCells& cells, const QString& SpaceChar,
                                      const SwatchColours& swatches);

// The cells' texts joined in name order.
[[nodiscard]] QString plainName(const NameCells& cells);

// The plain code the cells stand for, without giving empty coloured cells their space: what a live
// view shows while the player edits.
[[nodiscard]] QString previewNameCode(const NameCells& cells, const SwatchColours& swatches);

// The cell a colour key acts on while `focused` has the focus. Typing moves the focus on at once, so
// an empty cell right after a filled one means the character just typed.
[[nodiscard]] int colourKeyTarget(const NameCells& cells, int focused);
