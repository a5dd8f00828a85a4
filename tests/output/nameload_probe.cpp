// For the tests that ask the real engine.
//   nameload_probe cases DIR   writes each config row to DIR/<n>.cfg and lists "n|value|row name", the
//                              value as the hexadecimal of its bytes, or "-" when nothing sets a name
//   nameload_probe load FILE   loads the name from the config as Load Name from Game does and prints
//                              "value|code|same": the name read and the code Code then gives, both in
//                              hexadecimal, and whether the game draws the code's first sixteen characters
//                              as it draws the name's ("same" or "different")

#include "name/codecells.h"
#include "name/gamerules.h"
#include "output/configcases.h"
#include "output/configreader.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace
{

int writeCases(const QString& folder, QTextStream& out)
{
    int n = 0;
    for (const ConfigNameCase& row : configNameCases()) {
        QFile file(folder + u'/' + QString::number(++n) + QStringLiteral(".cfg"));
        if (!file.open(QIODevice::WriteOnly) || file.write(row.config) != row.config.size())
            return 1;
        out << n << '|' << (row.value ? row.value->toHex() : QByteArray("-")) << '|' << row.name << '\n';
    }
    return 0;
}

int load(const QString& path, QTextStream& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const std::optional<QString> value = nameInConfig(file.readAll());
    if (!value)
        return 1;
    const DecodedCode decoded = decodeNameCode(*value, NameCells::Count);
    const QString code = composedAfterLoad(decoded);
    const QList<DrawnCharacter> drawn = drawnCharacters(*value);
    const bool same =
        drawnCharacters(code) == drawn.first(std::min<qsizetype>(drawn.size(), NameCells::Count));
    out << value->toLatin1().toHex() << '|' << code.toLatin1().toHex() << '|' << (same ? "same" : "different")
        << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream out(stdout);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("cases"))
        return writeCases(arguments[2], out);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("load"))
        return load(arguments[2], out);
    QTextStream(stderr) << "usage: nameload_probe cases DIR | load FILE\n";
    return 2;
}
