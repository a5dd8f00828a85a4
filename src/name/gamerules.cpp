#include "name/gamerules.h"

#include "name/characters.h"
#include "name/serverbytes.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace
{

using namespace serverbytes;

// What a server has kept of a name so far, fed one sent byte at a time.
struct Cleaning {
    QList<char32_t> kept;
    QList<qsizetype> keptFrom; // the index of each kept byte in what was sent
    bool started = false;
    int spaces = 0;
    int visible = 0; // kept bytes drawn, for a server that removes black
    bool leadingSpacesDropped = false;
    bool spacesDropped = false;
    bool blackDropped = false;
};

void feed(Cleaning& cleaning, char32_t c, qsizetype index, const ServerRule& rule)
{
    if (!cleaning.started && c == Space) {
        cleaning.leadingSpacesDropped = true;
        return;
    }
    cleaning.started = true;
    if (c == Space) {
        if (cleaning.spaces == SpacesInARow) {
            cleaning.spacesDropped = true;
            return;
        }
        ++cleaning.spaces;
    } else if (rule.removesBlack && !cleaning.kept.isEmpty() && cleaning.kept.last() == Caret &&
               isColourCodeLetter(c)) {
        // The server looks back at the last byte it kept, so removing a black code can join a caret
        // kept earlier with the byte that follows.
        --cleaning.visible; // the caret was counted as drawn
        if (colourIndex(c) == 0) {
            cleaning.kept.removeLast();
            cleaning.keptFrom.removeLast();
            cleaning.blackDropped = true;
            return;
        }
    } else {
        cleaning.spaces = 0;
        ++cleaning.visible;
    }
    cleaning.kept.append(c);
    cleaning.keptFrom.append(index);
}

// Whether a letter or digit shows in a colour other than ^0, skipping what the server takes for codes.
bool hasColouredLetter(const QList<char32_t>& kept)
{
    bool black = false;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (startsColourCode(kept, i)) {
            if (isDigitCode(kept[++i]))
                black = kept[i] == U'0';
        } else if (isColourCodeLetter(kept[i]) && !black) {
            return true;
        }
    }
    return false;
}

// The places in `kept` that stay when the server removes the codes ^0 to ^8 again and again until none is
// left: removing one brings the caret before it to the digit after it, a new code. Whatever the order of
// removal, the same places stay, so one pass that looks back at what stays does it.
QList<qsizetype> withoutDigitCodes(const QList<char32_t>& kept)
{
    QList<qsizetype> left;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (!left.isEmpty() && kept[left.last()] == Caret && isDigitCode(kept[i]))
            left.removeLast();
        else
            left.append(i);
    }
    return left;
}

bool showsSomething(const QList<char32_t>& kept)
{
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i] == Caret && i + 1 < kept.size() && isDigitCode(kept[i + 1]))
            ++i;
        else if (kept[i] != Space)
            return true;
    }
    return false;
}

