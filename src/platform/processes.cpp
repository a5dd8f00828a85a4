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

QStringList SystemProcessList::runningProgramNames() const
{
    QStringList names;
#ifdef Q_OS_LINUX
    const uint user = QFileInfo(QStringLiteral("/proc/self")).ownerId();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        entry.toUInt(&isProcess);
        if (!isProcess || QFileInfo(proc.filePath(entry)).ownerId() != user)
            continue;
        QFile comm(proc.filePath(entry) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
#endif
    return names;
}
