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
    // The hand-checked bitmaps where they exist; the SVG for the sizes panels and switchers also ask for.
    // (Qt SVG's own icon engine would keep only one bitmap.)
    QIcon icon;
    for (const int size : {32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/glintwork/icons/icon-%1.png").arg(size), QSize(size, size));
    QSvgRenderer svg(QStringLiteral(":/glintwork/icon.svg"));
    for (const int size : {16, 22, 24, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
