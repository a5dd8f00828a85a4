#include "app/gameview.h"

#include "app/namewidgets.h"
#include "platform/layout.h"

#include <QPainter>

namespace
{

constexpr int Height = 38;
constexpr int Margin = 6;

} // namespace

GameView::GameView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GameView"));
    setFixedHeight(Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    showName(QString());
}

void GameView::showName(const QString& plainCode)
{
    // No name yet is nothing to show, not the name a server would give it.
    server_ = plainCode.isEmpty() ? ServerName{} : serverName(gameCode(plainCode));
    drawn_ = drawnCharacters(server_.code);
    const QString description = tr("On a server: %1. %2").arg(shownText(), statusText());
    setAccessibleName(description);
    setToolTip(description);
    update();
}

QString GameView::shownText() const
{
    QString text;
    for (const DrawnCharacter& c : drawn_)
        text += c.character;
    return text;
}

QString GameView::statusText() const
{
    QString status = QString::number(server_.sentBytes) + u'/' + QString::number(ServerNameBytes);
    if (!server_.reasons.isEmpty())
        status += QStringLiteral(": ") + server_.reasons.join(QStringLiteral(", "));
    return status;
}

void GameView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The window opens with no name; its large font is loaded only once there is one to draw.
    if (!drawn_.isEmpty()) {
        const QFont nameFont = boldFont(font(), 11);
        painter.setFont(nameFont);
        const QFontMetrics metrics(nameFont);
        int x = Margin;
        const int baseline = Margin + metrics.ascent();
        for (const DrawnCharacter& c : drawn_) {
            painter.setPen(toQColor(gameColour(c.colourIndex)));
            painter.drawText(x, baseline, c.character);
            x += metrics.horizontalAdvance(c.character);
        }
    }
    QFont statusFont = font();
    statusFont.setPointSizeF(7.5);
    painter.setFont(statusFont);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawText(rect().adjusted(Margin, 0, -Margin, -2), Qt::AlignLeft | Qt::AlignBottom,
                     tr("On a server: %1").arg(statusText()));
}
