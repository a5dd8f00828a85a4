/*
 * Reads the player's name from the game's configs and turns each way of failing into a message.
 * loadNameFromGame takes the outcome of running the configs from gameStart. It reports endless
 * loops, removed names and oversized, missing or nameless files, then decodes the name into at
 * most the given number of cells. loadedMessage then says what was left out and where the name
 * came from. The text helpers share one title and format numbers for the locale.
 */
#include "output/configreader.h"

#include "name/gamerules.h"

#include "platform/files.h"
#include "platform/messages.h"
#include "settings/gameinstall.h"
#include "settings/gamestart.h"

#include <QCoreApplication>

#include <algorithm>

QString loadNameTitle()
{
    return QCoreApplication::translate("ConfigReader", "Load Name from Game");
}

std::optional<QString> nameInConfig(const QByteArray& config)
{
    const GameStart run = runConfigText(config);
    if (!run.name)
        return std::nullopt;
    // The name is read as Latin-1, one character to a byte.
    return QString::fromLatin1(*run.name);
}

QString manyLeftOutText()
{
    return QCoreApplication::translate("ConfigReader", "more than 10,000 characters were left out.");
}

Message leftOutMessage(const QString& title, qsizetype kept, qsizetype leftOut,
                       const LeftOutCharacters& refused, bool cut)
{
    QStringList sentences;
    // When cut is set, the fixed text takes the place of a count.
    if (leftOut > 0 || cut) {
        //: The end of "Only the first 16 characters fit in the name; …", with a count of its own.
        const QString left = cut ? manyLeftOutText()
                                 : QCoreApplication::translate("ConfigReader", "%Ln more were left out.",
                                                               nullptr, int(leftOut));
        //: %1 is the sentence's second half, which says how many more characters were left out.
        const QString text = QCoreApplication::translate(
            "ConfigReader", "Only the first %n character(s) fit in the name; %1", nullptr, int(kept));
        sentences.append(text.arg(left));
    }
    if (refused.count > 0)
        sentences.append(leftOutSentence(refused));
    return {sentences.join(u' '), title, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
}

std::optional<LoadedName> loadNameFromGame(const GameInstall& install, qsizetype cells,
                                           MessageBoxes& messages)
{
    const auto tell = [&](MessageIcon icon, const QString& text) {
        messages.show({text, loadNameTitle(), icon, MessageButtons::Ok, MessageAnswer::Ok});
        // Each report ends the load with no name.
        return std::nullopt;
    };
    const QString path = install.configPath();
    const GameStart start = gameStart(install);
    // A config loop is reported first, since then no name is ever reached.
    if (start.endless)
        return tell(MessageIcon::Warning, endlessConfigsText(install, *start.endless));
    if (!start.name) {
        // A recorded last change with no name left means that line cleared it.
        if (!start.lastChange.path.isEmpty())
            return tell(
                MessageIcon::Information,
                QCoreApplication::translate(
                    "ConfigReader", "%1, line %2 removes the name, so the game starts as UnnamedPlayer.")
                    .arg(shownConfigName(install, start.lastChange.path),
                         localNumber(start.lastChange.line)));
        // An oversized main config is explained before any attempt to read it.
        if (start.tooLarge.contains(path))
            return tell(MessageIcon::Warning, notRunText(start, path));
        // The file is read only to tell a missing file from an unreadable or nameless one.
        const FileRead file = readConfigFile(path);
        if (file.status == FileRead::Missing)
            return tell(MessageIcon::Warning,
                        QCoreApplication::translate(
                            "ConfigReader",
                            "There is no game config at %1. Start the game once, or choose its "
                            "folder with Browse.")
                            .arg(path));
        if (file.status != FileRead::Read)
            return tell(MessageIcon::Warning,
                        QCoreApplication::translate("ConfigReader", "The game config %1 could not be read.")
                            .arg(path));
        return tell(
            MessageIcon::Information,
            QCoreApplication::translate("ConfigReader", "The game config %1 does not set a name.").arg(path));
    }
    LoadedName loaded{decodeNameCode(QString::fromLatin1(*start.name), cells, install.rule()), {}};
    // A name made only of codes or refused characters decodes to no cells.
    if (loaded.decoded.cells.isEmpty())
        return tell(MessageIcon::Information,
                    QCoreApplication::translate(
                        "ConfigReader", "The name that the game config %1 sets has no characters to show.")
                        .arg(start.lastChange.path));
    // The file and line are named only when the name came from a config other than the main one.
    if (start.lastChange.path != path)
        loaded.source =
            QCoreApplication::translate("ConfigReader", "Loaded from %1, line %2.")
                .arg(shownConfigName(install, start.lastChange.path), localNumber(start.lastChange.line));
    return loaded;
}

std::optional<Message> loadedMessage(const LoadedName& loaded)
{
    const bool leftSomethingOut = loaded.decoded.leftOut > 0 || loaded.decoded.refused.count > 0;
    // With nothing left out and no source to name, there is no message.
    if (!leftSomethingOut && loaded.source.isEmpty())
        return std::nullopt;
    if (!leftSomethingOut)
        return Message{loaded.source, loadNameTitle(), MessageIcon::Information, MessageButtons::Ok,
                       MessageAnswer::Ok};
    Message message = leftOutMessage(loadNameTitle(), loaded.decoded.cells.size(), loaded.decoded.leftOut,
                                     loaded.decoded.refused);
    // The source sentence follows the left-out sentences.
    if (!loaded.source.isEmpty())
        message.text += u' ' + loaded.source;
    return message;
}

QString endlessConfigsText(const GameInstall& install, const ConfigPlace& place)
{
    return QCoreApplication::translate(
               "ConfigReader", "The game's configs never end: %1, line %2 runs them again and again, so "
                               "the game does not get to its name.")
        .arg(shownConfigName(install, place.path), localNumber(place.line));
}

QString tooLargeText(const QString& path)
{
    const auto identity = fileIdentity(path);
    // The size shown is never below the limit, and it is the limit itself when the file's size
    // cannot be read.
    const qint64 size = std::max<qint64>(identity ? identity->size : 0, CommandBufferSize);
    return QCoreApplication::translate(
               "ConfigReader",
               "The game config %1 is %2 bytes. The game runs no config of %3 bytes or more: it starts "
               "without "
               "any of its settings, so it takes no name from this file. Remove old lines from the file "
               "before "
               "the game starts again; otherwise, when it exits, it writes the file anew without any of your "
               "settings.")
        .arg(path, localNumber(size), localNumber(CommandBufferSize));
}

QString notRunText(const GameStart& start, const QString& path)
{
    // Bytes waiting are read at the path's index in tooLarge; value() gives 0 when there is none,
    // which means the file alone is too large.
    const qsizetype i = start.tooLarge.indexOf(path);
    const qsizetype waiting = i < 0 ? 0 : start.waitingBeside.value(i);
    if (waiting == 0)
        return tooLargeText(path);
    const auto identity = fileIdentity(path);
    return QCoreApplication::translate(
               "ConfigReader",
               "The game config %1 is %2 bytes. When the game runs it, %3 bytes of other configs wait in its "
               "command buffer of %4 bytes, so it does not fit and the game runs none of it.")
        .arg(path)
        .arg(identity ? identity->size : 0)
        .arg(waiting)
        .arg(CommandBufferSize);
}
