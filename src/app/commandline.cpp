/*
 * Reads the command line before any GUI application exists. QCommandLineParser reads single-dash
 * words as long options, so Qt's own options such as -platform are known and pass through. --help
 * and --version produce text for standard output and no window. An unknown option or an extra
 * operand produces a GNU-style usage error with exit status 2. parseCommandLine fills a
 * CommandLineOutcome, and writeOutcome then writes its two texts and returns the exit status,
 * which becomes 1 when standard output cannot be written.
 */
#include "app/commandline.h"

#include "dialogs/projectinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace
{

// The options QGuiApplication and QApplication take themselves, with and without a value.
constexpr const char* QtValueOptions[] = {"platform",      "platformpluginpath",
                                          "platformtheme", "plugin",
                                          "qmljsdebugger", "qwindowgeometry",
                                          "geometry",      "qwindowtitle",
                                          "title",         "qwindowicon",
                                          "icon",          "session",
                                          "display",       "name",
                                          "style",         "stylesheet"};
// Registered without a value, so the argument after one of these is not swallowed as its value and
// still counts as an operand.
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

// Shared by the help text and every usage error, so both begin with the same line.
QString usageLine(const ProgramIdentity& program)
{
    return QCoreApplication::translate("CommandLine", "Usage: %1 [OPTION]\n").arg(program.name);
}

QString helpText(const ProgramIdentity& program)
{
    return usageLine(program) + QCoreApplication::translate(
                                    "CommandLine",
                                    "An easy to use program for making coloured names in Quake 3 Arena and "
                                    "OpenArena.\n"
                                    "Without an option it opens the Quake 3 Glintwork window.\n"
                                    "\n"
                                    "  -h, --help     display this help and exit\n"
                                    "      --version  output version information and exit\n"
                                    "\n"
                                    "Report bugs to: %1\n"
                                    "Quake 3 Glintwork home page: <%2>\n")
                                    .arg(ProjectInfo::EmailAddress, ProjectInfo::HomePage);
}

// The name and version are not translated; only the notice after them is.
QString versionText(const ProgramIdentity& program)
{
    return QStringLiteral("%1 %2\n").arg(program.name, program.version) +
           QCoreApplication::translate("CommandLine",
                                       "Copyright (C) 2026 The Hueweave project\n"
                                       "License MIT: <https://opensource.org/licenses/MIT>.\n"
                                       "This is free software: you are free to change and redistribute it.\n"
                                       "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The argument as the player typed it that the parser knows by this name: "-hv" is read as the long
// option "hv", and GNU tools quote an unknown option whole, with its value.
QString typedOption(const QStringList& arguments, const QString& name)
{
    // The program's own name is skipped; after "--" every argument is an operand, so the search
    // stops there.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        QStringView option(argument);
        // Values and operands do not start with a dash and cannot be the option.
        if (!option.startsWith(u'-'))
            continue;
        // One or two dashes are stripped, then the part before any '=' is compared; with no '=',
        // indexOf gives -1 and left keeps the whole view. Example: "--colour=red" matches the name
        // "colour" and is returned whole.
        option = option.mid(option.startsWith(QLatin1String("--")) ? 2 : 1);
        if (option.left(option.indexOf(u'=')) == name)
            return argument;
    }
    // Not found as typed: shown in its long form.
    return QStringLiteral("--") + name;
}

CommandLineOutcome usageError(const ProgramIdentity& program, const QString& problem)
{
    // No window, status 2, nothing on standard output; the problem, the usage line and the hint
    // all go to standard error.
    return {false, 2, QString(),
            QStringLiteral("%1: %2\n").arg(program.name, problem) + usageLine(program) +
                QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.\n")
                    .arg(program.name)};
}

} // namespace

CommandLineOutcome parseCommandLine(const QStringList& arguments, const ProgramIdentity& program)
{
    // parse() rather than process(): it neither prints nor exits, so every outcome goes through
    // writeOutcome.
    QCommandLineParser parser;
    // Qt's own options are single-dash words such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // Given a value name, so "-style fusion" takes "fusion" as the option's value rather than
    // leaving it as an extra operand.
    for (const char* name : QtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // A failure with no unknown name, such as an option missing its value, is worded by the
        // parser itself.
        if (unknown.isEmpty())
            return usageError(program, parser.errorText());
        // Only the first unknown option is reported.
        return usageError(program, QCoreApplication::translate("CommandLine", "unrecognized option '%1'")
                                       .arg(typedOption(arguments, unknown.first())));
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(program, QCoreApplication::translate("CommandLine", "extra operand '%1'")
                                       .arg(parser.positionalArguments().first()));
    // Help is checked before version, so when both are given, help wins.
    if (parser.isSet(help))
        return {false, 0, helpText(program), QString()};
    if (parser.isSet(version))
        return {false, 0, versionText(program), QString()};
    // The default outcome starts the window with status 0.
    CommandLineOutcome outcome;
    // Empty when -display was not given.
    outcome.display = parser.value(QStringLiteral("display"));
    return outcome;
}

int writeOutcome(const CommandLineOutcome& outcome, const QString& programName, std::FILE* out,
                 std::FILE* err)
{
    const QByteArray text = outcome.standardOutput.toLocal8Bit();
    // As GNU tools do: a full disk or a closed pipe is an error, not a silent success.
    if (std::fwrite(text.constData(), 1, size_t(text.size()), out) != size_t(text.size()) ||
        std::fflush(out) != 0) {
        // errno is read right after the failed call, before any other call can change it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        std::fputs(QStringLiteral("%1: %2: %3\n")
                       .arg(programName, QCoreApplication::translate("CommandLine", "write error"), reason)
                       .toLocal8Bit()
                       .constData(),
                   err);
        // When output fails, the outcome's own standard error is not written and its exit code is
        // replaced by 1.
        return 1;
    }
    // Written after standard output; a failure here does not change the status.
    std::fputs(outcome.standardError.toLocal8Bit().constData(), err);
    return outcome.exitCode;
}
