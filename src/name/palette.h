#pragma once

#include "name/colour.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

struct PaletteEntry {
    const char* swatchName;
    Colour value;
};

constexpr int PaletteSize = 8;

// Palette number i (1..8) is entry i - 1; its caret code is "^" and the digit i, so black is "^8".
constexpr std::array<PaletteEntry, PaletteSize> Palette{{
    {"Char1red", 0x000000FF},
    {"Char1green", 0x0000FF00},
    {"Char1yellow", 0x0000FFFF},
    {"Char1dkblue", 0x00FF0000},
    {"Char1ltblue", 0x00FFFF00},
    {"Char1purple", 0x00FF00FF},
    {"Char1white", 0x00FFFFFF},
    {"Char1black", 0x00000000},
}};

// The swatches' current background colours, in palette order. Lookups go through these rather than
// the table, so what the player drags is what the lookups compare against.
using SwatchColours = std::array<Colour, PaletteSize>;

[[nodiscard]] SwatchColours paletteColours();

[[nodiscard]] QString caretCode(int paletteNumber);

// The palette number of the first swatch whose colour equals the given one, or nothing.
[[nodiscard]] std::optional<int> paletteNumberForColour(Colour colour, const SwatchColours& swatches);

// The palette's digit for black.
constexpr char PaletteBlackDigit = '8';

// The caret code of the first swatch whose colour equals the given one, or nothing; black with
// `blackDigit`, as a game whose own module draws ^8 in another colour writes it.
[[nodiscard]] std::optional<QString> caretCodeForColour(Colour colour, const SwatchColours& swatches,
                                                        char blackDigit = PaletteBlackDigit);

// The colour of the swatch named by "^1".."^8"; anything else is uncoloured.
[[nodiscard]] Colour colourForCaretCode(QStringView code, const SwatchColours& swatches);
