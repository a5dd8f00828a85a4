#include "name/gamerules.h"

#include "name/characters.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <limits>

namespace
{

constexpr char32_t Caret = U'^';
constexpr char32_t Space = U' ';
// A server holds a run of at most this many spaces; a colour code starts a new run.
constexpr int SpacesInARow = 3;

// A colour code to a server that removes codes when no letter shows in colour.
bool isDigitCode(char32_t c)
{
    return c >= U'0' && c <= U'8';
}

bool startsColourCode(const QList<char32_t>& code, qsizetype i)
{
    return code[i] == Caret && i + 1 < code.size() && isColourCodeLetter(code[i + 1]);
}

QString fromCodePoint(char32_t c)
{
    return fromCodePoints({c});
}

// The engine's network code sends a name one byte a character and turns these into ".".
bool sentAsDot(char32_t c)
{
    return c == U'%' || c > 127;
}

char32_t sentByte(char32_t c)
{
    return sentAsDot(c) ? U'.' : c;
}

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

QList<char32_t> withoutDigitCodes(const QList<char32_t>& kept)
{
    QList<char32_t> left;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i] == Caret && i + 1 < kept.size() && isDigitCode(kept[i + 1]))
            ++i;
        else
            left.append(kept[i]);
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
    QList<char32_t> shown = cleaning.kept;
    bool codesRemoved = false;
    if (rule.removesCodesWithoutColouredLetter && !hasColouredLetter(shown)) {
        shown = withoutDigitCodes(shown);
        codesRemoved = shown.size() != cleaning.kept.size();
    }
    const bool nothingShown =
        rule.removesBlack ? cleaning.visible == 0 || shown.isEmpty() : !showsSomething(shown);
    if (nothingShown) {
        result.code = QString::fromLatin1(rule.nameless);
        result.reasons = {QCoreApplication::translate("GameRules", "shows as %1").arg(result.code)};
        return result;
    }
    result.code = fromCodePoints(shown);

    QStringList dotted;
    for (const qsizetype i : cleaning.keptFrom) {
        const QString original = fromCodePoint(points[i]);
        if (sentAsDot(points[i]) && !dotted.contains(original))
            dotted.append(original);
    }
    if (next < points.size()) {
        qsizetype characters = drawnCharacters(result.code).size();
        // A colour code split by the cut leaves its caret drawn, which is not one of the player's characters.
        if (shown.last() == Caret && isColourCodeLetter(sentByte(points[next])))
            --characters;
        if (characters == 0)
            result.reasons.append(QCoreApplication::translate("GameRules", "cut before the first character"));
        else
            result.reasons.append(QCoreApplication::translate("GameRules", "cut after %n character(s)",
                                                              nullptr, int(characters)));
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

// How a code looks when drawn, a space's colour left out: one letter and one colour digit a character.
struct Look {
    QString text;
    int colour = WhiteIndex; // the colour the next character would be drawn in
    bool caretHeld = false;  // a caret at the end that the next byte may make a code
};

Look lookOf(const QList<char32_t>& code, bool holdCaretAtEnd = false)
{
    Look look;
    qsizetype end = code.size();
    look.caretHeld = holdCaretAtEnd && end > 0 && code[end - 1] == Caret;
    if (look.caretHeld)
        --end;
    for (qsizetype i = 0; i < end; ++i) {
        if (startsColourCode(code, i)) {
            look.colour = colourIndex(code[++i]);
            continue;
        }
        look.text += fromCodePoint(code[i]);
        look.text += code[i] == Space ? u'-' : QChar(u'0' + look.colour);
    }
    return look;
}

QString serverLook(const QString& code, const ServerRule& rule)
{
    return lookOf(toCodePoints(cleanName(code, rule, std::numeric_limits<int>::max()).code)).text;
}

// One way of writing the first characters of the name, with what the game and a server make of it.
struct Prefix {
    QList<char32_t> code;
    Cleaning cleaning;
    int colour = WhiteIndex;
    bool afterCaret = false;
};

// Shorter first; among equals, the one whose codes come later (a space sorts before a caret), so that a
// code stands at the character it colours rather than at a space before it.
bool preferred(const QList<char32_t>& code, const QList<char32_t>& other)
{
    return code.size() < other.size() || (code.size() == other.size() && code < other);
}

QString stateKey(const Prefix& prefix, const Look& kept)
{
    // Two prefixes with the same key go on the same way: the rest of the name leaves both the same or
    // both different from the name asked for.
    const Cleaning& c = prefix.cleaning;
    return QString::number(prefix.colour) + (prefix.afterCaret ? u'^' : u'.') + (c.started ? u's' : u'-') +
           QString::number(c.spaces) + u',' + QString::number(c.visible) + u',' +
           QString::number(kept.colour) + (kept.caretHeld ? u'^' : u'.') + kept.text;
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
    const QList<char32_t> points = toCodePoints(code);
    QList<DrawnCharacter> drawn;
    int colour = WhiteIndex;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (startsColourCode(points, i)) {
            colour = colourIndex(points[++i]);
            continue;
        }
        drawn.append({fromCodePoint(points[i]), colour});
    }
    return drawn;
}

