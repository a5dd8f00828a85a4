// For the test that asks the real engine how the game starts.
//   gamestart_probe DIR   writes each start row's root folder to DIR/<n>/ and lists
//                         "n|mod|name|executed|row name": the mod ("-" for none), the name the model says
//                         the game starts with in hexadecimal ("loop" when the configs never end), and the
//                         files it executes, comma-separated

#include "settings/startroots.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream out(stdout);
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: gamestart_probe DIR\n";
        return 2;
    }
    int n = 0;
    for (const StartCase& row : startCases()) {
        const QString root = arguments[1] + u'/' + QString::number(++n) + u'/';
        if (!writeStartRoot(row, root))
            return 1;
        const StartAnswer answer = modelAnswer(row, root);
        out << n << '|' << (*row.mod ? row.mod : "-") << '|'
            << (answer.startName ? answer.startName->toHex() : QByteArray("loop")) << '|'
            << answer.executed.join(u',') << '|' << row.name << '\n';
    }
    return 0;
}
