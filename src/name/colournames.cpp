/*
 * Builds the words the interface shows and reads aloud about colours. Palette numbers 1 to 8 pick
 * from a table of English names that is only marked for translation; colourName translates on each
 * call in the context "ColourNames". Menu text, swatch names and hints capitalise that name and
 * add the colour's caret code. Cell descriptions and the drawn-colour summary first find a palette
 * number for a colour, then reuse the same names.
 */
#include "name/colournames.h"

#include "name/codecells.h"

#include <QCoreApplication>

#include <array>

namespace
{

// The order follows palette numbers 1 to 8, so colourName reads entry number minus one. The macro
// only marks each name for extraction; translation happens later, in colourName.
constexpr std::array<const char*, PaletteSize> ColourNames{
    QT_TRANSLATE_NOOP("ColourNames", "red"),        QT_TRANSLATE_NOOP("ColourNames", "green"),
    QT_TRANSLATE_NOOP("ColourNames", "yellow"),     QT_TRANSLATE_NOOP("ColourNames", "dark blue"),
    QT_TRANSLATE_NOOP("ColourNames", "light blue"), QT_TRANSLATE_NOOP("ColourNames", "purple"),
    QT_TRANSLATE_NOOP("ColourNames", "white"),      QT_TRANSLATE_NOOP("ColourNames", "black")};

QString capitalised(QString text)
{
    // This reads the first character, so the text must not be empty; every name in the table has
    // one.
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
    // Palette number 1 maps to entry 0. Callers must pass 1 to 8, since std::array's [] does no
    // range check.
    return QCoreApplication::translate("ColourNames", ColourNames[paletteNumber - 1]);
}

QString colourMenuText(int paletteNumber)
{
    // The digit is the menu's access key, so the key that picks a colour is the one in its code.
    return capitalised(colourName(paletteNumber)) + QStringLiteral(" (^&") + digit(paletteNumber) + u')';
}

QString swatchAccessibleName(int paletteNumber)
{
    return QCoreApplication::translate("ColourNames", "%1 swatch, %2")
        .arg(capitalised(colourName(paletteNumber)), caretCode(paletteNumber));
}

QString swatchHint(int paletteNumber, const QString& oneKeys, const QString& allKeys)
{
    //: %3 and %4 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.
    return QCoreApplication::translate("ColourNames",
                                       "%1, %2. %3 colours the character being edited, %4 every "
                                       "typed character; or drag it onto a character.")
        .arg(capitalised(colourName(paletteNumber)), caretCode(paletteNumber), oneKeys, allKeys);
}

QString swatchKeysHint(const QString& oneKeys, const QString& allKeys)
{
    //: %1 and %2 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.
    return QCoreApplication::translate("ColourNames", "%1 colours the character being edited, %2 every typed "
                                                      "character; or drag it onto a character.")
        .arg(oneKeys, allKeys);
}

QString cellAccessibleName(int index)
{
    // The index is zero-based while the name counts from one, so index 4 reads "Character 5".
    return QCoreApplication::translate("ColourNames", "Character %1").arg(index + 1);
}

QString cellDescription(const QString& text, Colour colour, const SwatchColours& swatches)
{
    // An empty cell and a single space get words, so a screen reader has something to say for
    // them; any other text is read as it is.
    QString description = text.isEmpty() ? QCoreApplication::translate("ColourNames", "empty")
                          : text == u" " ? QCoreApplication::translate("ColourNames", "space")
                                         : text;
    // When a swatch has the colour, a cell holding A in dark blue reads "A, dark blue, ^4";
    // otherwise it reads "A, uncoloured".
    if (const auto number = paletteNumberForColour(colour, swatches))
        return description + QStringLiteral(", ") + colourName(*number) + QStringLiteral(", ") +
               caretCode(*number);
    return description + QStringLiteral(", ") + QCoreApplication::translate("ColourNames", "uncoloured");
}

namespace
{

// No swatch has OpenArena's orange, which its module draws for ^8.
QString drawnColourName(int colourIndex)
{
    if (colourIndex == OrangeIndex)
        return QCoreApplication::translate("ColourNames", "orange");
    // Every index other than orange goes through its palette number, so it is named exactly as its
    // swatch is.
    return colourName(paletteNumberForColourIndex(colourIndex));
}

} // namespace

QString drawnColoursInWords(const QList<DrawnCharacter>& drawn)
{
    // colourIndex starts at -1, which matches no character, so the first character always opens a
    // run and endRun emits nothing before it. Empty input gives an empty string. For G and l in
    // red, then intwork in yellow, the result is "red Gl, yellow intwork".
    QStringList runs;
    QString run;
    int colourIndex = -1;
    const auto endRun = [&] {
        if (colourIndex >= 0)
            runs.append(QCoreApplication::translate("ColourNames", "%1 %2",
                                                    "a colour, then the characters drawn in it")
                            .arg(drawnColourName(colourIndex), run));
    };
    for (const DrawnCharacter& c : drawn) {
        if (c.colourIndex != colourIndex) {
            endRun();
            colourIndex = c.colourIndex;
            run.clear();
        }
        run += c.character;
    }
    // The last run has no colour change after it, so it is emitted here.
    endRun();
    return runs.join(QStringLiteral(", "));
}
