#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What a cell may hold: one whole character (a code point, so a surrogate pair counts as one) that
// is not a control character. The game ends a command at a line break even inside quotes and stops
// reading its config at a NUL, so no control character may ever reach a name.

[[nodiscard]] bool isControlCharacter(char32_t c);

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

// A readable name for a character that the player cannot see, such as "a line break (U+000A)";
// "the character X" for one they can.
[[nodiscard]] QString describeCharacter(QStringView character);
