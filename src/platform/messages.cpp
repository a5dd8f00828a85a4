/*
 * Turns a Message into a modal QMessageBox and maps the button pressed back to a MessageAnswer. Ok
 * and YesNo boxes use Qt's standard buttons and read the answer from exec's result. The
 * three-choice sets replace those with buttons of their own, each paired with its answer, and look
 * up whichever was clicked. qtIcon and qtButton translate the enums, and onlyButtonCaption puts an
 * access key on the caption's last word.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace
{

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    // MessageIcon::None leaves the switch and gets no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Ok:
    case MessageAnswer::Copy:
    case MessageAnswer::Write:
    case MessageAnswer::Cancel:
    case MessageAnswer::Only:
    case MessageAnswer::Fit:
        break;
    }
    // Every answer but Yes and No maps to Ok; only Ok and YesNo boxes keep this default, since
    // three-choice boxes set theirs again from the buttons they add.
    return QMessageBox::Ok;
}

} // namespace

QString onlyButtonCaption(QString caption)
{
    if (caption.contains(u'&'))
        return caption;
    // Without a space lastIndexOf gives -1, so the key goes first: "Only baseq3" becomes "Only
    // &baseq3", "baseq3" becomes "&baseq3".
    return caption.insert(caption.lastIndexOf(u' ') + 1, u'&');
}

MessageAnswer QtMessageBoxes::show(const Message& message)
{
    const auto buttons = message.buttons == MessageButtons::YesNo
                             ? QMessageBox::Yes | QMessageBox::No
                             : QMessageBox::StandardButtons(QMessageBox::Ok);
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox box(qtIcon(message.icon), message.title, message.text, buttons,
                    modal ? modal : mainWindow_.data());
    box.setDefaultButton(qtButton(message.defaultButton));
    // The player's own name is part of some texts; it must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    // The standard buttons given to the constructor are removed, so only the three added below are
    // shown.
    if (message.buttons != MessageButtons::Ok && message.buttons != MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::NoButton);
        std::array<std::pair<QPushButton*, MessageAnswer>, 3> answers{};
        switch (message.buttons) {
        case MessageButtons::CopyWriteCancel:
            answers = {{{box.addButton(QCoreApplication::translate("MessageBoxes", "&Copy Command"),
                                       QMessageBox::AcceptRole),
                         MessageAnswer::Copy},
                        {box.addButton(QCoreApplication::translate("MessageBoxes", "&Write Anyway"),
                                       QMessageBox::DestructiveRole),
                         MessageAnswer::Write},
                        {box.addButton(QMessageBox::Cancel), MessageAnswer::Cancel}}};
            break;
        case MessageButtons::YesOnlyCancel:
            answers = {{{box.addButton(QMessageBox::Yes), MessageAnswer::Yes},
                        {box.addButton(onlyButtonCaption(message.onlyButton), QMessageBox::AcceptRole),
                         MessageAnswer::Only},
                        {box.addButton(QMessageBox::Cancel), MessageAnswer::Cancel}}};
            break;
        // YesFitNo, the one set left.
        default:
            answers = {
                {{box.addButton(QMessageBox::Yes), MessageAnswer::Yes},
                 {box.addButton(QCoreApplication::translate("MessageBoxes", "&Fit"), QMessageBox::AcceptRole),
                  MessageAnswer::Fit},
                 {box.addButton(QMessageBox::No), MessageAnswer::No}}};
            break;
        }
        // The default is chosen by answer once the buttons exist; a defaultButton that none of the
        // three carries leaves the box without a default of its own.
        for (const auto& [button, answer] : answers) {
            if (answer == message.defaultButton)
                box.setDefaultButton(button);
        }
        box.exec();
        for (const auto& [button, answer] : answers) {
            if (box.clickedButton() == button)
                return answer;
        }
        // Escape or the close box: the last choice, which changes nothing.
        return answers.back().second;
    }
    // For Ok and YesNo boxes exec returns the standard button pressed; anything but Yes or No
    // counts as Ok.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}
