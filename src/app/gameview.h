#pragma once

#include "name/gamerules.h"
#include "settings/gamecharset.h"

#include <QWidget>

#include <thread>

// The name as a server will show it, drawn in the game's colours on black, with the bytes it takes and
// why a server changes it. It only paints what the game's rules return.
class GameView final : public QWidget
{
    Q_OBJECT

public:
    explicit GameView(QWidget* parent);

    // The plain code the cells stand for; the view shows the code that Code and Apply would use.
    void showName(const QString& plainCode);
    // The rule of the game's server that the view follows; Quake 3's until told.
    void setServerRule(const ServerRule& rule);
    // The game folders whose charset the view draws the name in. They are searched only after the view
    // has been drawn once, and off the window's thread, so that neither start-up nor typing ever waits on
    // the game's archives; without a charset the name is drawn in the desktop's font.
    void setGameFolders(const QStringList& folders);
    [[nodiscard]] bool drawsInGameCharset() const { return !charset_.isNull(); }
    [[nodiscard]] QString shownText() const;
    // The line under the name, as drawn: the bytes a server keeps and why it changes the name, one
    // sentence; it wraps within the view's width.
    [[nodiscard]] QString statusLine() const;
    [[nodiscard]] QFont nameFont() const;
    [[nodiscard]] QFont statusFont() const;
    [[nodiscard]] QRect statusRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int statusTop() const;
    void loadCharset();
    void showCharset(int search, const GameCharset& charset);
    void paintCharsetName(QPainter& painter);

    const ServerRule* rule_ = &serverRule(Game::Quake3);
    ServerName server_;
    // The character for which the game will not send the name, if any.
    std::optional<QString> unsent_;
    QList<DrawnCharacter> drawn_;
    QStringList gameFolders_;
    bool painted_ = false;
    bool charsetWanted_ = false;
    GameCharset charset_;
    CharsetArchiveCache archiveCache_;
    int search_ = 0; // only the latest search's charset is shown
    // Last, so that it is stopped and joined before anything it uses goes.
    std::jthread searching_;
    // The name drawn in the charset, kept until the name, the charset or the scale changes.
    QImage charsetName_;
    int charsetGlyphSize_ = 0;
};
