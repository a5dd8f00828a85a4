#pragma once

#include <QIcon>
#include <QLabel>

// The program's logo, drawn from outlines compiled into the program at whatever resolution the painter has,
// so it stays sharp at every scale. Where its dark plate would blend into the window, an outline from the
// palette sets it off.
class LogoPicture : public QLabel
{
    Q_OBJECT

public:
    explicit LogoPicture(QWidget* parent);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The window icon: every size of the desktop's icon set.
[[nodiscard]] QIcon programIcon();
