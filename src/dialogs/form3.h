#pragma once

#include <QDialog>

class QLabel;

// The help window: three topic buttons and the panel that shows the chosen topic.
class Form3 final : public QDialog
{
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);

private:
    QLabel* Helpdisplay;
};
