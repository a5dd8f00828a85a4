// Lists one game's server-rule rows and the best codes of names that do not fit, those a config can hold
// (Latin-1), with what serverName() makes of each, for the test that asks the real server: one row a
// line, "code|server code|row name", both codes as the hexadecimal of their Latin-1 bytes.
// Usage: gamerules_probe [openarena]

#include "name/characters.h"
#include "name/codesearch.h"
#include "name/gamerules.h"
#include "name/namecolouring.h"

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
    // A sample of the random names that do not fit, cut clean; and a name fitted and laid in each pattern.
    int sampled = 0;
    for (const QString& name : randomColouredNames(5000)) {
        if (toCodePoints(name).size() <= ServerNameBytes)
            continue;
        if (++sampled > 40)
            break;
        const QString code = gameCode(name, rule);
        rows.append({"a random name that does not fit", code, code, 0, {}});
    }
    QList<ColouredCell> cells;
    const QString name = QStringLiteral("Glintwork Rocks!");
    for (qsizetype i = 0; i < name.size(); ++i)
        cells.append({name.mid(i, 1), int(i + 1) % 7 + 1});
    const auto addColours = [&](const char* row, const QList<int>& colours) {
        QList<ColouredCell> coloured = cells;
        for (qsizetype i = 0; i < coloured.size(); ++i)
            coloured[i].paletteNumber = colours[i];
        const QString code = gameCode(plainCodeOf(coloured, rule), rule);
        rows.append({row, code, code, 0, {}});
    };
    addColours("Glintwork Rocks! fitted", fitToServer(cells, rule).colours);
    for (const auto& [row, pattern] : {std::pair{"Glintwork Rocks! in a rainbow", ColourPattern::Rainbow},
                                       std::pair{"Glintwork Rocks! alternating", ColourPattern::Alternate},
                                       std::pair{"Glintwork Rocks! in a gradient", ColourPattern::Gradient},
                                       std::pair{"Glintwork Rocks! at random", ColourPattern::Random}})
        addColours(row, patternColours(cells, pattern, rule, 33));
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
