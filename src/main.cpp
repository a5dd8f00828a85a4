#include "app/commandline.h"
#include "app/form1.h"
#include "dialogs/artwork.h"
#include "picker/CBrowseDlg.h"
#include "platform/clipboard.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/processes.h"
#include "platform/translations.h"
#include "platform/windowsizes.h"
#include "settings/settingsstore.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace
{

// Nothing in the window waits for its icon, so its bitmaps are decoded only when the event loop first goes
// idle with the window on screen: after the display has been asked to map it and has been sent its first
// frame, not before.
void setIconOnceShown(QWidget& window)
{
    auto idle = std::make_shared<QMetaObject::Connection>();
    *idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                             &window, [&window, idle] {
                                 if (!window.windowHandle() || !window.windowHandle()->isExposed())
                                     return;
                                 QObject::disconnect(*idle);
                                 QApplication::setWindowIcon(programIcon());
                             });
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ProgramIdentity identity{QStringLiteral("glintwork"), QStringLiteral(GLINTWORK_VERSION)};
    CommandLineOutcome outcome = parseCommandLine(arguments, identity);
    if (!outcome.startWindow) {
        // Told again in the desktop's language, which needs an application to hold the catalogues; a
        // core one, so that no display is needed.
        QCoreApplication app(argc, argv);
        if (installTranslations(app, QLocale::system(), programCatalogueFolders()))
            outcome = parseCommandLine(arguments, identity);
        return writeOutcome(outcome, identity.name, stdout, stderr);
    }

    auto noDisplay = std::make_unique<NoDisplayReport>(identity.name, outcome.display);
    QApplication app(argc, argv);
    noDisplay.reset();
    installTranslations(app, QLocale::system(), programCatalogueFolders());
    QApplication::setApplicationName(QStringLiteral("glintwork"));
    QApplication::setApplicationVersion(QStringLiteral(GLINTWORK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Hueweave"));
    app.setProperty("description", QStringLiteral(GLINTWORK_DESCRIPTION));
    QApplication::setDesktopFileName(QStringLiteral(GLINTWORK_APP_ID));
    letCompositorSizeWindows(app);

    SettingsStore store;
    QtMessageBoxes messages;
    SystemClipboard clipboard;
    SystemProcessStarter processes;
    SystemProcessList runningPrograms;
    Form1 window({store, messages, clipboard, processes, desktopFolderPicker(), runningPrograms});
    window.showCentred();
    setIconOnceShown(window);
    return QApplication::exec();
}
