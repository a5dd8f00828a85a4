#include "output/configwriter.h"

#include "name/characters.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "settings/gameroot.h"

std::optional<QString> characterRefusedByGame(const QString& code)
{
    for (const QString& character : splitCharacters(code, code.size())) {
        // A character beyond the 16-bit range is two units and so outside Latin-1 too.
        const char16_t c = character.front().unicode();
        if (c == u'"' || c == u';' || c == u'\\' || c > 0xFF || isControlCharacter(c))
            return character;
    }
    return std::nullopt;
}

QByteArray nameLine(const QString& code)
{
    return QByteArrayLiteral("\nseta Name \"") + code.toLatin1() + QByteArrayLiteral("\"\r\n");
}

void applyNameCode(const QString& code, const QString& root, MessageBoxes& messages, const AppendCalls& calls)
{
    if (code.isEmpty()) {
        messages.show(errorMessage(QStringLiteral("Please Enter and add colour to your name!")));
        return;
    }
    if (const auto refused = characterRefusedByGame(code)) {
        messages.show(errorMessage(QStringLiteral("Quake 3 cannot use ") + describeCharacter(*refused) +
                                   QStringLiteral(" in a name. Please remove it and try again.")));
        return;
    }
    const QString path = root + ConfigFileBelowRoot;
    const AppendResult result = appendToExistingFile(path, nameLine(code), calls);
    if (result != AppendResult::Written) {
        QString text =
            QStringLiteral("There was a problem writing to the file! Please click the CODE button, and "
                           "note down the result so that you can enter it in Quake3. In addition, "
                           "please make sure that you have entered the correct path for QUAKE3.EXE!");
        if (result == AppendResult::NotRestored)
            text +=
                QStringLiteral("\n\nThe file could not be put back as it was and may now end in a partial "
                               "line: ") +
                path;
        messages.show(
            {text, QStringLiteral("Error"), MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    messages.show({QStringLiteral("Name code was ") + code +
                       QStringLiteral(". This was written successfully to file ") + path,
                   QStringLiteral("Written to file"), MessageIcon::Information, MessageButtons::Ok,
                   MessageAnswer::Ok});
}
