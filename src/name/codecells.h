#pragma once

#include "name/characters.h"
#include "name/gamerules.h"

#include <QList>
#include <QString>

// One character of a name code as it goes into a cell.
struct CodeCell {
    QString character;
    // The palette number (1..8) of the colour code since the previous character, or 0 when the character
    // has no code of its own and so is drawn in the colour before it.
    int paletteNumber = 0;
    // Whether any colour code of the text comes before the character.
    bool afterCode = false;

    friend bool operator==(const CodeCell&, const CodeCell&) = default;
};

struct DecodedCode {
    QList<CodeCell> cells;     // at most the limit asked for
    qsizetype leftOut = 0;     // the characters past the limit
    LeftOutCharacters refused; // the characters no cell may hold, wherever they stood

    friend bool operator==(const DecodedCode&, const DecodedCode&) = default;
};

// The palette number whose caret code the game draws in this colour index: ^8 for black, the index else.
[[nodiscard]] constexpr int paletteNumberForColourIndex(int colourIndex)
{
    return colourIndex == 0 ? 8 : colourIndex;
}

// Cuts a name code into the characters the game draws, one a cell, each with the code it has of its own,
// so that composing the cells again gives a code the game draws the same way. The code is taken in its
// composed form; characters a cell refuses are left out and counted. The codes are those the game's
// module draws.
[[nodiscard]] DecodedCode decodeNameCode(const QString& code, qsizetype limit,
                                         const ServerRule& rule = serverRule(Game::Quake3));
