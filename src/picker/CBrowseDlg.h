#pragma once

#include "platform/folderpicker.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The desktop's folder dialog (native, or the portal's where the desktop has one), directories only,
// dot-folders included: the game keeps its per-user folder in one (~/.q3a, ~/.config/Quake3).
class CBrowseDlg final : public FolderPicker
{
public:
    void Prompt(const QString& prompt) override { prompt_ = prompt; }
    void ParentHWnd(QWidget* parent) override { parent_ = parent; }
    void setStartFolder(const QString& folder) override { startFolder_ = folder; }
    [[nodiscard]] QString ShowBrowseDlg() override;

private:
    QString prompt_;
    QPointer<QWidget> parent_;
    QString startFolder_;
};

// Makes the desktop's folder picker.
[[nodiscard]] FolderPickerFactory desktopFolderPicker();

// A chosen folder as the picker hands it on: "/" separators and no trailing "/" except for "/" itself.
[[nodiscard]] QString pickedFolderPath(const QString& chosen);
