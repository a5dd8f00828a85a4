#include "dialogs/artwork.h"

#include "dialogs/logooutlines.h"
#include "platform/layout.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

// The logo's size in logical pixels, whatever the screen's scale; its outlines are drawn in these units.
constexpr QSize LogoSize(74, 31);
// The dark plate behind the letters, with its corner radius, and the bar under them.
const QColor PlateColour(0x10, 0x10, 0x14);
constexpr qreal PlateRadius = 3;
constexpr QRectF BarRect(4, 25, 66, 2);
const QColor BarColour(0x5a, 0x5a, 0x66);

QPainterPath outlinePath(std::span<const OutlineStep> steps)
{
    // Filled as SVG fills, by the nonzero rule, which the font's outlines are drawn for.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const OutlineStep& step = steps[i];
        if (step.kind == OutlineStep::Move) {
            if (i > 0)
                path.closeSubpath();
            path.moveTo(step.x, step.y);
        } else if (step.kind == OutlineStep::Line) {
            path.lineTo(step.x, step.y);
        } else if (step.kind == OutlineStep::Curve && i + 2 < steps.size()) {
            path.cubicTo(step.x, step.y, steps[i + 1].x, steps[i + 1].y, steps[i + 2].x, steps[i + 2].y);
            i += 2;
        }
    }
    path.closeSubpath();
    return path;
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
    // Outlines rather than a bitmap: the painter fills them at the screen's own resolution.
    painter.scale(width() / qreal(LogoSize.width()), height() / qreal(LogoSize.height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(PlateColour);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(LogoSize)), PlateRadius, PlateRadius);
    for (const OutlinePiece& piece : LogoLetters) {
        painter.setBrush(QColor::fromRgb(piece.rgb));
        painter.drawPath(outlinePath(piece.steps));
    }
    painter.setBrush(BarColour);
    painter.drawRect(BarRect);
    painter.resetTransform();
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
