#include "app/namewidgets.h"

#include "name/characters.h"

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

CellValidator::CellValidator(QLineEdit* cell) : QValidator(cell), committed_(cell->text())
{
    connect(cell, &QLineEdit::textChanged, this, [this](const QString& text) { committed_ = text; });
}

QValidator::State CellValidator::validate(QString& input, int& position) const
{
    input = cellTextAfterEdit(committed_, input);
    position = int(input.size());
    return Acceptable;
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
    // No maximum length: it counts UTF-16 units and would keep half of a pair, and a full cell would
    // drop the key that should replace its character. The validator keeps one character instead.
    setValidator(new CellValidator(this));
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

namespace
{

// Text from another program is copied, never moved: the other program must keep what was dragged.
void copyForeignText(QWidget* cell, QDropEvent* event)
{
    if (event->isAccepted() && event->source() != cell && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

} // namespace

void NameCell::dragEnterEvent(QDragEnterEvent* event)
{
    if (takeSwatchDrop(event) || !acceptsText_)
        return;
    QLineEdit::dragEnterEvent(event);
    copyForeignText(this, event);
}

void NameCell::dragMoveEvent(QDragMoveEvent* event)
{
    if (takeSwatchDrop(event) || !acceptsText_)
        return;
    QLineEdit::dragMoveEvent(event);
    copyForeignText(this, event);
}

void NameCell::dropEvent(QDropEvent* event)
{
    if (takeSwatchDrop(event)) {
        Q_EMIT swatchDropped(swatchNumber(event->mimeData()));
    } else if (acceptsText_) {
        QLineEdit::dropEvent(event);
        copyForeignText(this, event);
    }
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
