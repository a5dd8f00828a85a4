#include "output/codedisplay.h"

#include "platform/clipboard.h"
#include "platform/messages.h"

void showNameCode(const QString& code, MessageBoxes& messages, Clipboard& clipboard)
{
    if (code.isEmpty()) {
        messages.show(errorMessage(
            QStringLiteral("Please make sure that your name is all coloured and you have typed something!")));
        return;
    }
    const QString title = QStringLiteral("Coloured Name Code");
    const auto answer =
        messages.show(question(QStringLiteral("Your name in Config form is ") + code +
                                   QStringLiteral(". Would you like this copied to the Clipboard for you?"),
                               title, MessageAnswer::Yes));
    if (answer != MessageAnswer::Yes)
        return;
    clipboard.setText(code);
    messages.show(
        {QStringLiteral("The name ") + code + QStringLiteral(" was copied successfully to the clipboard."),
         title, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}
