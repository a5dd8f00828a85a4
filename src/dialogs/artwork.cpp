#include "dialogs/artwork.h"

#include "platform/layout.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace
{

const QString LogoFile = QStringLiteral(":/glintwork/logo.svg");
// The logo's size in logical pixels, whatever the screen's scale.
constexpr QSize LogoSize(74, 31);
// The plate's own colour and corner radius in logo.svg.
const QColor PlateColour(0x10, 0x10, 0x14);
constexpr qreal PlateRadius = 3;

QSvgRenderer& logoRenderer()
{
    static QSvgRenderer renderer(LogoFile);
    return renderer;
}

} // namespace

LogoPicture::LogoPicture(QWidget* parent) : QLabel(parent)
{
    setFixedSize(LogoSize);
}

QSize LogoPicture::sizeHint() const
{
    return LogoSize;
}

void LogoPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    logoRenderer().render(&painter, QRectF(rect()));
    if (contrastRatio(PlateColour, palette().color(QPalette::Window)) >= 3)
        return;
    painter.setPen(QPen(outlineColour(palette(), PlateColour), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), PlateRadius, PlateRadius);
}

QIcon programIcon()
{
    // Every size of the hicolor set, each its own hand-checked bitmap. QIcon decodes each file as it is
    // added, and the X11 window icon carries every size anyway.
    QIcon icon;
    for (const int size : {32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/glintwork/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}
