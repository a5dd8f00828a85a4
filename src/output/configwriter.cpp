#include "output/configwriter.h"

#include "platform/files.h"
#include "platform/messages.h"
#include "settings/gameroot.h"

std::optional<QString> characterRefusedByGame(const QString& code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"' || c == u';' || c == u'\\' || c.unicode() > 0xFF) {
            // A character beyond the 16-bit range is named whole, not by half of its pair.
            const bool pair = c.isHighSurrogate() && i + 1 < code.size() && code[i + 1].isLowSurrogate();
            return code.mid(i, pair ? 2 : 1);
        }
    }
    return std::nullopt;
}

QByteArray nameLine(const QString& code)
{
    return QByteArrayLiteral("\nseta Name \"") + code.toLatin1() + QByteArrayLiteral("\"\r\n");
}

void applyNameCode(const QString& code, const QString& root, MessageBoxes& messages)
{
    if (code.isEmpty()) {
        messages.show(errorMessage(QStringLiteral("Please Enter and add colour to your name!")));
        return;
    }
    if (const auto refused = characterRefusedByGame(code)) {
        messages.show(errorMessage(QStringLiteral("Quake 3 cannot use the character ") + *refused +
                                   QStringLiteral(" in a name. Please remove it and try again.")));
        return;
    }
    const QString path = root + ConfigFileBelowRoot;
    if (!appendToExistingFile(path, nameLine(code))) {
        messages.show(
            {QStringLiteral("There was a problem writing to the file! Please click the CODE button, and "
                            "note down the result so that you can enter it in Quake3. In addition, "
                            "please make sure that you have entered the correct path for QUAKE3.EXE!"),
             QStringLiteral("Error"), MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    messages.show({QStringLiteral("Name code was ") + code +
                       QStringLiteral(". This was written successfully to file ") + path,
                   QStringLiteral("Written to file"), MessageIcon::Information, MessageButtons::Ok,
                   MessageAnswer::Ok});
}
