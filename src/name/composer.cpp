#include "name/composer.h"

#include "name/characters.h"
#include "name/namecells.h"

QString composeNameCode(NameCells& cells, const QString& SpaceChar, const SwatchColours& swatches)
{
    QString code;
    for (int i = 0; i < NameCells::Count; ++i) {
        if (cells.text(i).isEmpty() && cells.colour(i) != UncolouredGrey)
            cells.setText(i, QStringLiteral(" "));
        const QString text = cells.text(i);
        if (const auto caret = caretCodeForColour(cells.colour(i), swatches))
            code += *caret + text;
        else if (characterCount(text) == 1)
            code += SpaceChar + text;
    }
    return code;
}

QString plainName(const NameCells& cells)
{
    QString name;
    for (int i = 0; i < NameCells::Count; ++i)
        name += cells.text(i);
    return name;
}
