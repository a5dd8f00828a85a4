#include "app/namewidgets.h"

#include "name/characters.h"
#include "name/colournames.h"
#include "platform/accessiblepress.h"
#include "platform/keys.h"
#include "platform/layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include <optional>

namespace
{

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

// Text from another program is copied, never moved: the other program must keep what was dragged.
bool takeTextDrop(QDropEvent* event)
{
    if (!event->mimeData()->hasText() || !(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

// The dropped text; a drop whose text never arrived (or is empty) is refused, so that the program it
// came from is not told it was copied. Nothing when the drop was refused.
std::optional<PastedText> takeDroppedText(QDropEvent* event)
{
    PastedText text = pastedText(event->mimeData());
    if (text.text.isEmpty()) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return std::nullopt;
    }
    return text;
}

// A frame that holds markers lists its other children only.
class FrameWithoutMarkers final : public QAccessibleWidget
{
public:
    explicit FrameWithoutMarkers(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QGroupBox*>(widget())->title();
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] int childCount() const override { return int(children().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index])
                                                 : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    [[nodiscard]] QList<QWidget*> children() const
    {
        QList<QWidget*> list;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !qobject_cast<CellMarker*>(child))
                list.append(child);
        }
        return list;
    }
};

// Reached only through events that name a marker itself (shown, hidden): it says it is not there.
class SilentMarker final : public QAccessibleWidget
{
public:
    explicit SilentMarker(QWidget* marker) : QAccessibleWidget(marker, QAccessible::NoRole) {}

    [[nodiscard]] QString text(QAccessible::Text) const override { return {}; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* accessibleWithoutMarkers(const QString& className, QObject* object)
{
    if (auto* marker = qobject_cast<CellMarker*>(object))
        return new SilentMarker(marker);
    auto* frame = qobject_cast<QGroupBox*>(object);
    if (className == QLatin1String("QGroupBox") && frame &&
        frame->findChild<CellMarker*>(QString(), Qt::FindDirectChildrenOnly))
        return new FrameWithoutMarkers(frame);
    return nullptr;
}

QAccessibleInterface* accessibleLogo(const QString& className, QObject* object)
{
    if (className == QLatin1String("DropLogo") && object && object->isWidgetType()) {
        // A button that opens the about window, as a click does.
        auto* logo = static_cast<DropLogo*>(object);
        return new PressableAccessible(logo, QAccessible::Button, [logo] { Q_EMIT logo->clicked(); });
    }
    return nullptr;
}

// A menu's colour entries answer the digit row's own keys, as Ctrl+digit does: a French layout types "&"
// on the key that carries "1", so the entry's access key "1" alone would need Shift there.
class DigitRowEntries final : public QObject
{
public:
    DigitRowEntries(QMenu* menu, QList<QAction*> entries) : QObject(menu), entries_(std::move(entries))
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const int digit = digitRowKey(*key);
        if (digit < 1 || digit > entries_.size() ||
            (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
            return false;
        entries_[digit - 1]->trigger();
        static_cast<QMenu*>(watched)->close();
        return true;
    }

private:
    QList<QAction*> entries_;
};

} // namespace

void hideMarkersFromAssistiveTechnology()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWithoutMarkers);
        return true;
    }();
    Q_UNUSED(installed);
}

QColor toQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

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

void NameCell::setNameHistoryActions(QAction* undo, QAction* redo)
{
    undo_ = undo;
    redo_ = redo;
}

void NameCell::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takeSwatchDrop(event) && acceptsText_)
        takeTextDrop(event);
}

void NameCell::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takeSwatchDrop(event) && acceptsText_)
        takeTextDrop(event);
}

void NameCell::dropEvent(QDropEvent* event)
{
    if (takeSwatchDrop(event))
        Q_EMIT swatchDropped(swatchNumber(event->mimeData()));
    else if (acceptsText_ && takeTextDrop(event)) {
        if (const auto text = takeDroppedText(event))
            Q_EMIT textPasted(*text);
        else
            Q_EMIT textDropRefused();
    }
}

bool NameCell::isNameHistoryKey(const QKeyEvent* event) const
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* action : {undo_, redo_}) {
        if (action && action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

bool NameCell::event(QEvent* event)
{
    // A line edit claims the undo keys for its own one-character history; the window's undo of the
    // whole name answers them instead.
    if (event->type() == QEvent::ShortcutOverride && isNameHistoryKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void NameCell::setNameColouringActions(QAction* fit, QMenu* patterns)
{
    fit_ = fit;
    patterns_ = patterns;
}

void NameCell::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        return Q_EMIT textPasted(clipboardText());
    // Reached only when the window's action is disabled, or for the platform's other undo keys.
    if (isNameHistoryKey(event)) {
        const bool redo = event->matches(QKeySequence::Redo) ||
                          (redo_ && redo_->shortcuts().contains(QKeySequence(event->keyCombination())));
        if (QAction* action = redo ? redo_ : undo_)
            action->trigger();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
        // The platforms turn the Menu key into a context menu event themselves, but not Shift+F10.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, rect().center(),
                                    mapToGlobal(rect().center()));
        contextMenuEvent(&menuEvent);
        return;
    }
    if (modifiers != Qt::NoModifier)
        return QLineEdit::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
        return Q_EMIT moveRequested(CellMove::Previous);
    case Qt::Key_Right:
        return Q_EMIT moveRequested(CellMove::Next);
    case Qt::Key_Home:
        return Q_EMIT moveRequested(CellMove::First);
    case Qt::Key_End:
        return Q_EMIT moveRequested(CellMove::Last);
    case Qt::Key_Backspace:
        if (text().isEmpty())
            return Q_EMIT backspacePressedWhenEmpty();
        // One character: wherever the cursor stands, Backspace takes it.
        return clear();
    case Qt::Key_Delete:
        return clear();
    default:
        return QLineEdit::keyPressEvent(event);
    }
}

void NameCell::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection on X11, and pastes like any other paste.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        event->accept();
        return Q_EMIT textPasted(clipboardText(QClipboard::Selection));
    }
    QLineEdit::mouseReleaseEvent(event);
}

