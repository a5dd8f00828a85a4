/*
 * Checks parseCommandLine and writeOutcome against fixed expectations. Each data row gives the
 * arguments that follow the program's name, together with the expected window start, exit code,
 * and the texts for standard output and standard error. outcome compares the parsed result field
 * by field. writeErrorsAreReported sends that result through writeOutcome into real streams opened
 * with C stdio, so that a failed write shows in the exit code and in the error text. The expected
 * help text, version text and usage-error shape are built once in the anonymous namespace.
 */
#include "app/commandline.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace
{

// The identity given to every parse; its name and version number appear again in the expected
// version text.
const ProgramIdentity Program{"glintwork", "1.01.0019"};

// Compared whole, byte for byte, so any change to the help wording must be made here as well.
const QString Help = "Usage: glintwork [OPTION]\n"
                     "An easy to use program for making coloured names in Quake 3 Arena and OpenArena.\n"
                     "Without an option it opens the Quake 3 Glintwork window.\n"
                     "\n"
                     "  -h, --help     display this help and exit\n"
                     "      --version  output version information and exit\n"
                     "\n"
                     "Report bugs to: glintwork@hueweave.org\n"
                     "Quake 3 Glintwork home page: <https://hueweave.org/glintwork/>\n";

const QString Version = "glintwork 1.01.0019\n"
                        "Copyright (C) 2026 The Hueweave project\n"
                        "License MIT: <https://opensource.org/licenses/MIT>.\n"
                        "This is free software: you are free to change and redistribute it.\n"
                        "There is NO WARRANTY, to the extent permitted by law.\n";

// The expected standard error for a rejected command line: the problem behind the program's name,
// then the usage line and the hint to run --help. Every row that uses it expects exit code 2 and
// no standard output.
QString usageError(const QString& problem)
{
    return "glintwork: " + problem +
           "\nUsage: glintwork [OPTION]\nTry 'glintwork --help' for more information.\n";
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcome_data();
    void outcome();
    void writeErrorsAreReported_data();
    void writeErrorsAreReported();
};

void TestCommandLine::outcome_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<bool>("startWindow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");

    QTest::newRow("none") << QStringList{} << true << 0 << ""
                          << "";
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << Help << "";
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << Help << "";
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << Version << "";
    QTest::newRow("unknown long") << QStringList{"--colour"} << false << 2 << ""
                                  << usageError("unrecognized option '--colour'");
    QTest::newRow("unknown short") << QStringList{"-x"} << false << 2 << ""
                                   << usageError("unrecognized option '-x'");
    // The offending argument is quoted exactly as typed: a bundle such as "-hv" is not split, and
    // "--colour=red" keeps its value.
    QTest::newRow("unknown bundle, as typed")
        << QStringList{"-hv"} << false << 2 << "" << usageError("unrecognized option '-hv'");
    QTest::newRow("unknown with a value, as typed") << QStringList{"--colour=red"} << false << 2 << ""
                                                    << usageError("unrecognized option '--colour=red'");
    // An unknown option rejects the whole line even when --help comes before it, so no help is
    // printed.
    QTest::newRow("unknown beats help") << QStringList{"--help", "--colour"} << false << 2 << ""
                                        << usageError("unrecognized option '--colour'");
    QTest::newRow("operand") << QStringList{"name"} << false << 2 << "" << usageError("extra operand 'name'");
    // Options that Qt takes for itself, with a separate value or with "=", are passed over: the
    // window starts and the exit code stays 0.
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << true << 0 << ""
                                    << "";
    QTest::newRow("Qt's --style=") << QStringList{"--style=Fusion", "-reverse"} << true << 0 << ""
                                   << "";
}

void TestCommandLine::outcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, startWindow);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);

    // The program's name is put in front, since parseCommandLine takes the whole argument list
    // with the name first.
    const CommandLineOutcome outcome = parseCommandLine(QStringList{"glintwork"} + arguments, Program);
    QCOMPARE(outcome.standardOutput, standardOutput);
    QCOMPARE(outcome.standardError, standardError);
    QCOMPARE(outcome.startWindow, startWindow);
    QCOMPARE(outcome.exitCode, exitCode);
}

void TestCommandLine::writeErrorsAreReported_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("output"); // where standard output goes
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardError");
    // Help or version written to a device that is always full must turn exit code 0 into 1 with a
    // write error. An unknown option keeps 2, since it writes only to standard error.
    QTest::newRow("--help to a full disk")
        << "--help"
        << "/dev/full" << 1 << "glintwork: write error: No space left on device\n";
    QTest::newRow("--version to a full disk")
        << "--version"
        << "/dev/full" << 1 << "glintwork: write error: No space left on device\n";
    QTest::newRow("--version to a file") << "--version"
                                         << "file" << 0 << "";
    QTest::newRow("an unknown option") << "--colour"
                                       << "/dev/full" << 2 << usageError("unrecognized option '--colour'");
}

void TestCommandLine::writeErrorsAreReported()
{
    QFETCH(QString, argument);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, standardError);
    // The full-disk rows need the device itself; other systems skip them.
    if (output == "/dev/full" && !QFile::exists(output))
        QSKIP("this system has no /dev/full");
    QTemporaryDir dir;
    const QString outPath = output == "file" ? dir.filePath("out") : output;
    std::FILE* out = std::fopen(QFile::encodeName(outPath).constData(), "w");
    std::FILE* err = std::fopen(QFile::encodeName(dir.filePath("err")).constData(), "w+");
    QVERIFY(out && err);
    const CommandLineOutcome outcome = parseCommandLine({"glintwork", argument}, Program);
    // The exit code is checked before the streams are closed, so writeOutcome has to notice a
    // failed write on its own.
    QCOMPARE(writeOutcome(outcome, "glintwork", out, err), exitCode);
    std::fclose(out);
    std::fclose(err);
    QFile written(dir.filePath("err"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(written.readAll()), standardError);
    // Only the --version row writes to an ordinary file, so the whole version text must have
    // arrived there.
    if (output == "file") {
        QFile file(outPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(file.readAll()), Version);
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
