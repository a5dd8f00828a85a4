#include "favourites/recall.h"

#include "name/characters.h"

StoredPieces cutStoredCode(const QString& code)
{
    StoredPieces pieces;
    // Counted in whole characters, so a character beyond the 16-bit range comes back whole.
    const QStringList characters = splitCharacters(code, 3 * NameCells::Count);
    qsizetype next = 0;
    const auto rest = [&] { return characters.size() - next; };
    for (StoredPiece& piece : pieces) {
        // A prefix is taken only while a character can still follow it.
        if (rest() > 2) {
            piece.prefix = characters[next] + characters[next + 1];
            next += 2;
        }
        if (rest() > 0)
            piece.character = characters[next++];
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
