#pragma once

// What each game's server makes of a name: the rows that tst_gamerules checks and that the real servers
// are asked about through gamerules_probe.

#include "name/codesearch.h"
#include "name/gamerules.h"
#include "name/palette.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

struct ServerNameCase {
    const char* name;
    QString code;
    QString serverCode;
    int sentBytes;
    QStringList reasons;
};

// A name of the given length (the first letter, then b, c, ...), every character coloured, the colours
// going round ^1..^7 as a player drags the swatches in turn.
inline QString rainbowName(int characters, char16_t firstLetter = u'A')
{
    QString code;
    for (int i = 0; i < characters; ++i) {
        const char16_t letter = i == 0 ? firstLetter : char16_t(u'b' + i - 1);
        code += QLatin1Char('^') + QChar(u'1' + i % 7) + QChar(letter);
    }
    return code;
}

// Each character with the same code in front of it.
inline QString everyCharacterCoded(const QString& colourCode, const QString& characters)
{
    QString code;
    for (const QChar c : characters)
        code += colourCode + c;
    return code;
}

inline QList<ServerNameCase> serverNameCases()
{
    const QString black = QStringLiteral("black shows as the colour before it");
    const QString leading = QStringLiteral("leading spaces dropped");
    const QString spaces = QStringLiteral("more than three spaces in a row dropped");
    const QString unnamed = QStringLiteral("shows as UnnamedPlayer");
    const QString fullyColoured = rainbowName(16);
    const QString thirtyFive = QStringLiteral("^1ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg");
    return {
        {"short name", QStringLiteral("^1Bob"), QStringLiteral("^1Bob"), 5, {}},
        {"fully coloured sixteen characters",
         fullyColoured,
         QStringLiteral("^1A^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5"),
         48,
         {QStringLiteral("cut after 11 characters")}},
        {"four runs of colour",
         everyCharacterCoded(QStringLiteral("^1"), QStringLiteral("Abcd")) +
             everyCharacterCoded(QStringLiteral("^2"), QStringLiteral("efgh")) +
             everyCharacterCoded(QStringLiteral("^3"), QStringLiteral("ijkl")) +
             everyCharacterCoded(QStringLiteral("^4"), QStringLiteral("mnop")),
         QStringLiteral("^1A^1b^1c^1d^2e^2f^2g^2h^3i^3j^3k^3"),
         48,
         {QStringLiteral("cut after 11 characters")}},
        {"four runs of colour, shortest",
         QStringLiteral("^1Abcd^2efgh^3ijkl^4mnop"),
         QStringLiteral("^1Abcd^2efgh^3ijkl^4mnop"),
         24,
         {}},
        {"exactly 35 bytes", thirtyFive, thirtyFive, 35, {}},
        {"36 bytes", thirtyFive + u'h', thirtyFive, 36, {QStringLiteral("cut after 33 characters")}},
        {"cut leaves a lone caret",
         QLatin1Char('X') + rainbowName(12, u'a'),
         QStringLiteral("X^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^"),
         37,
         {QStringLiteral("cut after 12 characters")}},
        {"cut after one character",
         QStringLiteral("^1^2^3^4^5^6^7^1^2^3^4^5^6^7^1^2^3AB"),
         QStringLiteral("^1^2^3^4^5^6^7^1^2^3^4^5^6^7^1^2^3A"),
         36,
         {QStringLiteral("cut after 1 character")}},
        {"leading spaces", QStringLiteral("   ^1A"), QStringLiteral("^1A"), 6, {leading}},
        {"spaces after a colour code", QStringLiteral("^1   A"), QStringLiteral("^1   A"), 6, {}},
        {"black", QStringLiteral("^1A^8b"), QStringLiteral("^1Ab"), 6, {black}},
        {"every code of black",
         QStringLiteral("^0a^8b^Hc^Pd^Xe^hf^pg^xh^9i"),
         QStringLiteral("abcdefgh^9i"),
         27,
         {black}},
        {"black makes room",
         everyCharacterCoded(QStringLiteral("^8"), QStringLiteral("Abcdefghijklmnop")),
         QStringLiteral("Abcdefghijklmnop"),
         48,
         {black}},
        {"black after a caret", QStringLiteral("^^8xy"), QStringLiteral("y"), 5, {black}},
        // Removing black brings each caret before it to the next byte, so ^^00 goes whole.
        {"two carets before two black codes", QStringLiteral("^^00x"), QStringLiteral("x"), 5, {black}},
        {"a colour after the black code", QStringLiteral("^^01x"), QStringLiteral("^1x"), 5, {black}},
        {"four black zeros after three carets", QStringLiteral("^^^0000x"), QStringLiteral("0x"), 8, {black}},
        {"x is black too", QStringLiteral("^^0^0x"), QStringLiteral("UnnamedPlayer"), 6, {unnamed}},
        {"leading spaces and black", QStringLiteral("  ^8A"), QStringLiteral("A"), 5, {black, leading}},
        {"a typed caret before black",
         QStringLiteral("^1^^8x"),
         QStringLiteral("UnnamedPlayer"),
         6,
         {unnamed}},
        {"leading spaces and a fourth in a row",
         QStringLiteral("  ^6    ^7k"),
         QStringLiteral("^6   ^7k"),
         11,
         {leading, spaces}},
        {"accented letter",
         QStringLiteral("Andr\u00e9"),
         QStringLiteral("Andr."),
         5,
         {QStringLiteral("\u00e9 shows as .")}},
        {"percent", QStringLiteral("^2100%"), QStringLiteral("^2100."), 6, {QStringLiteral("% shows as .")}},
        {"several characters as dots",
         QStringLiteral("\u00e9%\u00fc\u00e9\u00df"),
         QStringLiteral("....."),
         5,
         {QStringLiteral("\u00e9, %, \u00fc and \u00df show as .")}},
        {"beyond Latin-1",
         QStringLiteral("\u03a9\U0001F600"),
         QStringLiteral(".."),
         2,
         {QStringLiteral("\u03a9 and \U0001F600 show as .")}},
        {"four spaces", QStringLiteral("A    B"), QStringLiteral("A   B"), 6, {spaces}},
        {"a colour code starts a new run of spaces",
         QStringLiteral("A   ^1   B"),
         QStringLiteral("A   ^1   B"),
         10,
         {}},
        {"so does a black one", QStringLiteral("A   ^8   B"), QStringLiteral("A      B"), 10, {black}},
        {"caret before other characters", QStringLiteral("^!A^ ^"), QStringLiteral("^!A^ ^"), 6, {}},
        {"two carets", QStringLiteral("^^1A"), QStringLiteral("^^1A"), 4, {}},
        {"only coloured spaces", QStringLiteral("^1 ^2 "), QStringLiteral("UnnamedPlayer"), 6, {unnamed}},
        {"only black spaces", QStringLiteral("^8 ^8 ^8 "), QStringLiteral("UnnamedPlayer"), 9, {unnamed}},
        {"only spaces", QStringLiteral("    "), QStringLiteral("UnnamedPlayer"), 4, {unnamed}},
        {"empty", QString(), QStringLiteral("UnnamedPlayer"), 0, {unnamed}},
    };
}

