#include "favourites/recall.h"

StoredPieces cutStoredCode(const QString& code)
{
    StoredPieces pieces;
    QStringView rest(code);
    for (StoredPiece& piece : pieces) {
        // A prefix is taken only while a character can still follow it.
        if (rest.size() > 2) {
            piece.prefix = rest.left(2).toString();
            rest = rest.mid(2);
        }
        piece.character = rest.left(1).toString();
        rest = rest.mid(rest.isEmpty() ? 0 : 1);
    }
    return pieces;
}

void writeStoredCode(const QString& code, NameCells& cells, const SwatchColours& swatches)
{
    const StoredPieces pieces = cutStoredCode(code);
    for (int i = 0; i < NameCells::Count; ++i) {
        cells.setColour(i, colourForCaretCode(pieces[i].prefix, swatches));
        cells.setText(i, pieces[i].character);
    }
}
