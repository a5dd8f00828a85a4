#pragma once

#include "name/colour.h"

#include <QList>
#include <QString>
#include <QStringList>

// A server keeps at most this many bytes of a name, colour codes included.
constexpr int ServerNameBytes = 35;

// The colour the game draws with before the first colour code.
constexpr int WhiteIndex = 7;

// Whether the game takes a caret followed by this character as a colour code: the C library's test,
// which knows nothing beyond ASCII.
[[nodiscard]] constexpr bool isColourCodeLetter(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The colour index of a colour code's letter or digit as the game computes it, so ^8 is black like ^0.
[[nodiscard]] constexpr int colourIndex(char16_t letter)
{
    return (letter - u'0') & 7;
}

// The game's eight colours by index: black, red, green, yellow, blue, cyan, magenta, white.
[[nodiscard]] Colour gameColour(int colourIndex);

// One character as the game draws it: a whole code point and the colour index it is drawn in.
struct DrawnCharacter {
    QString character;
    int colourIndex;

    friend bool operator==(const DrawnCharacter&, const DrawnCharacter&) = default;
};

// The characters the game draws for a code: a caret followed by an ASCII letter or digit sets the colour
// and is not drawn; any other caret is drawn as itself. White at the start; a colour holds until the next.
[[nodiscard]] QList<DrawnCharacter> drawnCharacters(const QString& code);

struct ServerName {
    // As a baseq3 server keeps it: Latin-1 characters only, % and everything above 127 already turned to ".".
    QString code;
    // The code's length as the engine sends it, one byte a character.
    int sentBytes = 0;
    // Why the server's name differs from the code, in a few words each; empty when it does not.
    QStringList reasons;
};

// What a baseq3 server (ioquake3's game module) makes of a name sent by the engine.
[[nodiscard]] ServerName serverName(const QString& code);

// The code with every colour code left out that repeats the colour code before it, so the game draws it
// the same way; a code stays where leaving it out would let a server drop spaces or would turn a drawn
// caret into a colour code.
[[nodiscard]] QString shortestCode(const QString& code);

// The code that Code and Apply use: the plain code while it fits on a server, else its shortest form.
[[nodiscard]] QString gameCode(const QString& plainCode);
