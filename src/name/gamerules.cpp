#include "name/gamerules.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace
{

constexpr char32_t Caret = U'^';
constexpr char32_t Space = U' ';
// A server holds a run of at most this many spaces; a colour code starts a new run.
constexpr int SpacesInARow = 3;

// The game's own test is the C library's, which knows nothing beyond ASCII.
bool isAsciiLetterOrDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool startsColourCode(const QList<char32_t>& code, qsizetype i)
{
    return code[i] == Caret && i + 1 < code.size() && isAsciiLetterOrDigit(code[i + 1]);
}

QList<char32_t> codePoints(const QString& code)
{
    const QList<uint> points = code.toUcs4();
    return QList<char32_t>(points.begin(), points.end());
}

QString fromCodePoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The engine's network code sends a name one byte a character and turns these into ".".
bool sentAsDot(char32_t c)
{
    return c == U'%' || c > 127;
}

// "é", "é and %", "é, ü and %".
QString listed(const QStringList& items)
{
    if (items.size() == 1)
        return items.first();
    return QCoreApplication::translate("GameRules", "%1 and %2")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

int trailingSpaces(const QList<char32_t>& code)
{
    int count = 0;
    for (qsizetype i = code.size() - 1; i >= 0 && code[i] == Space; --i)
        ++count;
    return count;
}

int spacesFrom(const QList<char32_t>& code, qsizetype start)
{
    int count = 0;
    for (qsizetype i = start; i < code.size() && code[i] == Space; ++i)
        ++count;
    return count;
}

} // namespace

Colour gameColour(int colourIndex)
{
    // Each colour is on or off in each of red, green and blue, in the order of the index's bits.
    static constexpr std::array<Colour, 8> colours{
        colourFromRgb(0, 0, 0),     colourFromRgb(255, 0, 0),     colourFromRgb(0, 255, 0),
        colourFromRgb(255, 255, 0), colourFromRgb(0, 0, 255),     colourFromRgb(0, 255, 255),
        colourFromRgb(255, 0, 255), colourFromRgb(255, 255, 255),
    };
    return colours[colourIndex & 7];
}

QList<DrawnCharacter> drawnCharacters(const QString& code)
{
    const QList<char32_t> points = codePoints(code);
    QList<DrawnCharacter> drawn;
    int colour = WhiteIndex;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (startsColourCode(points, i)) {
            colour = colourIndex(char16_t(points[++i]));
            continue;
        }
        drawn.append({fromCodePoint(points[i]), colour});
    }
    return drawn;
}

ServerName serverName(const QString& code)
{
    const QList<char32_t> points = codePoints(code);
    QList<char32_t> sent;
    sent.reserve(points.size());
    for (const char32_t c : points)
        sent.append(sentAsDot(c) ? U'.' : c);

    qsizetype next = 0;
    while (next < sent.size() && sent[next] == Space)
        ++next;
    const bool leadingSpacesDropped = next > 0;

    // Indexes into the sent bytes of the bytes the server keeps. The server looks back at the last byte
    // it kept, so removing a black code can join a caret kept earlier with the byte that follows.
    QList<qsizetype> kept;
    int spaces = 0;
    int visible = 0;
    bool spacesDropped = false;
    bool blackDropped = false;
    for (; next < sent.size() && kept.size() < ServerNameBytes; ++next) {
        const char32_t c = sent[next];
        if (c == Space) {
            if (spaces == SpacesInARow) {
                spacesDropped = true;
                continue;
            }
            ++spaces;
            kept.append(next);
        } else if (!kept.isEmpty() && sent[kept.last()] == Caret && isAsciiLetterOrDigit(c)) {
            --visible; // the caret was counted as drawn
            if (colourIndex(char16_t(c)) == 0) {
                kept.removeLast();
                blackDropped = true;
            } else {
                kept.append(next);
            }
        } else {
            spaces = 0;
            ++visible;
            kept.append(next);
        }
    }

    ServerName result;
    result.sentBytes = int(sent.size());
    if (visible == 0 || kept.isEmpty()) {
        result.code = QStringLiteral("UnnamedPlayer");
        result.reasons = {QCoreApplication::translate("GameRules", "shows as UnnamedPlayer")};
        return result;
    }

    QStringList dotted;
    for (const qsizetype i : kept) {
        result.code += fromCodePoint(sent[i]);
        const QString original = fromCodePoint(points[i]);
        if (sentAsDot(points[i]) && !dotted.contains(original))
            dotted.append(original);
    }

    if (next < sent.size()) {
        qsizetype characters = drawnCharacters(result.code).size();
        // A colour code split by the cut leaves its caret drawn, which is not one of the player's characters.
        if (sent[kept.last()] == Caret && isAsciiLetterOrDigit(sent[next]))
            --characters;
        result.reasons.append(
            characters == 1
                ? QCoreApplication::translate("GameRules", "cut after 1 character")
                : QCoreApplication::translate("GameRules", "cut after %1 characters").arg(characters));
    }
    if (blackDropped)
        result.reasons.append(
            QCoreApplication::translate("GameRules", "black shows as the colour before it"));
    if (!dotted.isEmpty())
        result.reasons.append((dotted.size() == 1 ? QCoreApplication::translate("GameRules", "%1 shows as .")
                                                  : QCoreApplication::translate("GameRules", "%1 show as ."))
                                  .arg(listed(dotted)));
    if (leadingSpacesDropped)
        result.reasons.append(QCoreApplication::translate("GameRules", "leading spaces dropped"));
    if (spacesDropped)
        result.reasons.append(
            QCoreApplication::translate("GameRules", "more than three spaces in a row dropped"));
    return result;
}

QString shortestCode(const QString& code)
{
    const QList<char32_t> points = codePoints(code);
    QList<char32_t> shortest;
    std::optional<char32_t> lastCode;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!startsColourCode(points, i)) {
            shortest.append(points[i]);
            continue;
        }
        const char32_t letter = points[++i];
        // A code also ends a server's run of spaces, and a caret before it would pair with what follows.
        const bool needed = letter != lastCode || (!shortest.isEmpty() && shortest.last() == Caret) ||
                            trailingSpaces(shortest) + spacesFrom(points, i + 1) > SpacesInARow;
        if (needed)
            shortest << Caret << letter;
        lastCode = letter;
    }
    return QString::fromUcs4(shortest.constData(), shortest.size());
}

QString gameCode(const QString& plainCode)
{
    return codePoints(plainCode).size() <= ServerNameBytes ? plainCode : shortestCode(plainCode);
}
