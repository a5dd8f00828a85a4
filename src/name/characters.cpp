#include "name/characters.h"

#include "name/gamerules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>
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

// A kind of character by name: one of it, and a count of it.
struct KindName {
    const char* one;
    const char* many;
};

// The names of the format characters that a name is most likely to meet.
constexpr std::array<std::pair<char32_t, KindName>, 13> FormatCharacterNames{{
    {0x00AD,
     {QT_TRANSLATE_NOOP("Characters", "a soft hyphen"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln soft hyphen(s)")}},
    {0x200B,
     {QT_TRANSLATE_NOOP("Characters", "a zero width space"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln zero width space(s)")}},
    {0x200C,
     {QT_TRANSLATE_NOOP("Characters", "a zero width non-joiner"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln zero width non-joiner(s)")}},
    {0x200D,
     {QT_TRANSLATE_NOOP("Characters", "a zero width joiner"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln zero width joiner(s)")}},
    {0x200E,
     {QT_TRANSLATE_NOOP("Characters", "a left-to-right mark"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln left-to-right mark(s)")}},
    {0x200F,
     {QT_TRANSLATE_NOOP("Characters", "a right-to-left mark"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln right-to-left mark(s)")}},
    {0x202A,
     {QT_TRANSLATE_NOOP("Characters", "a left-to-right embedding"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln left-to-right embedding(s)")}},
    {0x202B,
     {QT_TRANSLATE_NOOP("Characters", "a right-to-left embedding"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln right-to-left embedding(s)")}},
    {0x202C,
     {QT_TRANSLATE_NOOP("Characters", "a pop directional formatting"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln pop directional formatting(s)")}},
    {0x202D,
     {QT_TRANSLATE_NOOP("Characters", "a left-to-right override"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln left-to-right override(s)")}},
    {0x202E,
     {QT_TRANSLATE_NOOP("Characters", "a right-to-left override"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln right-to-left override(s)")}},
    {0x2060,
     {QT_TRANSLATE_NOOP("Characters", "a word joiner"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln word joiner(s)")}},
    {0xFEFF,
     {QT_TRANSLATE_NOOP("Characters", "a byte order mark"),
      QT_TRANSLATE_N_NOOP("Characters", "%Ln byte order mark(s)")}},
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
std::optional<KindName> ownName(char32_t c)
{
    switch (c) {
    case 0x0A:
        return KindName{QT_TRANSLATE_NOOP("Characters", "a line break"),
                        QT_TRANSLATE_N_NOOP("Characters", "%Ln line break(s)")};
    case 0x0D:
        return KindName{QT_TRANSLATE_NOOP("Characters", "a carriage return"),
                        QT_TRANSLATE_N_NOOP("Characters", "%Ln carriage return(s)")};
    case 0x09:
        return KindName{QT_TRANSLATE_NOOP("Characters", "a tab"),
                        QT_TRANSLATE_N_NOOP("Characters", "%Ln tab(s)")};
    case 0x00:
        return KindName{QT_TRANSLATE_NOOP("Characters", "a null character"),
                        QT_TRANSLATE_N_NOOP("Characters", "%Ln null character(s)")};
    case 0x2028:
        return KindName{QT_TRANSLATE_NOOP("Characters", "a line separator"),
                        QT_TRANSLATE_N_NOOP("Characters", "%Ln line separator(s)")};
    case 0x2029:
        return KindName{QT_TRANSLATE_NOOP("Characters", "a paragraph separator"),
                        QT_TRANSLATE_N_NOOP("Characters", "%Ln paragraph separator(s)")};
    default:
        break;
    }
    const auto named = std::find_if(FormatCharacterNames.begin(), FormatCharacterNames.end(),
                                    [c](const auto& entry) { return entry.first == c; });
    return named != FormatCharacterNames.end() ? std::optional<KindName>(named->second) : std::nullopt;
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

// The name of a kind of character that the player cannot see, without its number; "" for one they can.
KindName kindName(char32_t c)
{
    if (const auto name = ownName(c))
        return *name;
    if (isControlCharacter(c))
        return {QT_TRANSLATE_NOOP("Characters", "an invisible control character"),
                QT_TRANSLATE_N_NOOP("Characters", "%Ln invisible control character(s)")};
    if (isFormatCharacter(c))
        return {QT_TRANSLATE_NOOP("Characters", "an invisible format character"),
                QT_TRANSLATE_N_NOOP("Characters", "%Ln invisible format character(s)")};
    if (QChar::isSurrogate(c))
        return {QT_TRANSLATE_NOOP("Characters", "half of a character"),
                QT_TRANSLATE_N_NOOP("Characters", "%Ln half/halves of characters")};
    return {nullptr, nullptr};
}

// "a tab" for one of a kind, "3 tabs" for more.
QString invisibleCharacterName(char32_t c, qsizetype count = 1)
{
    const KindName name = kindName(c);
    if (!name.one)
        return {};
    return count == 1 ? QCoreApplication::translate("Characters", name.one)
                      : QCoreApplication::translate("Characters", name.many, nullptr, int(count));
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

namespace
{

void appendDecomposed(QList<char32_t>& points, char32_t c, int depth = 0)
{
    if (depth > 4 || QChar::decompositionTag(c) != QChar::Canonical) {
        points.append(c);
        return;
    }
    for (const char32_t part : toCodePoints(QChar::decomposition(c)))
        appendDecomposed(points, part, depth + 1);
}

} // namespace

QString composedForCells(const QString& text)
{
    // Qt puts combining marks in order by swapping neighbours, which takes the square of a run's length
    // (a second for a line of marks), and a long run of marks is easily pasted. Decomposed and put in
    // order here first, the text means the same and Qt's own pass finds nothing to swap.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    QList<char32_t> points;
    points.reserve(text.size());
    for (const char32_t c : toCodePoints(text))
        appendDecomposed(points, c);
    const auto markClass = [](char32_t c) { return QChar::combiningClass(c); };
    for (auto run = points.begin(); run != points.end();) {
        run = std::find_if(run, points.end(), markClass);
        const auto end = std::find_if_not(run, points.end(), markClass);
        std::stable_sort(run, end, [&](char32_t a, char32_t b) { return markClass(a) < markClass(b); });
        run = end;
    }
    return fromCodePoints(points).normalized(QString::NormalizationForm_C);
}

void LeftOutCharacters::add(char32_t c)
{
    ++count;
    const char32_t kind = kindOf(c);
    const qsizetype index = kinds.indexOf(kind);
    if (index >= 0) {
        ++kindCounts[index];
        return;
    }
    kinds.append(kind);
    kindCounts.append(1);
}

QString leftOutSentence(const LeftOutCharacters& leftOut)
{
    if (leftOut.count == 0)
        return {};
    QStringList names;
    for (qsizetype i = 0; i < leftOut.kinds.size(); ++i)
        names.append(invisibleCharacterName(leftOut.kinds[i], leftOut.kindCounts[i]));
    //: %1 lists the kinds of characters left out, each with its count ("2 tabs and a line break").
    return QCoreApplication::translate("Characters",
                                       "%Ln character(s) the game cannot show were left out: %1.", nullptr,
                                       int(leftOut.count))
        .arg(listed(names));
}
