#pragma once

#include "platform/folderpicker.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The desktop's folder dialog (native, or the portal's where the desktop has one), directories only.
class CBrowseDlg final : public FolderPicker
{
public:
    void Prompt(const QString& prompt) override { prompt_ = prompt; }
    void ParentHWnd(QWidget* parent) override { parent_ = parent; }
    [[nodiscard]] QString ShowBrowseDlg() override;

private:
    QString prompt_;
    QPointer<QWidget> parent_;
};

// A chosen folder as the picker hands it on: "/" separators and no trailing "/" except for "/" itself.
[[nodiscard]] QString pickedFolderPath(const QString& chosen);
