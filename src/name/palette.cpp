/*
 * Maps between palette numbers, caret codes and the swatches' current colours. Lookups scan the
 * swatches in palette order, so when two swatches share a colour, the lower palette number wins.
 */
#include "name/palette.h"

SwatchColours paletteColours()
{
    SwatchColours colours{};
    for (int i = 0; i < PaletteSize; ++i)
        colours[i] = Palette[i].value;
    return colours;
}

QString caretCode(int paletteNumber)
{
    return QLatin1Char('^') + QChar(u'0' + paletteNumber);
}

std::optional<int> paletteNumberForColour(Colour colour, const SwatchColours& swatches)
{
    for (int i = 0; i < PaletteSize; ++i) {
        if (swatches[i] == colour)
            return i + 1;
    }
    return std::nullopt;
}

std::optional<QString> caretCodeForColour(Colour colour, const SwatchColours& swatches, char blackDigit)
{
    if (const auto number = paletteNumberForColour(colour, swatches))
        return *number == PaletteSize ? QString(QLatin1Char('^')) + QLatin1Char(blackDigit)
                                      : caretCode(*number);
    return std::nullopt;
}

Colour colourForCaretCode(QStringView code, const SwatchColours& swatches)
{
    for (int i = 0; i < PaletteSize; ++i) {
        if (code == caretCode(i + 1))
            return swatches[i];
    }
    // Only the exact codes ^1 to ^8 are recognised; any other text gives grey.
    return UncolouredGrey;
}
