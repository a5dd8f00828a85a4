#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <QList>

// What a cell may hold: one whole character (a code point, so a surrogate pair counts as one) that
// is neither a control character nor an invisible format character. The game ends a command at a line
// break even inside quotes and stops reading its config at a NUL, so no control character may ever
// reach a name; a format character shows nothing in the cell and can turn the text around it (U+202E
// reverses every message that shows the name). Nor may a variation selector, which shows nothing alone.

[[nodiscard]] bool isControlCharacter(char32_t c);
// Unicode's format characters (category Cf), such as U+FEFF, U+200B and U+202E.
[[nodiscard]] bool isFormatCharacter(char32_t c);
[[nodiscard]] bool mayStandInACell(char32_t c);

// The code points of a text, a lone half of a pair kept as its own value, and back: nothing is dropped
// or replaced either way (Qt's own conversion from UCS-4 drops a leading U+FEFF as a byte-order mark).
[[nodiscard]] QList<char32_t> toCodePoints(QStringView text);
[[nodiscard]] QString fromCodePoints(const QList<char32_t>& points);

// The number of characters, counting a surrogate pair once.
[[nodiscard]] qsizetype characterCount(QStringView text);

// The first whole character of the text that a cell may hold, or "" when it has none.
[[nodiscard]] QString firstCellCharacter(QStringView text);

// The text a cell keeps after an edit turned `before` into `after`: the first character the edit
// brought in (so typing into a filled cell replaces its character, and a paste keeps its first one);
// when the edit brought in nothing a cell may hold, the cell keeps what it had; a deletion keeps what
// is left.
[[nodiscard]] QString cellTextAfterEdit(QStringView before, QStringView after);

// The first `limit` whole characters of the text, each on its own; half of a pair stands alone.
[[nodiscard]] QStringList splitCharacters(QStringView text, qsizetype limit);

// A readable name for a character that the player cannot see, such as "a line break (U+000A)" or
// "a right-to-left override (U+202E)";
// "the character X" for one they can.
[[nodiscard]] QString describeCharacter(QStringView character);

// Text from outside (a paste, a drop, the game's config) in Unicode's composed form (NFC): a letter and
// its accent that have one code point together fill one cell, as macOS and many web pages hand them over
// decomposed.
[[nodiscard]] QString composedForCells(const QString& text);

// The characters of such a text that no cell may hold, which are left out: how many, and each kind once
// in the order met, with how many of it.
struct LeftOutCharacters {
    qsizetype count = 0;
    QList<char32_t> kinds;
    QList<qsizetype> kindCounts; // beside kinds

    void add(char32_t c);
    friend bool operator==(const LeftOutCharacters&, const LeftOutCharacters&) = default;
};

// "3 characters the game cannot show were left out: 2 tabs and a line break."; "" when none were.
[[nodiscard]] QString leftOutSentence(const LeftOutCharacters& leftOut);
