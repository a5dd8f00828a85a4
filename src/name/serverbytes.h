#pragma once

// The bytes of a name as the game's engine and server see them: shared by the server's rule and the code
// search, which must agree on them exactly.

#include "name/characters.h"
#include "name/gamerules.h"

#include <QList>
#include <QString>

namespace serverbytes
{

inline constexpr char32_t Caret = U'^';
inline constexpr char32_t Space = U' ';
// A server holds a run of at most this many spaces; a colour code starts a new run.
inline constexpr int SpacesInARow = 3;

// A colour code to a server that removes codes when no letter shows in colour.
inline bool isDigitCode(char32_t c)
{
    return c >= U'0' && c <= U'8';
}

inline bool startsColourCode(const QList<char32_t>& code, qsizetype i)
{
    return code[i] == Caret && i + 1 < code.size() && isColourCodeLetter(code[i + 1]);
}

// A colour code where the game's module draws the name (scoreboard, chat).
inline bool startsDrawnCode(const QList<char32_t>& code, qsizetype i, const ServerRule& rule)
{
    return code[i] == Caret && i + 1 < code.size() && isDrawnCode(code[i + 1], rule);
}

inline QString fromCodePoint(char32_t c)
{
    return fromCodePoints({c});
}

// The engine's network code sends a name one byte a character and turns these into ".".
inline bool sentAsDot(char32_t c)
{
    return c == U'%' || c > 127;
}

inline char32_t sentByte(char32_t c)
{
    return sentAsDot(c) ? U'.' : c;
}

} // namespace serverbytes
