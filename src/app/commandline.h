#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// Who the program is, as --help and --version tell it.
struct ProgramIdentity {
    QString name;
    QString version;
};

// What the command line asks for. It is decided before the GUI application exists, so that --help and
// --version work without a display.
struct CommandLineOutcome {
    bool startWindow = true;
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
    QString display = {}; // the value of Qt's -display option, where given
};

// arguments as the program got them, its own name first. Qt's generic options (-platform, -style, ...)
// pass, for QApplication reads them afterwards.
[[nodiscard]] CommandLineOutcome parseCommandLine(const QStringList& arguments,
                                                  const ProgramIdentity& program);

// Writes what the outcome says to standard output and error; the exit status, which is 1 when the output
// could not all be written (a full disk, a closed pipe), said on standard error as GNU tools say it.
[[nodiscard]] int writeOutcome(const CommandLineOutcome& outcome, const QString& programName, std::FILE* out,
                               std::FILE* err);