// OpenArena's server: black is kept, only ^0 to ^8 are colour codes, and the codes go when no letter or
// digit shows outside ^0.
inline QList<ServerNameCase> openArenaNameCases()
{
    const QString removed = QStringLiteral("colours removed: no letter outside black");
    const QString nameless = QStringLiteral("shows as Nameless0");
    QString twentyBlack;
    for (int i = 0; i < 20; ++i)
        twentyBlack += QStringLiteral("^8");
    return {
        {"short name", QStringLiteral("^1Bob"), QStringLiteral("^1Bob"), 5, {}},
        {"black kept", QStringLiteral("^8Black"), QStringLiteral("^8Black"), 7, {}},
        {"red and black kept whole", QStringLiteral("^1Red^0Black"), QStringLiteral("^1Red^0Black"), 12, {}},
        {"letters in ^8 count as coloured", QStringLiteral("^0A^8B"), QStringLiteral("^0A^8B"), 6, {}},
        {"only letters in ^0", QStringLiteral("^0Black"), QStringLiteral("Black"), 7, {removed}},
        {"no letter at all", QStringLiteral("^1-=-"), QStringLiteral("-=-"), 5, {removed}},
        {"digit after a coloured dash", QStringLiteral("^0-^1a"), QStringLiteral("^0-^1a"), 6, {}},
        {"caret before black", QStringLiteral("^^0a"), QStringLiteral("^a"), 4, {removed}},
        // Removing a code brings the caret before it to the digit after it, a code removed in turn.
        {"two carets before two black codes", QStringLiteral("^^00x"), QStringLiteral("x"), 5, {removed}},
        {"three carets before three black codes",
         QStringLiteral("^^^000x"),
         QStringLiteral("x"),
         7,
         {removed}},
        {"four zeros after three carets", QStringLiteral("^^^0000x"), QStringLiteral("0x"), 8, {removed}},
        {"carets paired with the codes after",
         QStringLiteral("^^^0^000x"),
         QStringLiteral("x"),
         9,
         {removed}},
        {"a colour the removal makes goes too", QStringLiteral("^^01x"), QStringLiteral("x"), 5, {removed}},
        {"two codes side by side", QStringLiteral("^^0^0x"), QStringLiteral("^x"), 6, {removed}},
        {"a space keeps caret and digit apart",
         QStringLiteral("^^0 0x"),
         QStringLiteral("^ 0x"),
         6,
         {removed}},
        {"^9 is not made a code", QStringLiteral("^^09x"), QStringLiteral("^9x"), 5, {removed}},
        {"a white letter keeps the codes", QStringLiteral("a^^00x"), QStringLiteral("a^^00x"), 6, {}},
        {"a letter in colour keeps them", QStringLiteral("^^00^1x"), QStringLiteral("^^00^1x"), 7, {}},
        {"nothing left", QStringLiteral("^^00"), QStringLiteral("Nameless0"), 4, {nameless}},
        {"a space left", QStringLiteral("^^00 "), QStringLiteral(" "), 5, {removed}},
        {"spaces left after a colour", QStringLiteral("^^00^1  "), QStringLiteral("  "), 8, {removed}},
        {"^9 is text", QStringLiteral("^9A"), QStringLiteral("^9A"), 3, {}},
        {"^a is text", QStringLiteral("^aA"), QStringLiteral("^aA"), 3, {}},
        {"^H is text, and black", QStringLiteral("^0^HA"), QStringLiteral("^HA"), 5, {removed}},
        {"^9 alone shows", QStringLiteral("^9"), QStringLiteral("^9"), 2, {}},
        {"black before ^9", QStringLiteral("^8^9"), QStringLiteral("^9"), 4, {removed}},
        {"black space first", QStringLiteral("^0 a"), QStringLiteral(" a"), 4, {removed}},
        {"cut counted before removing codes",
         twentyBlack + QStringLiteral("ab"),
         QStringLiteral("^"),
         42,
         {QStringLiteral("cut before the first character"), removed}},
        {"fully coloured sixteen characters",
         rainbowName(16),
         QStringLiteral("^1A^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5"),
         48,
         {QStringLiteral("cut after 11 characters")}},
        {"four runs of colour, shortest",
         QStringLiteral("^1Abcd^2efgh^3ijkl^4mnop"),
         QStringLiteral("^1Abcd^2efgh^3ijkl^4mnop"),
         24,
         {}},
        {"leading spaces",
         QStringLiteral("  ^1A"),
         QStringLiteral("^1A"),
         5,
         {QStringLiteral("leading spaces dropped")}},
        {"four spaces",
         QStringLiteral("A    B"),
         QStringLiteral("A   B"),
         6,
         {QStringLiteral("more than three spaces in a row dropped")}},
        {"leading spaces and a fourth in a row",
         QStringLiteral("  ^6    ^7k"),
         QStringLiteral("^6   ^7k"),
         11,
         {QStringLiteral("leading spaces dropped"),
          QStringLiteral("more than three spaces in a row dropped")}},
        {"a code starts a new run of spaces",
         QStringLiteral("A   ^0   B"),
         QStringLiteral("A   ^0   B"),
         10,
         {}},
        {"so does ^9", QStringLiteral("A   ^9   B"), QStringLiteral("A   ^9   B"), 10, {}},
        {"percent", QStringLiteral("^2100%"), QStringLiteral("^2100."), 6, {QStringLiteral("% shows as .")}},
        {"only coloured spaces", QStringLiteral("^8 ^8 "), QStringLiteral("Nameless0"), 6, {nameless}},
        {"only codes", QStringLiteral("^1^1"), QStringLiteral("Nameless0"), 4, {nameless}},
        {"only black", QStringLiteral("^8"), QStringLiteral("Nameless0"), 2, {nameless}},
    };
}

