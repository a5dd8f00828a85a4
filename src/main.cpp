#include "app/commandline.h"
#include "app/form1.h"
#include "dialogs/artwork.h"
#include "picker/CBrowseDlg.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/processes.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineOutcome outcome =
        parseCommandLine(arguments, {QStringLiteral("glintwork"), QStringLiteral(GLINTWORK_VERSION),
                                     QStringLiteral(GLINTWORK_DESCRIPTION)});
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    if (!outcome.startWindow)
        return outcome.exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glintwork"));
    QApplication::setApplicationVersion(QStringLiteral(GLINTWORK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Hueweave"));
    app.setProperty("description", QStringLiteral(GLINTWORK_DESCRIPTION));
    QApplication::setDesktopFileName(QStringLiteral(GLINTWORK_APP_ID));

    SettingsStore store;
    QtMessageBoxes messages;
    SystemClipboard clipboard;
    SystemProcessStarter processes;
    SystemProcessList runningPrograms;
    Form1 window({store, messages, clipboard, processes, desktopFolderPicker(), runningPrograms});
    window.showCentred();
    // Nothing in the window waits for its icon, so its bitmaps are decoded once the window is on its way to
    // the screen rather than before.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(programIcon()); });
    return QApplication::exec();
}
