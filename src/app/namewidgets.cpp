#include "app/namewidgets.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

namespace
{

QColor toQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

Colour fromQColor(const QColor& colour)
{
    return colourFromRgb(colour.red(), colour.green(), colour.blue());
}

const QString SwatchMimeType = QStringLiteral("application/x-glintwork-swatch");

bool takeSwatchDrop(QDropEvent* event)
{
    if (swatchNumber(event->mimeData()) == 0)
        return false;
    event->acceptProposedAction();
    return true;
}

} // namespace

QMimeData* swatchMimeData(int paletteNumber)
{
    auto* mime = new QMimeData;
    mime->setData(SwatchMimeType, QByteArray::number(paletteNumber));
    return mime;
}

int swatchNumber(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(SwatchMimeType))
        return 0;
    bool ok = false;
    const int number = mime->data(SwatchMimeType).toInt(&ok);
    return ok && number >= 1 && number <= 8 ? number : 0;
}

Swatch::Swatch(int paletteNumber, Colour colour, QWidget* parent)
    : QLabel(parent), paletteNumber_(paletteNumber)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    setPalette(palette);
    setCursor(Qt::OpenHandCursor);
}

Colour Swatch::BackColor() const
{
    return fromQColor(palette().color(QPalette::Window));
}

void Swatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(swatchMimeData(paletteNumber_));
    drag->setPixmap(grab());
    drag->exec(Qt::CopyAction);
}

QPalette NameCell::startPalette(QPalette base)
{
    base.setColor(QPalette::Base, Qt::black);
    base.setColor(QPalette::Text, toQColor(UncolouredGrey));
    return base;
}

NameCell::NameCell(bool acceptsText, const QPalette& palette, QWidget* parent)
    : QLineEdit(parent), acceptsText_(acceptsText)
{
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setAcceptDrops(true);
    setPalette(palette);
}

Colour NameCell::colour() const
{
    return fromQColor(palette().color(QPalette::Text));
}

void NameCell::setColour(Colour colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, toQColor(colour));
    setPalette(palette);
}

void NameCell::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takeSwatchDrop(event) && acceptsText_)
        QLineEdit::dragEnterEvent(event);
}

void NameCell::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takeSwatchDrop(event) && acceptsText_)
        QLineEdit::dragMoveEvent(event);
}

void NameCell::dropEvent(QDropEvent* event)
{
    if (takeSwatchDrop(event))
        Q_EMIT swatchDropped(swatchNumber(event->mimeData()));
    else if (acceptsText_)
        QLineEdit::dropEvent(event);
}

DropLogo::DropLogo(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void DropLogo::dragEnterEvent(QDragEnterEvent* event)
{
    takeSwatchDrop(event);
}

void DropLogo::dropEvent(QDropEvent* event)
{
    if (takeSwatchDrop(event))
        Q_EMIT swatchDropped(swatchNumber(event->mimeData()));
}

void DropLogo::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes back here and makes a click.
    event->accept();
}

void DropLogo::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
