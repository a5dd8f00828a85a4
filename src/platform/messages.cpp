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
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

QString onlyButtonCaption(QString caption)
{
    if (caption.contains(u'&'))
        return caption;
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
    if (message.buttons == MessageButtons::CopyWriteCancel ||
        message.buttons == MessageButtons::YesOnlyCancel) {
        box.setStandardButtons(QMessageBox::NoButton);
        const bool copyOrWrite = message.buttons == MessageButtons::CopyWriteCancel;
        QPushButton* first = copyOrWrite
                                 ? box.addButton(QCoreApplication::translate("MessageBoxes", "&Copy Command"),
                                                 QMessageBox::AcceptRole)
                                 : box.addButton(QMessageBox::Yes);
        QPushButton* second =
            copyOrWrite ? box.addButton(QCoreApplication::translate("MessageBoxes", "&Write Anyway"),
                                        QMessageBox::DestructiveRole)
                        : box.addButton(onlyButtonCaption(message.onlyButton), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        const std::array<std::pair<QPushButton*, MessageAnswer>, 3> answers{
            {{first, copyOrWrite ? MessageAnswer::Copy : MessageAnswer::Yes},
             {second, copyOrWrite ? MessageAnswer::Write : MessageAnswer::Only},
             {cancel, MessageAnswer::Cancel}}};
        for (const auto& [button, answer] : answers) {
            if (answer == message.defaultButton)
                box.setDefaultButton(button);
        }
        box.exec();
        for (const auto& [button, answer] : answers) {
            if (box.clickedButton() == button)
                return answer;
        }
        return MessageAnswer::Cancel;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}
