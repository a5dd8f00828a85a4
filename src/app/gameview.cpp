#include "app/gameview.h"

#include "app/namewidgets.h"
#include "name/codesearch.h"
#include "name/colournames.h"
#include "name/gamerules.h"
#include "platform/layout.h"
#include "platform/processes.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace
{

constexpr int Margin = 6;
// The most the reasons take together, wrapped: leading and repeated spaces, black and a cut, beside a
// list of characters that show as dots.
constexpr int StatusLines = 3;
constexpr qreal NamePoints = 11;
constexpr qreal StatusPoints = 7.5;

QAccessibleInterface* accessibleGameView(const QString& className, QObject* object)
{
    // Read as what it is, one block of text, not as an empty pane.
    if (className == QLatin1String("GameView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

GameView::GameView(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleGameView);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("GameView"));
    // Room for the name and every reason a server has, whatever the font's metrics at this scale.
    setFixedHeight(statusTop() + StatusLines * QFontMetrics(statusFont()).lineSpacing() + Margin / 2);
    setAttribute(Qt::WA_OpaquePaintEvent);
    showName(QString());
}

void GameView::showName(const QString& plainCode)
{
    // No name yet is nothing to show, not the name a server would give it; a name the game will not send
    // leaves the player with the game's name for the nameless.
    unsent_ = characterTheGameWillNotSend(plainCode);
    if (plainCode.isEmpty())
        server_ = ServerName{};
    else if (unsent_)
        server_ = ServerName{QString::fromLatin1(rule_->nameless), 0, {}, false, {}};
    else
        server_ = gameServerName(plainCode, *rule_);
    drawn_ = drawnCharacters(server_.code, *rule_);
    charsetName_ = QImage();
    const QString shown = shownText();
    // Read once as the name, then its colours in words and what a server makes of it.
    setAccessibleName(shown);
    setAccessibleDescription(
        shown.isEmpty() ? statusLine() : drawnColoursInWords(drawn_) + QStringLiteral(". ") + statusLine());
    setToolTip(shown.isEmpty() ? statusLine() : shown + QStringLiteral(". ") + statusLine());
    update();
}

void GameView::setServerRule(const ServerRule& rule)
{
    rule_ = &rule;
}

void GameView::setGameFolders(const QStringList& folders)
{
    if (folders == gameFolders_)
        return;
    gameFolders_ = folders;
    const bool queued = charsetWanted_;
    charsetWanted_ = true;
    if (painted_ && !queued)
        QTimer::singleShot(0, this, &GameView::loadCharset);
}

void GameView::loadCharset()
{
    charsetWanted_ = false;
    const int search = ++search_;
    // A search still running is stopped, and ends within moments.
    searching_ = std::jthread([this, search, folders = gameFolders_](std::stop_token stop) {
        yieldToOtherThreads();
        const FoundCharset found = findGameCharset(gameArchives(folders), stop, &archiveCache_);
        if (!stop.stop_requested())
            QMetaObject::invokeMethod(
                this, [this, search, charset = found.charset] { showCharset(search, charset); },
                Qt::QueuedConnection);
    });
}

void GameView::showCharset(int search, const GameCharset& charset)
{
    if (search != search_)
        return;
    charset_ = charset;
    charsetName_ = QImage();
    update();
}

QString GameView::shownText() const
{
    QString text;
    for (const DrawnCharacter& c : drawn_)
        text += c.character;
    return text;
}

QString GameView::statusLine() const
{
    if (unsent_)
        return QCoreApplication::translate("GameRules", "The game will not send this name: %1").arg(*unsent_);
    const QString sent = localNumber(server_.sentBytes);
    const QString most = localNumber(ServerNameBytes);
    if (server_.reasons.isEmpty())
        return QCoreApplication::translate("GameRules", rule_->onServer).arg(sent, most);
    return QCoreApplication::translate("GameRules", rule_->onServerChanged)
        .arg(sent, most, listedReasons(server_.reasons));
}

QFont GameView::statusFont() const
{
    QFont status = font();
    status.setPointSizeF(StatusPoints);
    return status;
}

QFont GameView::nameFont() const
{
    return boldFont(font(), NamePoints);
}

int GameView::statusTop() const
{
    // Scaled from the status font's height, which is loaded anyway: the name's own font is loaded only
    // once there is a name to draw.
    return Margin + qCeil(QFontMetricsF(statusFont()).height() * NamePoints / StatusPoints) + 1;
}

QRect GameView::statusRect() const
{
    return QRect(Margin, statusTop(), width() - 2 * Margin, height() - statusTop() - Margin / 2);
}

void GameView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The window opens with no name, and its first image waits for nothing that only a name needs: the name's
    // large font is loaded, and the game's charset looked for, only once there is one to draw.
    if (!drawn_.isEmpty() && !charset_.isNull()) {
        paintCharsetName(painter);
    } else if (!drawn_.isEmpty()) {
        painter.setFont(nameFont());
        const QFontMetrics metrics(nameFont());
        int x = Margin;
        const int baseline = Margin + metrics.ascent();
        for (const DrawnCharacter& c : drawn_) {
            painter.setPen(toQColor(gameColour(c.colourIndex)));
            painter.drawText(x, baseline, c.character);
            x += metrics.horizontalAdvance(c.character);
        }
    }
    painter.setFont(statusFont());
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawText(statusRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, statusLine());
    if (!painted_) {
        painted_ = true;
        // After the first frame, not before it.
        if (charsetWanted_)
            QTimer::singleShot(0, this, &GameView::loadCharset);
    }
}

void GameView::paintCharsetName(QPainter& painter)
{
    // Sized and placed in device pixels, so that a whole multiple of the charset's cells stays sharp.
    const qreal ratio = devicePixelRatioF();
    const int left = qRound(Margin * ratio);
    const int top = qRound(Margin * ratio);
    const int row = qFloor((statusTop() - 1) * ratio) - top;
    const int room = qFloor((width() - Margin) * ratio) - left;
    int size = glyphSizeFor(charset_.cellSize(), row);
    size = std::min(size, (room - shadowOffset(size)) / int(drawn_.size()));
    if (charsetName_.isNull() || size != charsetGlyphSize_ || charsetName_.devicePixelRatio() != ratio) {
        charsetName_ = charset_.drawName(drawn_, size);
        charsetName_.setDevicePixelRatio(ratio);
        charsetGlyphSize_ = size;
    }
    const int y = top + std::max(0, (row - int(charsetName_.height())) / 2);
    painter.drawImage(QPointF(left / ratio, y / ratio), charsetName_);
}
