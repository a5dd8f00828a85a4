// For the tests that ask the real engine.
//   nameload_probe cases DIR   writes each config row to DIR/<n>.cfg and lists "n|value|row name", the
//                              value as the hexadecimal of its bytes, or "-" when nothing sets a name
//   nameload_probe load FILE   loads the name from the config as Load Name from Game does and prints
//                              "value|code|same": the name read and the code Code then gives, both in
//                              hexadecimal, and whether the game draws the code's first sixteen characters
//                              as it draws the name's ("same" or "different")
//   nameload_probe limit DIR   makes DIR/fits and DIR/over, game folders whose config sets ^3Before and
//                              ends one byte short of, and at, where Apply's line reaches the engine's
//                              command buffer; applies ^2After to each and lists "folder|size|title" with
//                              the config's size afterwards and the title of the box Apply showed

#include "name/codecells.h"
#include "name/gamerules.h"
#include "output/configcases.h"
#include "output/configreader.h"
#include "output/configwriter.h"
#include "settings/gameinstall.h"
#include "settings/gamestart.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

int applyAtTheLimit(const QString& folder, QTextStream& out)
{
    const QByteArray line = nameLine(QStringLiteral("^2After"));
    for (const auto& [name, size] : {std::pair("fits", CommandBufferSize - 1 - line.size()),
                                     std::pair("over", CommandBufferSize - line.size())}) {
        const QString root = folder + u'/' + QLatin1String(name) + u'/';
        QDir().mkpath(root + QStringLiteral("baseq3"));
        // Comment lines of 64 bytes, the last two sharing what is left.
        QByteArray config("seta name \"^3Before\"\n");
        const auto comment = [&](qsizetype bytes) { config += "//" + QByteArray(bytes - 3, 'x') + '\n'; };
        while (size - config.size() > 128)
            comment(64);
        const qsizetype left = size - config.size();
        comment(left / 2);
        comment(left - left / 2);
        QFile file(root + QStringLiteral("baseq3/q3config.cfg"));
        if (config.size() != size || !file.open(QIODevice::WriteOnly) || file.write(config) != size)
            return 1;
        file.close();
        FakeMessageBoxes messages;
        applyNameCode(QStringLiteral("^2After"), gameInstall(root), messages);
        out << name << '|' << QFileInfo(file).size() << '|' << messages.shown.value(0).title << '\n';
    }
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
    if (arguments.size() == 3 && arguments[1] == QLatin1String("limit"))
        return applyAtTheLimit(arguments[2], out);
    QTextStream(stderr) << "usage: nameload_probe cases DIR | load FILE | limit DIR\n";
    return 2;
}