ServerName cleanName(const QString& code, const ServerRule& rule, int bytes)
{
    const QList<char32_t> points = toCodePoints(code);
    Cleaning cleaning;
    qsizetype next = 0;
    for (; next < points.size() && cleaning.kept.size() < bytes; ++next)
        feed(cleaning, sentByte(points[next]), next, rule);

    ServerName result;
    result.sentBytes = int(points.size());
    result.taken = next;
    QList<char32_t> shown = cleaning.kept;
    QList<qsizetype> shownFrom = cleaning.keptFrom;
    bool codesRemoved = false;
    if (rule.removesCodesWithoutColouredLetter && !hasColouredLetter(shown)) {
        const QList<qsizetype> left = withoutDigitCodes(shown);
        codesRemoved = left.size() != cleaning.kept.size();
        shown.clear();
        shownFrom.clear();
        for (const qsizetype i : left) {
            shown.append(cleaning.kept[i]);
            shownFrom.append(cleaning.keptFrom[i]);
        }
    }
    // A server that removes codes asks whether the name shows anything before it removes them, and after
    // only whether anything is left: spaces left are the name.
    const bool nothingShown = rule.removesBlack ? cleaning.visible == 0 || shown.isEmpty()
                                                : !showsSomething(cleaning.kept) || shown.isEmpty();
    if (nothingShown) {
        result.code = QString::fromLatin1(rule.nameless);
        result.reasons = {QCoreApplication::translate("GameRules", "shows as %1").arg(result.code)};
        return result;
    }
    result.code = fromCodePoints(shown);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (startsDrawnCode(shown, i, rule))
            ++i;
        else
            result.drawnFrom.append(shownFrom[i]);
    }

    QStringList dotted;
    for (const qsizetype i : cleaning.keptFrom) {
        const QString original = fromCodePoint(points[i]);
        if (sentAsDot(points[i]) && !dotted.contains(original))
            dotted.append(original);
    }
    if (next < points.size()) {
        qsizetype characters = drawnCharacters(result.code, rule).size();
        // A colour code split by the cut leaves its caret drawn, which is not one of the player's characters.
        if (shown.last() == Caret && isDrawnCode(sentByte(points[next]), rule))
            --characters;
        result.reasons.append(cutReason(characters));
    }
    if (cleaning.blackDropped)
        result.reasons.append(
            QCoreApplication::translate("GameRules", "black shows as the colour before it"));
    if (codesRemoved) {
        result.coloursRemoved = true;
        result.reasons.append(
            QCoreApplication::translate("GameRules", "colours removed: no letter outside black"));
    }
    if (!dotted.isEmpty())
        //: %1 lists the characters, and the count is how many it lists.
        result.reasons.append(
            QCoreApplication::translate("GameRules", "%1 show(s) as .", nullptr, int(dotted.size()))
                .arg(listed(dotted)));
    if (cleaning.leadingSpacesDropped)
        result.reasons.append(QCoreApplication::translate("GameRules", "leading spaces dropped"));
    if (cleaning.spacesDropped)
        result.reasons.append(
            QCoreApplication::translate("GameRules", "more than three spaces in a row dropped"));
    return result;
}

} // namespace

Colour gameColour(int colourIndex)
{
    // Each of the first eight is on or off in each of red, green and blue, in the order of the index's bits.
    static constexpr std::array<Colour, 9> colours{
        colourFromRgb(0, 0, 0),     colourFromRgb(255, 0, 0),     colourFromRgb(0, 255, 0),
        colourFromRgb(255, 255, 0), colourFromRgb(0, 0, 255),     colourFromRgb(0, 255, 255),
        colourFromRgb(255, 0, 255), colourFromRgb(255, 255, 255), colourFromRgb(255, 109, 0),
    };
    return colours[std::size_t(colourIndex) < colours.size() ? colourIndex : colourIndex & 7];
}

QList<DrawnCharacter> drawnCharacters(const QString& code)
{
    return drawnCharacters(code, serverRule(Game::Quake3));
}

QList<DrawnCharacter> drawnCharacters(const QString& code, const ServerRule& rule)
{
    const QList<char32_t> points = toCodePoints(code);
    QList<DrawnCharacter> drawn;
    int colour = WhiteIndex;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (startsDrawnCode(points, i, rule)) {
            colour = drawnColourIndex(points[++i], rule);
            continue;
        }
        drawn.append({fromCodePoint(points[i]), colour});
    }
    return drawn;
}

QString cutReason(qsizetype drawnCharacters)
{
    if (drawnCharacters == 0)
        return QCoreApplication::translate("GameRules", "cut before the first character");
    return QCoreApplication::translate("GameRules", "cut after %n character(s)", nullptr,
                                       int(drawnCharacters));
}

std::optional<QString> characterTheGameWillNotSend(const QString& code)
{
    for (const QChar c : code) {
        if (c == u'\\' || c == u';' || c == u'"')
            return QString(c);
    }
    return std::nullopt;
}

QString listed(const QStringList& items)
{
    if (items.size() == 1)
        return items.first();
    return QCoreApplication::translate("GameRules", "%1 and %2")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

QString localNumber(qint64 number)
{
    return QLocale().toString(number);
}

QString listedReasons(const QStringList& reasons)
{
    QString list = reasons.value(0);
    for (qsizetype i = 1; i < reasons.size(); ++i)
        //: Two or more reasons why a server changes a name, such as "black shows as the colour before it"
        //: and "cut after 11 characters"; %1 holds those before.
        list = QCoreApplication::translate("GameRules", "%1, %2").arg(list, reasons[i]);
    return list;
}

const ServerRule& serverRule(Game game)
{
    return *std::find_if(ServerRules.begin(), ServerRules.end(),
                         [game](const ServerRule& rule) { return rule.game == game; });
}

ServerName serverName(const QString& code, const ServerRule& rule, int bytes)
{
    return cleanName(code, rule, bytes);
}
