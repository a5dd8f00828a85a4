#include "name/characters.h"

#include "name/gamerules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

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

// The names of the format characters that a name is most likely to meet.
constexpr std::array<std::pair<char32_t, const char*>, 13> FormatCharacterNames{{
    {0x00AD, QT_TRANSLATE_NOOP("Characters", "a soft hyphen")},
    {0x200B, QT_TRANSLATE_NOOP("Characters", "a zero width space")},
    {0x200C, QT_TRANSLATE_NOOP("Characters", "a zero width non-joiner")},
    {0x200D, QT_TRANSLATE_NOOP("Characters", "a zero width joiner")},
    {0x200E, QT_TRANSLATE_NOOP("Characters", "a left-to-right mark")},
    {0x200F, QT_TRANSLATE_NOOP("Characters", "a right-to-left mark")},
    {0x202A, QT_TRANSLATE_NOOP("Characters", "a left-to-right embedding")},
    {0x202B, QT_TRANSLATE_NOOP("Characters", "a right-to-left embedding")},
    {0x202C, QT_TRANSLATE_NOOP("Characters", "a pop directional formatting")},
    {0x202D, QT_TRANSLATE_NOOP("Characters", "a left-to-right override")},
    {0x202E, QT_TRANSLATE_NOOP("Characters", "a right-to-left override")},
    {0x2060, QT_TRANSLATE_NOOP("Characters", "a word joiner")},
    {0xFEFF, QT_TRANSLATE_NOOP("Characters", "a byte order mark")},
}};

} // namespace

bool isControlCharacter(char32_t c)
{
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool isFormatCharacter(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format;
}

bool mayStandInACell(char32_t c)
{
    // A variation selector (an emoji's U+FE0F) only says how the character before it is drawn: alone in
    // a cell it shows nothing.
    const bool variationSelector = (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
    return !isControlCharacter(c) && !isFormatCharacter(c) && !variationSelector;
}

QList<char32_t> toCodePoints(QStringView text)
{
    QList<char32_t> points;
    points.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (characterLength(text, i) == 2) {
            points.append(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            points.append(text[i].unicode());
        }
    }
    return points;
}

QString fromCodePoints(const QList<char32_t>& points)
{
    QString text;
    text.reserve(points.size());
    for (const char32_t c : points) {
        if (QChar::requiresSurrogates(c))
            text.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
        else
            text.append(QChar(char16_t(c)));
    }
    return text;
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
        if (mayStandInACell(codePoint(character)))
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

namespace
{

// The few invisible characters that have a name of their own.
const char* ownName(char32_t c)
{
    switch (c) {
    case 0x0A:
        return QT_TRANSLATE_NOOP("Characters", "a line break");
    case 0x0D:
        return QT_TRANSLATE_NOOP("Characters", "a carriage return");
    case 0x09:
        return QT_TRANSLATE_NOOP("Characters", "a tab");
    case 0x00:
        return QT_TRANSLATE_NOOP("Characters", "a null character");
    case 0x2028:
        return QT_TRANSLATE_NOOP("Characters", "a line separator");
    case 0x2029:
        return QT_TRANSLATE_NOOP("Characters", "a paragraph separator");
    default:
        break;
    }
    const auto named = std::find_if(FormatCharacterNames.begin(), FormatCharacterNames.end(),
                                    [c](const auto& entry) { return entry.first == c; });
    return named != FormatCharacterNames.end() ? named->second : nullptr;
}

// One code point for all the characters that share a name, so that the kinds a text holds stay few
// however many different characters it holds.
char32_t kindOf(char32_t c)
{
    if (ownName(c))
        return c;
    if (isControlCharacter(c))
        return 0x01;
    if (isFormatCharacter(c))
        return 0xE0001;
    return QChar::isSurrogate(c) ? 0xD800 : c;
}

// The name of a character that the player cannot see, without its number; "" for one they can.
QString invisibleCharacterName(char32_t c)
{
    if (const char* name = ownName(c))
        return QCoreApplication::translate("Characters", name);
    if (isControlCharacter(c))
        return QCoreApplication::translate("Characters", "an invisible control character");
    if (isFormatCharacter(c))
        return QCoreApplication::translate("Characters", "an invisible format character");
    if (QChar::isSurrogate(c))
        return QCoreApplication::translate("Characters", "half of a character");
    return {};
}

} // namespace

QString describeCharacter(QStringView character)
{
    const char32_t c = codePoint(character);
    const QString name = invisibleCharacterName(c);
    if (!name.isEmpty())
        return name + QStringLiteral(" (") + hexCode(c) + u')';
    return QCoreApplication::translate("Characters", "the character %1").arg(character.toString());
}

QString composedForCells(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

void LeftOutCharacters::add(char32_t c)
{
    ++count;
    if (const char32_t kind = kindOf(c); !kinds.contains(kind))
        kinds.append(kind);
}

QString leftOutSentence(const LeftOutCharacters& leftOut)
{
    if (leftOut.count == 0)
        return {};
    QStringList names;
    for (const char32_t kind : leftOut.kinds)
        names.append(invisibleCharacterName(kind));
    //: %1 lists the kinds of characters left out ("a tab and a line break").
    return QCoreApplication::translate("Characters",
                                       "%n character(s) the game cannot show were left out: %1.", nullptr,
                                       int(leftOut.count))
        .arg(listed(names));
}
