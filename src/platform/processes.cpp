#include "platform/processes.h"

#include <QDesktopServices>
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
