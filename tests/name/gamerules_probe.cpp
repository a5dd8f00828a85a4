// Lists one game's server-rule rows and the best codes of names that do not fit, those a config can hold
// (Latin-1), with what serverName() makes of each, for the test that asks the real server: one row a
// line, "code|server code|row name", both codes as the hexadecimal of their Latin-1 bytes.
// Usage: gamerules_probe [openarena]

#include "name/codesearch.h"
#include "name/gamerules.h"

#include "name/servernamecases.h"

#include <QByteArray>
#include <QTextStream>

#include <algorithm>

int main(int argc, char* argv[])
{
    const bool openArena = argc > 1 && QByteArray(argv[1]) == "openarena";
    const ServerRule& rule = serverRule(openArena ? Game::OpenArena : Game::Quake3);
    QTextStream out(stdout);
    QList<ServerNameCase> rows = openArena ? openArenaNameCases() : serverNameCases();
    // The codes Code and Apply choose for names that do not fit, as the server keeps them.
    for (const BestCodeCase& row : bestCodeCases()) {
        if (row.game == rule.game)
            rows.append({row.name, row.code, row.serverCode, row.sentBytes, row.reasons});
    }
    for (const ServerNameCase& row : rows) {
        const bool latin1 =
            std::all_of(row.code.begin(), row.code.end(), [](QChar c) { return c.unicode() <= 0xFF; });
        if (!latin1)
            continue;
        out << row.code.toLatin1().toHex() << '|' << serverName(row.code, rule).code.toLatin1().toHex() << '|'
            << row.name << '\n';
    }
    return 0;
}
