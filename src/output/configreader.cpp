#include "output/configreader.h"

#include "platform/files.h"
#include "platform/messages.h"

#include <QByteArrayList>
#include <QCoreApplication>

namespace
{

// The engine compares signed chars with the space, so every byte above 127 separates words as a space
// does outside quotes.
bool separatesWords(char c)
{
    return c <= ' ';
}

bool startsAt(const QByteArray& text, qsizetype i, const char (&pair)[3])
{
    return i + 1 < text.size() && text[i] == pair[0] && text[i + 1] == pair[1];
}

// One command into its words. A quoted word runs to the next quote or the end; a plain word stops at a
// quote or a comment; "//" ends the command and "/*" skips to "*/".
QByteArrayList commandWords(const QByteArray& command)
{
    QByteArrayList words;
    qsizetype i = 0;
    while (true) {
        while (i < command.size() && separatesWords(command[i]))
            ++i;
        if (i == command.size() || startsAt(command, i, "//"))
            return words;
        if (startsAt(command, i, "/*")) {
            const qsizetype end = command.indexOf("*/", i + 2);
            if (end < 0)
                return words;
            i = end + 2;
            continue;
        }
        if (command[i] == '"') {
            const qsizetype end = command.indexOf('"', i + 1);
            words.append(command.mid(i + 1, (end < 0 ? command.size() : end) - i - 1));
            if (end < 0)
                return words;
            i = end + 1;
            continue;
        }
        const qsizetype start = i;
        while (i < command.size() && !separatesWords(command[i]) && command[i] != '"' &&
               !startsAt(command, i, "//") && !startsAt(command, i, "/*"))
            ++i;
        words.append(command.mid(start, i - start));
    }
}

// The file as the engine's command buffer cuts it: a command ends at a line break and, outside quotes
// and comments, at ";"; the end of a "/*" comment ends one too, and a line break inside it does not.
// Quotes are counted inside comments as well, as the engine counts them.
QByteArrayList commands(const QByteArray& text)
{
    QByteArrayList found;
    qsizetype start = 0;
    bool quoted = false;
    bool lineComment = false;
    bool blockComment = false;
    const auto cut = [&](qsizetype end, qsizetype next) {
        found.append(text.mid(start, end - start));
        start = next;
        quoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        const bool inComment = lineComment || blockComment;
        if (!quoted && !inComment && startsAt(text, i, "//")) {
            lineComment = true;
        } else if (!quoted && !inComment && startsAt(text, i, "/*")) {
            blockComment = true;
        } else if (!quoted && blockComment && startsAt(text, i, "*/")) {
            blockComment = false;
            cut(i + 2, i + 2);
            ++i;
        } else if (!quoted && !inComment && c == ';') {
            cut(i, i + 1);
        } else if (!blockComment && (c == '\n' || c == '\r')) {
            lineComment = false;
            cut(i, i + 1);
        }
    }
    found.append(text.mid(start));
    return found;
}

bool isSetCommand(const QByteArray& word)
{
    for (const char* set : {"set", "seta", "sets", "setu"}) {
        if (word.compare(set, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString loadNameTitle()
{
    return QCoreApplication::translate("ConfigReader", "Load Name from Game");
}

std::optional<QString> nameInConfig(const QByteArray& config)
{
    // The engine reads the file as a C string: nothing after a NUL counts.
    const QByteArray text = config.left(qsizetype(qstrnlen(config.constData(), size_t(config.size()))));
    std::optional<QString> name;
    for (const QByteArray& command : commands(text)) {
        const QByteArrayList words = commandWords(command);
        // With only the cvar's name the command shows the value and sets nothing.
        if (words.size() >= 3 && isSetCommand(words[0]) && words[1].compare("name", Qt::CaseInsensitive) == 0)
            name = QString::fromLatin1(words.mid(2).join(' '));
    }
    return name;
}

Message leftOutMessage(const QString& title, qsizetype kept, qsizetype leftOut,
                       const LeftOutCharacters& refused)
{
    QStringList sentences;
    if (leftOut > 0) {
        const QString fitted =
            kept == 1
                ? QCoreApplication::translate("ConfigReader", "Only the first character fits in the name;")
                : QCoreApplication::translate("ConfigReader", "Only the first %1 characters fit in the name;")
                      .arg(kept);
        const QString left =
            leftOut == 1 ? QCoreApplication::translate("ConfigReader", "1 more was left out.")
                         : QCoreApplication::translate("ConfigReader", "%1 more were left out.").arg(leftOut);
        sentences.append(fitted + u' ' + left);
    }
    if (refused.count > 0)
        sentences.append(leftOutSentence(refused));
    return {sentences.join(u' '), title, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
}

std::optional<DecodedCode> loadNameFromConfig(const QString& path, qsizetype cells, MessageBoxes& messages)
{
    const auto tell = [&](MessageIcon icon, const QString& text) {
        messages.show({text, loadNameTitle(), icon, MessageButtons::Ok, MessageAnswer::Ok});
        return std::nullopt;
    };
    const FileRead file = readRegularFile(path);
    if (file.status == FileRead::Missing)
        return tell(MessageIcon::Warning,
                    QCoreApplication::translate(
                        "ConfigReader", "There is no game config at %1. Start the game once, or choose its "
                                        "folder with Browse.")
                        .arg(path));
    if (file.status != FileRead::Read)
        return tell(
            MessageIcon::Warning,
            QCoreApplication::translate("ConfigReader", "The game config %1 could not be read.").arg(path));
    const std::optional<QString> name = nameInConfig(file.bytes);
    if (!name)
        return tell(
            MessageIcon::Information,
            QCoreApplication::translate("ConfigReader", "The game config %1 does not set a name.").arg(path));
    DecodedCode decoded = decodeNameCode(*name, cells);
    if (decoded.cells.isEmpty())
        return tell(MessageIcon::Information,
                    QCoreApplication::translate(
                        "ConfigReader", "The name that the game config %1 sets has no characters to show.")
                        .arg(path));
    return decoded;
}
