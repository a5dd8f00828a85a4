#include "name/colournames.h"

#include <array>

namespace
{

constexpr std::array<const char*, PaletteSize> ColourNames{"red",        "green",  "yellow", "dark blue",
                                                           "light blue", "purple", "white",  "black"};

QString capitalised(QString text)
{
    text[0] = text[0].toUpper();
    return text;
}

QString digit(int paletteNumber)
{
    return QString::number(paletteNumber);
}

} // namespace

QString colourName(int paletteNumber)
{
    return QString::fromLatin1(ColourNames[paletteNumber - 1]);
}

QString colourMenuText(int paletteNumber)
{
    // The digit is the menu's access key, so the key that picks a colour is the one in its code.
    return capitalised(colourName(paletteNumber)) + QStringLiteral(" (^&") + digit(paletteNumber) +
           QStringLiteral(")\tCtrl+") + digit(paletteNumber);
}

QString swatchAccessibleName(int paletteNumber)
{
    return capitalised(colourName(paletteNumber)) + QStringLiteral(" swatch, ") + caretCode(paletteNumber);
}

QString swatchHint(int paletteNumber)
{
    return capitalised(colourName(paletteNumber)) + QStringLiteral(", ") + caretCode(paletteNumber) +
           QStringLiteral(". Ctrl+") + digit(paletteNumber) +
           QStringLiteral(" colours the character being edited, Ctrl+Shift+") + digit(paletteNumber) +
           QStringLiteral(" every typed character; or drag it onto a character.");
}

QString cellAccessibleName(int index)
{
    return QStringLiteral("Character ") + QString::number(index + 1);
}

QString cellDescription(const QString& text, Colour colour, const SwatchColours& swatches)
{
    QString description = text.isEmpty() ? QStringLiteral("empty")
                          : text == u" " ? QStringLiteral("space")
                                         : text;
    if (const auto number = paletteNumberForColour(colour, swatches))
        return description + QStringLiteral(", ") + colourName(*number) + QStringLiteral(", ") +
               caretCode(*number);
    return description + QStringLiteral(", uncoloured");
}
