#pragma once

#include "name/gamerules.h"
#include "name/palette.h"

#include <QString>

class NameCells;

// The two values of SpaceChar: the plain code that the game reads, and the fixed-width code in which
// every filled or coloured cell takes exactly three characters.
inline const QString PlainFlavour;
inline const QString FixedWidthFlavour = QStringLiteral("  ");

// Builds the name code from the cells. An empty cell that carries a colour is first given a space, so
// it reaches the code as a coloured space; that edit goes through the cells like typing. Black is written
// with `blackDigit`: a game may draw the palette's ^8 in another colour.
[[nodiscard]] QString composeNameCode(NameCells& cells, const QString& SpaceChar,
                                      const SwatchColours& swatches, char blackDigit = PaletteBlackDigit);

// The digit for black in a code of this flavour for this game: the game's own in the code it reads, the
// palette's in a favourite, which the recall reads back.
[[nodiscard]] char blackDigitFor(const QString& SpaceChar, const ServerRule& rule);

// The cells' texts joined in name order.
[[nodiscard]] QString plainName(const NameCells& cells);

// The plain code the cells stand for, without giving empty coloured cells their space: what a live
// view shows while the player edits.
[[nodiscard]] QString previewNameCode(const NameCells& cells, const SwatchColours& swatches,
                                      char blackDigit = PaletteBlackDigit);

// The cell a colour key acts on while `focused` has the focus. Typing moves the focus on at once, so
// an empty cell right after a filled one means the character just typed.
[[nodiscard]] int colourKeyTarget(const NameCells& cells, int focused);
