#pragma once

#include <QtGlobal>

// A colour as the program stores and compares it: 0x00BBGGRR, red in the lowest byte, compared whole.
using Colour = quint32;

constexpr Colour UncolouredGrey = 0x00E0E0E0;

[[nodiscard]] constexpr Colour colourFromRgb(int red, int green, int blue)
{
    return Colour(red & 0xFF) | Colour(green & 0xFF) << 8 | Colour(blue & 0xFF) << 16;
}
