#include "platform/display.h"

#include "platform/translations.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

struct HeldMessage {
    QtMsgType type;
    const char* category; // the context points into the caller's frame; its category is a literal
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QString heldProgramName;
QString heldDisplayOption;
QList<HeldMessage> held;

// What Qt's X11 and Wayland plugins say when their display does not answer; the fatal message that
// follows speaks only of plugins.
bool saysNoDisplay(const QString& text)
{
    return text.contains(QLatin1String("could not connect to display")) ||
           text.contains(QLatin1String("wl_display"));
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.append({type, context.category, text});
        return;
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool noneNamed =
        display.isEmpty() && waylandDisplay.isEmpty() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (noneNamed || saysNoDisplay(text) ||
        std::any_of(held.begin(), held.end(), [](const HeldMessage& m) { return saysNoDisplay(m.text); })) {
        // The application that failed to open its display already exists, and the catalogues need no
        // display: the line is said in the desktop's language.
        if (QCoreApplication* app = QCoreApplication::instance())
            installTranslations(*app, QLocale::system(), programCatalogueFolders());
        const QString line = noDisplayLine(heldProgramName, {heldDisplayOption, display, waylandDisplay});
        std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Another failure, such as a missing plugin: Qt's own words, and its abort.
    for (const HeldMessage& message : std::as_const(held))
        previousHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                        message.text);
    held.clear();
    previousHandler(type, context, text);
}

} // namespace

QString noDisplayLine(const QString& programName, const DisplaysAsked& asked)
{
    const auto named = [](const char* variable, const QString& value) {
        return value.isEmpty()
                   ? QCoreApplication::translate("Display", "%1 is not set").arg(QLatin1String(variable))
                   : QStringLiteral("%1=%2").arg(QLatin1String(variable), value);
    };
    // The option, where given, is the display Qt tried, whatever DISPLAY says.
    const QString x11 = asked.displayOption.isEmpty() ? named("DISPLAY", asked.display)
                                                      : QStringLiteral("-display ") + asked.displayOption;
    return QCoreApplication::translate("Display", "%1: no X11 or Wayland display could be opened (%2, %3)")
        .arg(programName, x11, named("WAYLAND_DISPLAY", asked.waylandDisplay));
}

NoDisplayReport::NoDisplayReport(const QString& programName, const QString& displayOption)
{
    heldProgramName = programName;
    heldDisplayOption = displayOption;
    previousHandler = qInstallMessageHandler(holdMessage);
}

NoDisplayReport::~NoDisplayReport()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(held))
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
    held.clear();
}
