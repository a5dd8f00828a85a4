#pragma once

#include "name/gamerules.h"

#include <QWidget>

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

    const ServerRule* rule_ = &serverRule(Game::Quake3);
    ServerName server_;
    QList<DrawnCharacter> drawn_;
};
