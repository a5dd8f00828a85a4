#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

enum class MessageIcon { None, Error, Warning, Question, Information };
enum class MessageButtons { Ok, YesNo, CopyWriteCancel, YesOnlyCancel, YesFitNo };
enum class MessageAnswer { Ok, Yes, No, Copy, Write, Cancel, Only, Fit };

// A modal message box, told by what the player sees and which button is the default.
struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultButton = MessageAnswer::Ok;
    // The caption of the middle choice of Yes, Only and Cancel.
    QString onlyButton = {};

    friend bool operator==(const Message&, const Message&) = default;
};

[[nodiscard]] inline Message errorMessage(const QString& text)
{
    return {text, QCoreApplication::translate("MessageBoxes", "Error"), MessageIcon::Error,
            MessageButtons::Ok, MessageAnswer::Ok};
}

[[nodiscard]] inline Message question(const QString& text, const QString& title, MessageAnswer defaultButton)
{
    return {text, title, MessageIcon::Question, MessageButtons::YesNo, defaultButton};
}

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const Message& message) = 0;
    // The window that boxes belong to when no dialog of the program is asking.
    virtual void setMainWindow(QWidget* /*window*/) {}
};

// The caption of the button that writes only the base config, with its access key on the file or folder it
// names, its last word ("Only &baseq3", "Só o &q3config.cfg"), unless the caption has one already.
[[nodiscard]] QString onlyButtonCaption(QString caption);

// Shown over the modal dialog that asks, else over the main window: never over whatever happens to be
// active (after a drag on Wayland nothing is).
class QtMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(const Message& message) override;
    void setMainWindow(QWidget* window) override { mainWindow_ = window; }

private:
    QPointer<QWidget> mainWindow_;
};