// Names whose plain code does not fit, or fits but loses on the server what another code keeps, with the
// code Code and Apply use and what the server keeps of it.
struct BestCodeCase {
    const char* name;
    Game game;
    QString plainCode;
    QString code;
    QString serverCode;
    int sentBytes;
    QStringList reasons;
};

// Random names of 10 to 16 characters, each in a colour of 1 to 7, as players colour them: letters, digits,
// a space and a caret among them. The same names on every run.
inline QStringList randomColouredNames(int count)
{
    QRandomGenerator generator(33);
    const QString characters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ^!-");
    QStringList names;
    for (int n = 0; n < count; ++n) {
        QString code;
        const int length = int(generator.bounded(10, 17));
        for (int i = 0; i < length; ++i)
            code += caretCode(int(generator.bounded(1, 8))) +
                    characters[int(generator.bounded(int(characters.size())))];
        names.append(code);
    }
    return names;
}

inline QList<BestCodeCase> bestCodeCases()
{
    const QString black = QStringLiteral("black shows as the colour before it");
    const QString caretAmongSpaces = QStringLiteral("^5 ^2 ^3 ^4 ^5 ^6 ^6 ^8^^3 ^2 ^3 ^4 ^5 ^6 ^7 ^7 ");
    const QString caretAmongSpacesCode = QStringLiteral("^8   ^8   ^8 ^   ^8   ^8  ");
    const QString caretAmongSpacesKept = QStringLiteral("       ^        ");
    const QString sixteenSpaces = QStringLiteral("^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ");
    const QString player = QStringLiteral("^5P^5l^5a^5y^5e^5r^8^^8^^8p^8F^5A^5B^5C^5D^5E^5F");
    // OpenArena's black is ^0: its module draws ^8 orange.
    const auto inOpenArena = [](QString code) {
        return code.replace(QStringLiteral("^8"), QStringLiteral("^0"));
    };
    return {
        // Every space kept: a black code costs a Quake 3 server no byte and starts a new run.
        {"coloured spaces around a black caret",
         Game::Quake3,
         caretAmongSpaces,
         caretAmongSpacesCode,
         caretAmongSpacesKept,
         26,
         {black}},
        {"coloured spaces around a black caret",
         Game::OpenArena,
         inOpenArena(caretAmongSpaces),
         inOpenArena(caretAmongSpacesCode),
         caretAmongSpacesKept,
         26,
         {QStringLiteral("colours removed: no letter outside black")}},
        // Nothing of the name can show, so its spaces do not count and the fewest bytes win.
        {"sixteen spaces coloured 1 to 8 twice",
         Game::Quake3,
         sixteenSpaces,
         QString(16, u' '),
         QStringLiteral("UnnamedPlayer"),
         16,
         {QStringLiteral("shows as UnnamedPlayer")}},
        {"sixteen spaces coloured 1 to 8 twice",
         Game::OpenArena,
         inOpenArena(sixteenSpaces),
         QString(16, u' '),
         QStringLiteral("Nameless0"),
         16,
         {QStringLiteral("shows as Nameless0")}},
        // Cyan before black keeps Quake 3 from pairing the second caret with p: all sixteen stay.
        {"Player^^pFABCDEF",
         Game::Quake3,
         player,
         QStringLiteral("^5Player^8^^^5^8pF^5ABCDEF"),
         QStringLiteral("^5Player^^^5pF^5ABCDEF"),
         26,
         {black}},
        {"Player^^pFABCDEF",
         Game::OpenArena,
         inOpenArena(player),
         QStringLiteral("^5Player^0^^pF^5ABCDEF"),
         QStringLiteral("^5Player^0^^pF^5ABCDEF"),
         22,
         {}},
        // Once OpenArena removes the codes, each black digit takes a caret with it (the composed code shows
        // as 781): codes up to the cut keep every caret.
        {"six carets before ten black digits",
         Game::OpenArena,
         QStringLiteral("^^^^^^^01^02^03^04^05^06^07^08^01^02"),
         QStringLiteral("^^^^^^"),
         QStringLiteral("^^^^^^"),
         6,
         {}},
        // The last letter kept rather than a colour on a space before a black caret.
        {"a letter before a colour on a space",
         Game::Quake3,
         QStringLiteral("^3p^6a^6\u00d2^7 ^1 ^6a^8\u00d2^5^^3p^1B^2\u00d2^3o^4 ^8^^4z^2z"),
         QStringLiteral("^3p^6a\u00d2  a^8\u00d2^5^^3p^1B^2\u00d2^3o ^8^^4z^2z"),
         QStringLiteral("^3p^6a.  a.^5^^3p^1B^2.^3o ^^4z^2z"),
         38,
         {black, QStringLiteral("\u00d2 shows as .")}},
        // As composed, the server pairs the typed caret with x once it removes ^8: UnnamedPlayer.
        {"a typed caret before black",
         Game::Quake3,
         QStringLiteral("^1^^8x"),
         QStringLiteral("^1^^1^8x"),
         QStringLiteral("^1^^1x"),
         8,
         {black}},
        // As composed, the server keeps three of the six spaces.
        {"leading spaces and a fourth in a row",
         Game::Quake3,
         QStringLiteral("  ^6    ^7k"),
         QStringLiteral("^7   ^7   k"),
         QStringLiteral("^7   ^7   k"),
         11,
         {}},
        {"leading spaces and a fourth in a row",
         Game::OpenArena,
         QStringLiteral("  ^6    ^7k"),
         QStringLiteral("^7   ^7   k"),
         QStringLiteral("^7   ^7   k"),
         11,
         {}},
    };
}
