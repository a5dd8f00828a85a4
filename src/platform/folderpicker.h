#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// A modal folder picker: the chosen folder's path, or "" when the player cancels.
class FolderPicker
{
public:
    virtual ~FolderPicker() = default;
    virtual void Prompt(const QString& prompt) = 0;
    virtual void ParentHWnd(QWidget* parent) = 0;
    // Where the picker opens; a folder that does not exist opens at its nearest existing parent.
    virtual void setStartFolder(const QString& folder) = 0;
    [[nodiscard]] virtual QString ShowBrowseDlg() = 0;
};

using FolderPickerFactory = std::function<std::unique_ptr<FolderPicker>()>;
