#include "platform/windowsizes.h"

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

namespace
{

void unbound(QWindow* window)
{
    constexpr int Unbounded = QWIDGETSIZE_MAX;
    if (window->maximumWidth() != Unbounded || window->maximumHeight() != Unbounded)
        window->setMaximumSize(QSize(Unbounded, Unbounded));
}

class CompositorSizes final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface &&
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
};

} // namespace

void letCompositorSizeWindows(QApplication& app)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    app.installEventFilter(new CompositorSizes(&app));
}
