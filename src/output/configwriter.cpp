#include "output/configwriter.h"

#include "name/characters.h"
#include "name/gamerules.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/processes.h"
#include "settings/gameroot.h"

#include <QCoreApplication>

#include <algorithm>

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

bool isGameClient(const QString& processName)
{
    static const QStringList clients{QStringLiteral("ioquake3"), QStringLiteral("ioquake3.x86_64"),
                                     QStringLiteral("quake3e"), QStringLiteral("quake3e.x64"),
                                     QStringLiteral("quake3.exe")};
    return clients.contains(processName);
}

namespace
{

// Yes when the player still wants the name that servers will change.
bool acceptsServersChange(const QString& code, MessageBoxes& messages)
{
    const ServerName server = serverName(code);
    if (server.reasons.isEmpty())
        return true;
    return messages.show(question(
               QCoreApplication::translate("ConfigWriter",
                                           "Servers will show this name as %1 (%2). Write it anyway?")
                   .arg(server.code, server.reasons.join(QStringLiteral(", "))),
               QCoreApplication::translate("ConfigWriter", "Servers change this name"), MessageAnswer::No)) ==
           MessageAnswer::Yes;
}

// True when Apply should go on and write.
bool writeDespiteRunningGame(const QString& code, const RunningGameCheck& running, MessageBoxes& messages)
{
    if (!running.processes || !running.clipboard)
        return true;
    const QStringList names = running.processes->runningProgramNames();
    if (std::none_of(names.begin(), names.end(), isGameClient))
        return true;
    const QString command = QStringLiteral("/name \"") + code + u'"';
    const MessageAnswer answer = messages.show(
        {QCoreApplication::translate(
             "ConfigWriter",
             "Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write the "
             "file anew, erasing the name line. You can copy the console command %1 to the clipboard instead "
             "and enter it in the game's console.")
             .arg(command),
         QCoreApplication::translate("ConfigWriter", "Quake 3 is running"), MessageIcon::Question,
         MessageButtons::CopyWriteCancel, MessageAnswer::Copy});
    if (answer == MessageAnswer::Copy) {
        running.clipboard->setText(command);
        messages.show(
            {QCoreApplication::translate(
                 "ConfigWriter",
                 "The command %1 was copied to the clipboard. Open the game's console and paste it there.")
                 .arg(command),
             QCoreApplication::translate("CodeDisplay", "Coloured Name Code"), MessageIcon::Information,
             MessageButtons::Ok, MessageAnswer::Ok});
    }
    return answer == MessageAnswer::Write;
}

} // namespace

void applyNameCode(const QString& code, const QString& root, MessageBoxes& messages,
                   const RunningGameCheck& running, const AppendCalls& calls)
{
    if (code.isEmpty()) {
        messages.show(errorMessage(
            QCoreApplication::translate("ConfigWriter", "Please Enter and add colour to your name!")));
        return;
    }
    if (const auto refused = characterRefusedByGame(code)) {
        messages.show(errorMessage(
            QCoreApplication::translate("ConfigWriter",
                                        "Quake 3 cannot use %1 in a name. Please remove it and try again.")
                .arg(describeCharacter(*refused))));
        return;
    }
    if (!acceptsServersChange(code, messages) || !writeDespiteRunningGame(code, running, messages))
        return;
    const QString path = root + ConfigFileBelowRoot;
    const AppendResult result = appendToExistingFile(path, nameLine(code), calls);
    if (result != AppendResult::Written) {
        QString text = QCoreApplication::translate(
            "ConfigWriter",
            "There was a problem writing to the file! Please click the CODE button, and note down the "
            "result so that you can enter it in Quake3. In addition, please make sure that you have "
            "entered the correct path for QUAKE3.EXE!");
        if (result == AppendResult::NotRestored)
            text += QCoreApplication::translate(
                        "ConfigWriter",
                        "\n\nThe file could not be put back as it was and may now end in a partial line: %1")
                        .arg(path);
        messages.show({text, QCoreApplication::translate("MessageBoxes", "Error"), MessageIcon::None,
                       MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    messages.show({QCoreApplication::translate("ConfigWriter",
                                               "Name code was %1. This was written successfully to file %2")
                       .arg(code, path),
                   QCoreApplication::translate("ConfigWriter", "Written to file"), MessageIcon::Information,
                   MessageButtons::Ok, MessageAnswer::Ok});
}
