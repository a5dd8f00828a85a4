#include "dialogs/form2.h"

#include "dialogs/projectinfo.h"
#include "platform/accessiblepress.h"
#include "platform/layout.h"
#include "platform/processes.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

void openWebPage(const QString& address, ProcessStarter& starter)
{
    if (!starter.startDetached(QStringLiteral("xdg-open"), {address}))
        starter.openUrl(QUrl(address));
}

namespace
{

class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        // Reached with Tab after OK, and opened with Enter or Space, like a link in a browser. A click
        // leaves the focus where it was, so Enter still presses OK after the mouse opened the link.
        setFocusPolicy(Qt::TabFocus);
    }

    void open() { onClick_(); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            onClick_();
            return;
        default:
            QLabel::keyPressEvent(event);
        }
    }
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        // The style's own focus frame can all but vanish in a dark palette.
        QPainter painter(this);
        const QColor window = palette().color(QPalette::Window);
        painter.setPen(focusColour(palette(), window));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    std::function<void()> onClick_;
};

// A link to assistive technology: its address as its name, and a press action that opens it.
class AccessibleLink final : public PressableAccessible
{
public:
    explicit AccessibleLink(LinkLabel* link)
        : PressableAccessible(link, QAccessible::Link, [link] { link->open(); })
    {
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleLink(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

Form2::Form2(ProcessStarter& starter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("About Quake 3 Glintwork Creator..."));
    setFixedSize(twipsSize(4740, 1770));
    useLayoutFont(this);

    auto* Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(3570, 1260, 975, 375));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    Label1 = new QLabel(tr("Quake 3 Glintwork Creator"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(font(), 12));
    Label1->move(twips(105), twips(105));
    Label1->adjustSize();

    Label3 = new QLabel(QCoreApplication::translate("ProjectInfo", ProjectInfo::CreditLine), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(boldFont(font()));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setGeometry(twipsRect(135, 510, 3330, 195));

    Label3->setWordWrap(true);

    Picture1 = addLogo(this, "Picture1", QPoint(twips(3480), twips(360)));
    addContact(this, "Label6", twipsRect(270, 990, 2685, 405), "Label4", QPoint(twips(825), twips(1185)));

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleLink);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto* Label2 = new LinkLabel(ProjectInfo::HomePage, this,
                                 [&starter] { openWebPage(ProjectInfo::HomePage, starter); });
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont underlined = boldFont(font());
    underlined.setUnderline(true);
    Label2->setFont(underlined);
    QPalette linked = Label2->palette();
    linked.setColor(QPalette::WindowText, linkColour(linked));
    Label2->setPalette(linked);
    Label2->move(twips(255), twips(1410));
    Label2->adjustSize();

    Command1->setFocus();
}

void Form2::showEvent(QShowEvent* event)
{
    // A title longer than the room left of the logo, as a translated one can be, takes two lines, and the
    // credit line moves down by as much.
    if (Label1->geometry().right() >= Picture1->x() && !Label1->wordWrap()) {
        const int titleRoom = Picture1->x() - Label1->x() - Label1->fontMetrics().averageCharWidth();
        const int oneLine = Label1->height();
        Label1->setWordWrap(true);
        Label1->resize(titleRoom, Label1->heightForWidth(titleRoom));
        Label3->move(Label3->x(), Label3->y() + Label1->height() - oneLine);
    }
    // The credit line spans the title's width, whatever width the title takes in the font at hand, but
    // its text stays clear of the logo: centred as far as the room left of the logo lets it, and on two
    // lines where even that room is too narrow.
    const int room = Picture1->x() - Label3->x() - Label3->fontMetrics().averageCharWidth();
    const int text = Label3->fontMetrics().horizontalAdvance(Label3->text());
    const int width = text <= room ? std::min(std::max(Label1->width(), text), 2 * room - text) : room;
    Label3->resize(width, std::max(Label3->height(), Label3->heightForWidth(width)));
    QDialog::showEvent(event);
}

#include "form2.moc"
