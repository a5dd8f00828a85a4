// Lists the server-rule rows that a config can hold (Latin-1) with what serverName() makes of each, for
// the test that asks the real server: one row a line, "code|server code|row name", both codes as the
// hexadecimal of their Latin-1 bytes.

#include "name/gamerules.h"

#include "name/servernamecases.h"

#include <QTextStream>

#include <algorithm>

int main()
{
    QTextStream out(stdout);
    for (const ServerNameCase& row : serverNameCases()) {
        const bool latin1 =
            std::all_of(row.code.begin(), row.code.end(), [](QChar c) { return c.unicode() <= 0xFF; });
        if (!latin1)
            continue;
        out << row.code.toLatin1().toHex() << '|' << serverName(row.code).code.toLatin1().toHex() << '|'
            << row.name << '\n';
    }
    return 0;
}
