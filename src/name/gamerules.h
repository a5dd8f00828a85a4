#pragma once

#include "name/colour.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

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
[[nodiscard]] constexpr int colourIndex(char32_t letter)
{
    return int(letter - U'0') & 7;
}

// OpenArena's game module draws ^8 in a colour of its own, beyond the engine's eight.
constexpr int OrangeIndex = 8;

// The game's colours by index: black, red, green, yellow, blue, cyan, magenta, white, then orange.
[[nodiscard]] Colour gameColour(int colourIndex);

// One character as the game draws it: a whole code point and the colour index it is drawn in.
struct DrawnCharacter {
    QString character;
    int colourIndex;

    friend bool operator==(const DrawnCharacter&, const DrawnCharacter&) = default;
};

// The characters Quake 3 draws for a code: a caret followed by an ASCII letter or digit sets the colour
// and is not drawn; any other caret is drawn as itself. White at the start; a colour holds until the next.
[[nodiscard]] QList<DrawnCharacter> drawnCharacters(const QString& code);

// The games whose names the program writes. Both run on the same engine, whose network code treats a
// name the same way (35 bytes, % and bytes above 127 as ".", leading spaces and a fourth space in a row
// dropped); their servers' game modules clean it differently.
enum class Game { Quake3, OpenArena };

struct ServerRule {
    Game game;
    const char* gameName;
    // Black (^0, ^8) is removed, so a black character shows in the colour before it.
    bool removesBlack;
    // When no letter or digit shows outside ^0, every code ^0 to ^8 is removed, and again until none is
    // left: a caret before a removed code and a digit after it make a new one, so ^^00x shows as x. Only
    // those are colour codes to this server: ^9 or ^a stay as they are.
    bool removesCodesWithoutColouredLetter;
    // What a name with nothing visible shows as.
    const char* nameless;
    // The game view's status line (the bytes a server keeps, of how many, and why it changes the name)
    // and the question before Apply, to be translated where shown.
    const char* onServer;
    const char* onServerChanged;
    const char* serversWillShow;
    // How the game's own module draws a name where players read it (scoreboard, chat, kill messages),
    // which can differ from the engine's console: only ^0 to ^8 are colour codes to it, and ^8 is orange.
    bool drawsOnlyDigitCodes;
    // The digit after the caret that the program writes for black, so that black draws black in play.
    char blackDigit;
};

inline constexpr std::array<ServerRule, 2> ServerRules{{
    {Game::Quake3, "Quake 3", true, false, "UnnamedPlayer",
     QT_TRANSLATE_NOOP("GameRules", "On a server: %1/%2"),
     QT_TRANSLATE_NOOP("GameRules", "On a server: %1/%2: %3"),
     QT_TRANSLATE_NOOP("GameRules", "Servers will show this name as %1 (%2). Write it anyway?"), false, '8'},
    {Game::OpenArena, "OpenArena", false, true, "Nameless0",
     QT_TRANSLATE_NOOP("GameRules", "On an OpenArena server: %1/%2"),
     QT_TRANSLATE_NOOP("GameRules", "On an OpenArena server: %1/%2: %3"),
     QT_TRANSLATE_NOOP("GameRules", "OpenArena servers will show this name as %1 (%2). Write it anyway?"),
     true, '0'},
}};

[[nodiscard]] const ServerRule& serverRule(Game game);

// Whether the game's module takes a caret followed by this character as a colour code.
[[nodiscard]] constexpr bool isDrawnCode(char32_t letter, const ServerRule& rule)
{
    return rule.drawsOnlyDigitCodes ? letter >= U'0' && letter <= U'8' : isColourCodeLetter(letter);
}

// The colour index the game's module draws after a colour code's letter or digit.
[[nodiscard]] constexpr int drawnColourIndex(char32_t letter, const ServerRule& rule)
{
    return rule.drawsOnlyDigitCodes && letter == U'8' ? OrangeIndex : colourIndex(letter);
}

// The digit the program writes after the caret for a palette number (1 to 8, black last) in this game.
[[nodiscard]] constexpr char32_t codeDigit(int paletteNumber, const ServerRule& rule)
{
    return paletteNumber == 8 ? char32_t(rule.blackDigit) : char32_t(U'0' + paletteNumber);
}

// The characters the game's module draws for a code, as drawnCharacters() but with the game's own codes.
[[nodiscard]] QList<DrawnCharacter> drawnCharacters(const QString& code, const ServerRule& rule);

// The first character for which the game will not send a name to a server: the engine keeps no name
// holding a backslash, a semicolon or a double quote, and the player joins with the game's default name.
[[nodiscard]] std::optional<QString> characterTheGameWillNotSend(const QString& code);

// Items as a sentence lists them: "é", "é and %", "é, ü and %"; also the mods a question names.
[[nodiscard]] QString listed(const QStringList& items);

// A count as the desktop's locale writes numbers, with its digit grouping ("140,020", "140.020").
[[nodiscard]] QString localNumber(qint64 number);

// The reasons a server changes a name, one after the other as the language lists them.
[[nodiscard]] QString listedReasons(const QStringList& reasons);

struct ServerName {
    // As the server keeps it: Latin-1 characters only, % and everything above 127 already turned to ".".
    QString code;
    // The code's length as the engine sends it, one byte a character.
    int sentBytes = 0;
    // Why the server's name differs from the code, in a few words each; empty when it does not.
    QStringList reasons;
    // Every colour code was removed because no letter or digit shows outside black.
    bool coloursRemoved = false;
    // For each character the game draws of `code`, the index of the sent code's character it came from.
    QList<qsizetype> drawnFrom;
    // How many of the sent code's characters the server took before it was full.
    qsizetype taken = 0;
};

// Why a server's name is shorter than the player's: "cut after 11 characters", counting what it draws.
[[nodiscard]] QString cutReason(qsizetype drawnCharacters);

// What the game's server makes of a name sent by the engine; `bytes` is the most it keeps.
[[nodiscard]] ServerName serverName(const QString& code, const ServerRule& rule, int bytes = ServerNameBytes);
