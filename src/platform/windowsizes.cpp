#include "platform/windowsizes.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace
{

void unbound(QWindow* window)
{
    constexpr int Unbounded = QWIDGETSIZE_MAX;
    if (window->maximumWidth() != Unbounded || window->maximumHeight() != Unbounded)
        window->setMaximumSize(QSize(Unbounded, Unbounded));
}

// Where a title bar is drawn around the window (Qt's own decoration on Wayland, a window manager's on
// X11), a window is made wide enough for its whole title. A window that fixes its size is let grow by that.
void fitTitle(QWindow* window)
{
    // Only a title bar gives a window frame margins: a Wayland compositor's own has none, nor has X11
    // without a window manager.
    if (window->frameMargins().top() <= 0)
        return;
    const int wanted = titleBarWidth(window->title(), QGuiApplication::font());
    QWidget* widget = QWidget::find(window->winId());
    if (!widget || widget->width() >= wanted)
        return;
    widget->setMaximumWidth(std::max(widget->maximumWidth(), wanted));
    widget->setMinimumWidth(wanted);
    widget->resize(wanted, widget->height());
}

class WholeTitles final : public QObject
{
public:
    explicit WholeTitles(bool unboundSizes, QObject* parent) : QObject(parent), unboundSizes_(unboundSizes) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            if (auto* window = qobject_cast<QWindow*>(watched);
                window && !window->parent() && window->isExposed())
                fitTitle(window);
        }
        if (unboundSizes_ && event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* window = qobject_cast<QWindow*>(watched); window && !window->parent()) {
                // Widgets fix their window's size again whenever their layout changes.
                connect(window, &QWindow::maximumWidthChanged, window, [window] { unbound(window); });
                connect(window, &QWindow::maximumHeightChanged, window, [window] { unbound(window); });
                unbound(window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool unboundSizes_;
};

} // namespace

int titleBarWidth(const QString& title, const QFont& font)
{
    // Qt's title bar centres the title by its width in the application's font, draws it in the same font
    // at 14 pixels, and cuts it at the window icon's right (35 pixels in) and 77 pixels before the window's
    // right edge, where its three buttons begin; the window's frame is 3 pixels on either side.
    constexpr int Frame = 3;
    constexpr int Left = 35;
    constexpr int Right = 77;
    QFont drawn = font;
    drawn.setPixelSize(14);
    const qreal centred = QFontMetricsF(font).horizontalAdvance(title);
    const qreal shown = QFontMetricsF(drawn).horizontalAdvance(title);
    const qreal whole = std::max(2 * shown - centred + 2 * Right, centred + 2 * Left);
    return int(std::ceil(whole)) - 2 * Frame + 2;
}

void letCompositorSizeWindows(QApplication& app)
{
    const QString platform = QGuiApplication::platformName();
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    if (wayland || platform == QLatin1String("xcb"))
        app.installEventFilter(new WholeTitles(wayland, &app));
}
