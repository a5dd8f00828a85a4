#include "name/codecells.h"

#include "name/characters.h"
#include "name/gamerules.h"

DecodedCode decodeNameCode(const QString& code, qsizetype limit, const ServerRule& rule)
{
    const QList<char32_t> points = toCodePoints(composedForCells(code));
    DecodedCode decoded;
    int colour = WhiteIndex;
    int ownCode = 0;
    bool afterCode = false;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (c == U'^' && i + 1 < points.size() && isDrawnCode(points[i + 1], rule)) {
            // No swatch has OpenArena's orange: it comes back black.
            colour = drawnColourIndex(points[++i], rule);
            ownCode = paletteNumberForColourIndex(colour);
            afterCode = true;
            continue;
        }
        const QString character = fromCodePoints({c});
        if (firstCellCharacter(character) != character) {
            decoded.refused.add(c);
            continue;
        }
        // With a refused character left out, a drawn caret could meet a letter or digit and become a
        // code; a code of the character's own keeps them apart.
        const bool joinsCaret = !decoded.cells.isEmpty() && decoded.cells.last().character == u'^';
        if (ownCode == 0 && joinsCaret && isDrawnCode(c, rule))
            ownCode = paletteNumberForColourIndex(colour);
        if (decoded.cells.size() < limit)
            decoded.cells.append({character, ownCode, afterCode});
        else
            ++decoded.leftOut;
        ownCode = 0;
    }
    return decoded;
}
