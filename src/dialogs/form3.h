#pragma once

#include <QDialog>

class QLabel;

// The text with a no-break space inside the game's name ("Quake 3"), so that no line break splits it.
[[nodiscard]] QString withGameNameWhole(QString text);

// The help window: three topic buttons and the panel that shows the chosen topic.
class Form3 final : public QDialog
{
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);

private:
    QLabel* Helpdisplay;
};
