#include "platform/processes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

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
        QFile comm(proc.filePath(entry) + QStringLiteral("/comm"));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        RunningProgram program{QString::fromUtf8(comm.readAll()).trimmed(), {}};
        // The arguments, each ended by a NUL; the first is the program itself.
        QFile commandLine(proc.filePath(entry) + QStringLiteral("/cmdline"));
        if (commandLine.open(QIODevice::ReadOnly)) {
            QByteArray all = commandLine.readAll();
            if (all.endsWith('\0'))
                all.chop(1);
            const QList<QByteArray> arguments = all.split('\0');
            for (qsizetype i = 1; i < arguments.size(); ++i)
                program.arguments.append(QFile::decodeName(arguments[i]));
        }
        programs.append(program);
    }
#endif
    return programs;
}