QMenu* NameCell::createEditMenu()
{
    // The line edit's own menu asks for the clipboard's whole text only to enable Paste, and a paste then
    // reads it again: another program's large text came over twice. Here the formats on offer decide.
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& caption, const QString& icon, QKeySequence::StandardKey key,
                         bool enabled, auto slot) {
        QAction* action = menu->addAction(QIcon::fromTheme(icon), caption, this, slot);
        action->setShortcuts(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(enabled);
        return action;
    };
    const bool normal = echoMode() == QLineEdit::Normal;
    // The name's undo and redo take the place of the cell's own.
    if (undo_)
        menu->addAction(undo_);
    else
        add(QLineEdit::tr("&Undo"), QStringLiteral("edit-undo"), QKeySequence::Undo, isUndoAvailable(),
            &QLineEdit::undo);
    if (redo_)
        menu->addAction(redo_);
    else
        add(QLineEdit::tr("&Redo"), QStringLiteral("edit-redo"), QKeySequence::Redo, isRedoAvailable(),
            &QLineEdit::redo);
    menu->addSeparator();
    add(QLineEdit::tr("Cu&t"), QStringLiteral("edit-cut"), QKeySequence::Cut, normal && hasSelectedText(),
        &QLineEdit::cut);
    add(QLineEdit::tr("&Copy"), QStringLiteral("edit-copy"), QKeySequence::Copy, normal && hasSelectedText(),
        &QLineEdit::copy);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    add(QLineEdit::tr("&Paste"), QStringLiteral("edit-paste"), QKeySequence::Paste,
        offered && offered->hasText(), [this] { Q_EMIT textPasted(clipboardText()); })
        ->setObjectName(QStringLiteral("CellPaste"));
    add(QLineEdit::tr("Delete"), QStringLiteral("edit-delete"), QKeySequence::UnknownKey, hasSelectedText(),
        &QLineEdit::del);
    menu->addSeparator();
    add(QLineEdit::tr("Select All"), QStringLiteral("edit-select-all"), QKeySequence::SelectAll,
        !text().isEmpty() && selectedText() != text(), &QLineEdit::selectAll);
    return menu;
}

void NameCell::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createEditMenu();
    menu->setObjectName(QStringLiteral("CellMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* firstEditAction = menu->actions().value(0);
    QList<QAction*> colours;
    for (int number = 1; number <= PaletteSize; ++number) {
        auto* colour = new QAction(colourMenuText(number), menu);
        // A shortcut rather than a tab in the caption, so that assistive technology reads the entry's
        // name alone and its keys as its keys. The window's own action does the work: here they only show.
        colour->setShortcut(colourKeys(number, false));
        colour->setShortcutContext(Qt::WidgetShortcut);
        colour->setShortcutVisibleInContextMenu(true);
        connect(colour, &QAction::triggered, this, [this, number] { Q_EMIT colourChosen(number); });
        menu->insertAction(firstEditAction, colour);
        colours.append(colour);
    }
    new DigitRowEntries(menu, colours);
    menu->insertSeparator(firstEditAction);
    if (fit_ && patterns_) {
        menu->addSeparator();
        menu->addAction(fit_);
        menu->addMenu(patterns_);
    }
    menu->popup(event->globalPos());
}

void NameCell::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The style's own frame nearly vanishes between a black cell and a dark window.
    QPainter painter(this);
    const QColor inside = palette().color(QPalette::Base);
    if (hasFocus()) {
        // Two pixels wide, so the focus shows as clearly as a character would.
        painter.setPen(QPen(focusColour(palette(), inside), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        return;
    }
    painter.setPen(outlineColour(palette(), inside));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

CellMarker::CellMarker(QWidget* parent) : QLabel(parent)
{
    // Set here, not by QLabel's constructor: the text's accessibility event fixes the accessible
    // interface, and only now is this a CellMarker.
    setText(QStringLiteral("*"));
}

DropLogo::DropLogo(QWidget* parent) : LogoPicture(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleLogo);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAcceptDrops(true);
}

void DropLogo::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takeSwatchDrop(event))
        takeTextDrop(event);
}

void DropLogo::dropEvent(QDropEvent* event)
{
    if (takeSwatchDrop(event))
        Q_EMIT swatchDropped(swatchNumber(event->mimeData()));
    else if (takeTextDrop(event)) {
        if (const auto text = takeDroppedText(event))
            Q_EMIT textDropped(*text);
        else
            Q_EMIT textDropRefused();
    }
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
