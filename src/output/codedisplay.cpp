/*
 * Shows the name code to the player and offers to copy it. An empty code gets an error and nothing
 * more. Otherwise the player is asked a question that defaults to Yes, and only on Yes is the
 * clipboard set and a confirmation shown.
 */
#include "output/codedisplay.h"

#include "platform/clipboard.h"
#include "platform/messages.h"

#include <QCoreApplication>

void showNameCode(const QString& code, MessageBoxes& messages, Clipboard& clipboard)
{
    if (code.isEmpty()) {
        messages.show(errorMessage(QCoreApplication::translate(
            "CodeDisplay", "Please make sure that your name is all coloured and you have typed something!")));
        return;
    }
    const QString title = QCoreApplication::translate("CodeDisplay", "Coloured Name Code");
    const auto answer = messages.show(question(
        QCoreApplication::translate("CodeDisplay",
                                    "Your name in Config form is %1. Would you like this copied to the "
                                    "Clipboard for you?")
            .arg(code),
        title, MessageAnswer::Yes));
    // Any answer but Yes leaves the clipboard untouched.
    if (answer != MessageAnswer::Yes)
        return;
    clipboard.setText(code);
    messages.show(
        {QCoreApplication::translate("CodeDisplay", "The name %1 was copied successfully to the clipboard.")
             .arg(code),
         title, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}
