#include "platform/processes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

bool SystemProcessStarter::startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

bool SystemProcessStarter::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

namespace
{

// The base name of a path, Windows' separator included (a game run under Wine names itself so).
QString baseName(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

// The program file's real name (comm keeps only 15 bytes of it); the first argument where the link
// cannot be read or names Wine's loader rather than the game.
QString programName(const QString& exeLink, const QString& firstArgument)
{
    QString target = QFileInfo(exeLink).symLinkTarget();
    if (target.endsWith(QStringLiteral(" (deleted)")))
        target.chop(10);
    const QString name = baseName(target);
    if (name.isEmpty() || name.startsWith(QStringLiteral("wine")))
        return baseName(firstArgument);
    return name;
}

} // namespace

QList<RunningProgram> SystemProcessList::runningPrograms() const
{
    QList<RunningProgram> programs;
#ifdef Q_OS_LINUX
    const uint user = QFileInfo(QStringLiteral("/proc/self")).ownerId();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        entry.toUInt(&isProcess);
        if (!isProcess || QFileInfo(proc.filePath(entry)).ownerId() != user)
            continue;
        // The arguments, each ended by a NUL; the first is the program itself.
        QFile commandLine(proc.filePath(entry) + QStringLiteral("/cmdline"));
        QList<QByteArray> arguments;
        if (commandLine.open(QIODevice::ReadOnly)) {
            QByteArray all = commandLine.readAll();
            if (all.endsWith('\0'))
                all.chop(1);
            arguments = all.split('\0');
        }
        RunningProgram program{programName(proc.filePath(entry) + QStringLiteral("/exe"),
                                           arguments.isEmpty() ? QString() : QFile::decodeName(arguments[0])),
                               {}};
        if (program.name.isEmpty())
            continue;
        for (qsizetype i = 1; i < arguments.size(); ++i)
            program.arguments.append(QFile::decodeName(arguments[i]));
        programs.append(program);
    }
#endif
    return programs;
}

void yieldToOtherThreads()
{
#ifdef Q_OS_LINUX
    // Linux keeps a nice value for each thread: 10 leaves it a tenth of a processor that others want.
    constexpr int BackgroundNice = 10;
    // Only a hint: the work is done either way.
    (void)::setpriority(PRIO_PROCESS, id_t(::gettid()), BackgroundNice);
#endif
}
