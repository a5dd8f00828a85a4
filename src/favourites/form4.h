#pragma once

#include <QDialog>

class MessageBoxes;
class QListWidget;
class QPushButton;
class SettingsStore;

// Lists the five favourite slots and empties the one the player deletes.
class Form4 final : public QDialog
{
    Q_OBJECT

public:
    Form4(SettingsStore& store, MessageBoxes& messages, QWidget* parent = nullptr);

private:
    void deleteSelected();

    SettingsStore& store_;
    MessageBoxes& messages_;
    QListWidget* List1;
    QPushButton* Delbtn;
};
