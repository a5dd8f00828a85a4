/*
 * Lists config texts paired with the name a reader must take from each, so that a reader test and
 * a run of the real engine can check the same rows. Each row holds a label, the raw config bytes
 * and either the expected name bytes or nothing. The rows cover command order, comments, quoting,
 * semicolons, letter case, line ends, Latin-1 bytes, block comments and the cut at a NUL byte.
 */
#pragma once

// Configs and the name the game takes from each: the rows that tst_configreader checks and that the real
// engine is asked about through nameload_probe.

#include <QByteArray>
#include <QList>
#include <optional>

// One expectation. The label doubles as the data-row name in the Qt tests, so each label must be
// unique.
struct ConfigNameCase {
    const char* name;
    // Raw bytes handed to the reader unchanged. They may contain CR, bytes above 127 or a NUL, so
    // they are kept as QByteArray rather than text.
    QByteArray config;
    std::optional<QByteArray> value; // the name's bytes; nothing when no command sets it
};

// Builds a fresh list on each call. Callers depend on its order, since rows can be numbered by
// their position.
inline QList<ConfigNameCase> configNameCases()
{
    // Needed for the NUL row: a plain literal would end at the embedded NUL. An explicit size of
    // 29 covers both 14-byte commands and the NUL between them, so the second command is really
    // present and must be ignored.
    const auto bytes = [](const char* text, qsizetype size = -1) { return QByteArray(text, size); };
    return {
        {"the engine's line after the program's", "seta Name \"^1A\"\r\nseta name \"^2B\"\n", "^2B"},
        {"the program's line after the engine's", "seta name \"x\"\nseta Name \"^1y\"\r\n", "^1y"},
        {"a commented-out line", "seta name \"K\"\n// seta name \"X\"\n", "K"},
        {"a comment after the value", "seta name \"A\" // seta name \"B\"\n", "A"},
        {"a comment hides a semicolon", "seta name \"A\" // x; seta name \"C\"\n", "A"},
        {"commands separated by semicolons", "seta name \"A\"; seta name \"B\"\n", "B"},
        {"a semicolon and slashes inside quotes", "seta name \"a;b//c\"\n", "a;b//c"},
        {"set", "seta name \"K\"\nset name \"S\"\n", "S"},
        {"sets and setu", "sets name \"S\"\nsetu name \"U\"\n", "U"},
        {"any case", "SETA NAME \"U\"\n", "U"},
        {"a missing closing quote", "seta name \"ab\nseta x 1\n", "ab"},
        {"CRLF line ends", "seta name \"A\"\r\nseta sensitivity 5\r\n", "A"},
        {"a carriage return alone ends a command", "seta name \"K\"\rseta name \"R\"\n", "R"},
        {"Latin-1 bytes", "seta name \"\xe9t\xe9\"\n", "\xe9t\xe9"},
        {"a byte above 127 outside quotes separates words", "seta name \xe9x\n", "x"},
        {"words joined with a space", "seta name a  b\n", "a b"},
        {"quoted words joined", "seta name \"x\" \"y\"\n", "x y"},
        {"a quote ends a plain word", "seta name ab\"cd\"\n", "ab cd"},
        {"a tab inside quotes", "seta name \"A\tB\"\n", "A\tB"},
        {"a block comment over lines", "seta name \"K\"\n/*\nseta name \"X\"\n*/\n", "K"},
        {"a block comment hides a semicolon", "seta name \"K\"; /* ; */ seta name \"P\"\n", "P"},
        {"a block comment's end ends the command", "seta name K/*x*/y\n", "K"},
        {"only the cvar's name sets nothing", "seta name \"Q\"\nseta name\n", "Q"},
        {"an empty name", "seta name \"K\"\nseta name \"\"\n", ""},
        {"nothing after a NUL", bytes("seta name \"K\"\n\0seta name \"N\"\n", 29), "K"},
        {"no name line", "seta sensitivity 5\nseta namex \"q\"\n", std::nullopt},
        {"an empty config", "", std::nullopt},
    };
}
