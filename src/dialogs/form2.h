#pragma once

#include <QDialog>

class ProcessStarter;
class QLabel;

// Opens an address in the player's browser: xdg-open first, the desktop's own opener only when that
// cannot be started. Failures are not reported.
void openWebPage(const QString& address, ProcessStarter& starter);

// The about window: title, credit line, e-mail address and a link to the project's home page.
class Form2 final : public QDialog
{
    Q_OBJECT

public:
    explicit Form2(ProcessStarter& starter, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Picture1;
};
