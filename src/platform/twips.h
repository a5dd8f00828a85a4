#pragma once

#include <QRect>
#include <QSize>

// Layouts are given in twips; 15 twips are one logical pixel, which Qt scales on high-DPI screens.
[[nodiscard]] constexpr int twips(int value)
{
    return value / 15;
}

[[nodiscard]] constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

[[nodiscard]] constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}
