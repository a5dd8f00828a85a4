#include "name/characters.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

// Length of the whole character that starts at index; 0 for half of a surrogate pair.
qsizetype characterLength(QStringView text, qsizetype index)
{
    const QChar c = text[index];
    if (c.isHighSurrogate())
        return index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2 : 0;
    return c.isLowSurrogate() ? 0 : 1;
}

char32_t codePoint(QStringView character)
{
    return character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                 : character[0].unicode();
}

QString hexCode(char32_t c)
{
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

} // namespace

bool isControlCharacter(char32_t c)
{
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            ++count;
    }
    return count;
}

QString firstCellCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = characterLength(text, i);
        if (length == 0)
            continue;
        const QStringView character = text.mid(i, length);
        if (!isControlCharacter(codePoint(character)))
            return character.toString();
        i += length - 1;
    }
    return {};
}

QString cellTextAfterEdit(QStringView before, QStringView after)
{
    if (after.size() < before.size())
        return firstCellCharacter(after);
    // What the edit brought in lies between the parts that before and after share at either end,
    // taken at whole characters so that a pair is never split.
    qsizetype head = 0;
    while (head < before.size() && before[head] == after[head])
        ++head;
    if (head > 0 && after[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < before.size() - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate())
        --tail;
    const QString brought = firstCellCharacter(after.mid(head, after.size() - head - tail));
    return brought.isEmpty() ? firstCellCharacter(before) : brought;
}

QStringList splitCharacters(QStringView text, qsizetype limit)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size() && characters.size() < limit;) {
        const qsizetype length = std::max<qsizetype>(characterLength(text, i), 1);
        characters.append(text.mid(i, length).toString());
        i += length;
    }
    return characters;
}

QString describeCharacter(QStringView character)
{
    const char32_t c = codePoint(character);
    const QString code = QStringLiteral(" (") + hexCode(c) + u')';
    switch (c) {
    case 0x0A:
        return QCoreApplication::translate("Characters", "a line break") + code;
    case 0x0D:
        return QCoreApplication::translate("Characters", "a carriage return") + code;
    case 0x09:
        return QCoreApplication::translate("Characters", "a tab") + code;
    case 0x00:
        return QCoreApplication::translate("Characters", "a null character") + code;
    case 0x2028:
        return QCoreApplication::translate("Characters", "a line separator") + code;
    case 0x2029:
        return QCoreApplication::translate("Characters", "a paragraph separator") + code;
    default:
        break;
    }
    if (isControlCharacter(c))
        return QCoreApplication::translate("Characters", "an invisible control character") + code;
    if (QChar::isSurrogate(c))
        return QCoreApplication::translate("Characters", "half of a character") + code;
    return QCoreApplication::translate("Characters", "the character %1").arg(character.toString());
}
