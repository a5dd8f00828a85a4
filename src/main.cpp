#include "app/form1.h"
#include "dialogs/artwork.h"
#include "picker/CBrowseDlg.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/processes.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glintwork"));
    QApplication::setApplicationVersion(QStringLiteral(GLINTWORK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Hueweave"));
    app.setProperty("description", QStringLiteral(GLINTWORK_DESCRIPTION));
    QApplication::setDesktopFileName(QStringLiteral(GLINTWORK_APP_ID));
    QApplication::setWindowIcon(programIcon());

    SettingsStore store;
    QtMessageBoxes messages;
    SystemClipboard clipboard;
    SystemProcessStarter processes;
    Form1 window({store, messages, clipboard, processes, [] { return std::make_unique<CBrowseDlg>(); }});
    window.showCentred();
    return QApplication::exec();
}