QString listed(const QStringList& items)
{
    if (items.size() == 1)
        return items.first();
    return QCoreApplication::translate("GameRules", "%1 and %2")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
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

ServerName serverName(const QString& code, const ServerRule& rule)
{
    return cleanName(code, rule, ServerNameBytes);
}

bool sameNameInGame(const QString& a, const QString& b, const ServerRule& rule)
{
    return lookOf(toCodePoints(a)).text == lookOf(toCodePoints(b)).text &&
           serverLook(a, rule) == serverLook(b, rule);
}

QString shortestCode(const QString& code, const ServerRule& rule)
{
    const QList<char32_t> points = toCodePoints(code);
    const QList<DrawnCharacter> drawn = drawnCharacters(code);
    const ServerName whole = cleanName(code, rule, std::numeric_limits<int>::max());
    const QString wholeLook = lookOf(toCodePoints(whole.code)).text;
    // While the name shows as itself, what a prefix has shown so far must begin the whole name's look.
    const bool showsItself = whole.code != QString::fromLatin1(rule.nameless) && !whole.coloursRemoved;

    // Dynamic programming over the drawn characters: for each state of the game and the server after a
    // prefix, the preferred prefix that reaches it.
    QHash<QString, Prefix> states{{QString(), Prefix{}}};
    for (qsizetype index = 0; index < drawn.size(); ++index) {
        const DrawnCharacter& character = drawn[index];
        const char32_t c = toCodePoints(character.character).first();
        // Each character still to come takes a byte: only prefixes that can still end shorter count.
        const qsizetype room = points.size() - (drawn.size() - index - 1);
        QHash<QString, Prefix> next;
        for (const Prefix& prefix : std::as_const(states)) {
            // '0' stands for no code before the character: the palette's codes are ^1 to ^8.
            for (char32_t letter = U'0'; letter <= U'8'; ++letter) {
                const bool withCode = letter != U'0';
                if (withCode && c != Space && colourIndex(letter) != character.colourIndex)
                    continue;
                // Without a code the colour must already be right, and a drawn caret must not pair with
                // a letter or digit.
                if (!withCode && ((c != Space && prefix.colour != character.colourIndex) ||
                                  (prefix.afterCaret && isColourCodeLetter(c))))
                    continue;
                Prefix longer = prefix;
                if (withCode) {
                    for (const char32_t byte : {Caret, letter}) {
                        longer.code.append(byte);
                        feed(longer.cleaning, byte, longer.code.size() - 1, rule);
                    }
                    longer.colour = colourIndex(letter);
                }
                longer.code.append(c);
                feed(longer.cleaning, sentByte(c), longer.code.size() - 1, rule);
                longer.afterCaret = c == Caret;
                if (longer.code.size() >= room)
                    continue;
                const Look kept = lookOf(longer.cleaning.kept, true);
                if (showsItself && !wholeLook.startsWith(kept.text))
                    continue;
                const QString key = stateKey(longer, kept);
                const auto found = next.constFind(key);
                if (found == next.cend() || preferred(longer.code, found->code))
                    next.insert(key, longer);
            }
        }
        states = next;
    }

    QList<char32_t> best = points;
    for (const Prefix& prefix : std::as_const(states)) {
        if (preferred(prefix.code, best) && sameNameInGame(fromCodePoints(prefix.code), code, rule))
            best = prefix.code;
    }
    return fromCodePoints(best);
}

QString gameCode(const QString& plainCode, const ServerRule& rule)
{
    return toCodePoints(plainCode).size() <= ServerNameBytes ? plainCode : shortestCode(plainCode, rule);
}
