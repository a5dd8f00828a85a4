#include "name/codesearch.h"

#include "name/characters.h"
#include "name/codecells.h"
#include "name/palette.h"
#include "name/serverbytes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{

using namespace serverbytes;

// The search for the best code. A candidate writes the name's characters as the game draws them, each
// after a gap of palette codes: none, one, or, before a black letter on a server that removes black, a
// colour and then black, so that the server does not pair a caret kept before it with the letter; before
// a digit that a server removing codes would pair with a typed caret kept before it, as many of its own
// as reach the cut, so that the caret stays a caret once the codes go. A longer gap never does better
// otherwise: the game draws a gap's last code only, and a server keeps or removes each code on its own. Of
// the single codes, only those that can change the outcome are tried: before a character, its own colour
// where the colour in force is another or a typed caret comes before a letter; before a space, the colour of
// the next character or, where black is removed, black, which costs the server no byte.

constexpr int MostCharacters = 64;
constexpr std::uint8_t NoCode = 0;
constexpr std::uint8_t ColourThenBlack = PaletteSize + 1;
constexpr std::uint8_t CodesToTheCut = PaletteSize + 2;

struct NameCharacter {
    char32_t point;
    int colour;
    bool space;
    bool caret;
    // A letter or digit, as the engine sends it: a caret right before it makes a code.
    bool letter;
    // A digit the server removes as a colour code together with a caret right before it.
    bool digitCode;
    bool blackLetter;
    // Its place among the visible characters, the first the highest bit; 0 for a space.
    std::uint64_t bit;
};

// The bit of the visible character at this place among the visible characters, the first the highest.
std::uint64_t visibleBit(int place)
{
    return std::uint64_t(1) << (MostCharacters - 1 - place);
}

// The code the search writes for black, and the colour a code draws: each asked in one place.
int paletteNumber(int colourIndex)
{
    return paletteNumberForColourIndex(colourIndex);
}

int drawnColourOf(int number)
{
    return colourIndex(char32_t(U'0' + number));
}

// What a server has made of the bytes of a candidate so far.
struct ServerSide {
    // Typed carets the server kept last, one bit each as in NameCharacter: a letter that follows with
    // nothing but black codes between pairs with the last of them (Quake 3).
    std::uint64_t pendingCarets = 0;
    std::uint8_t kept = 0;
    std::uint8_t spaces = 0;
    bool started = false;
    // The server took no more bytes; the score is final.
    bool cut = false;
    // The last byte kept is a code's caret, which the cut left alone.
    bool codeCaret = false;
    bool shows = false;
    // A letter or digit is kept outside black, so an OpenArena server keeps the colours.
    bool letter = false;
    // The last byte kept is a typed caret: an OpenArena server takes a letter or digit after it for a
    // code's, not as a letter.
    bool afterCaret = false;
    // The typed carets an OpenArena server would bring to a digit that follows once it removes the colour
    // codes: those kept last with nothing after but codes and digits that each took the last of them away,
    // one bit each, the last caret the lowest bit; and the characters that vanish so, as codes.
    std::uint64_t lastCaret = 0;
    std::uint64_t joined = 0;

    [[nodiscard]] bool sameCarets(const ServerSide& other) const
    {
        return pendingCarets == other.pendingCarets && lastCaret == other.lastCaret && joined == other.joined;
    }
};

// What a candidate keeps, compared in this order.
struct Score {
    std::uint64_t visible = 0; // the visible characters kept whole in their colours
    bool shown = false;        // a visible character is kept, in its colour or not
    int spaces = 0;
    int bytes = 0;
};

int compare(const Score& a, const Score& b)
{
    if (a.visible != b.visible)
        return a.visible > b.visible ? -1 : 1;
    if (a.shown != b.shown)
        return a.shown ? -1 : 1;
    if (a.spaces != b.spaces)
        return a.spaces > b.spaces ? -1 : 1;
    return a.bytes - b.bytes;
}

struct Node {
    ServerSide server;
    Score score;
    std::uint8_t colour; // in force where the game draws the candidate
    std::uint8_t option; // the gap before the last character: NoCode, a palette number, ColourThenBlack or
                         // CodesToTheCut
    std::uint8_t codes;  // the codes of CodesToTheCut
    int previous;        // in the layer before
    // Among equals, the way that comes first wins: the one without a code at the first character where two
    // ways differ, so that a code stands at the character it colours rather than before. The ways into a
    // layer are tried in that order, and this is the place of the node's own among them.
    int rank;
};

class CodeSearch
{
public:
    CodeSearch(const ServerRule& rule, int bytes, std::uint64_t whiteCharacters, bool countSpaces)
        : rule_(rule), bytes_(bytes), white_(whiteCharacters), countSpaces_(countSpaces)
    {
    }

    void feedCode(ServerSide& s, Score& score, int number) const
    {
        if (!room(s))
            return;
        s.started = true;
        s.spaces = 0;
        ++s.kept;
        s.codeCaret = true;
        s.afterCaret = false;
        if (!room(s))
            return;
        s.codeCaret = false;
        if (!rule_.removesBlack) {
            ++s.kept;
        } else if (drawnColourOf(number) == 0) {
            --s.kept;
        } else {
            ++s.kept;
            keepPendingCarets(s, score);
        }
    }

    void feedCharacter(ServerSide& s, Score& score, const NameCharacter& c) const
    {
        if (!room(s))
            return;
        if (c.space) {
            if (!s.started || s.spaces == SpacesInARow)
                return;
            ++s.spaces;
            ++s.kept;
            s.afterCaret = false;
            s.lastCaret = 0;
            score.spaces += countSpaces_;
            keepPendingCarets(s, score);
            return;
        }
        s.started = true;
        if (s.pendingCarets && c.letter) {
            // The last caret kept and this character make a code: black goes, any other stays.
            s.pendingCarets &= s.pendingCarets - 1; // the lowest bit is the last caret
            if (c.blackLetter) {
                --s.kept;
                return;
            }
            ++s.kept;
            keepPendingCarets(s, score);
            return;
        }
        s.spaces = 0;
        ++s.kept;
        if (rule_.removesBlack && c.caret) {
            s.pendingCarets |= c.bit;
            return;
        }
        keepPendingCarets(s, score);
        score.visible |= c.bit;
        s.shows = true;
        s.letter = s.letter || (c.letter && c.colour != 0 && !s.afterCaret);
        s.afterCaret = c.caret;
        if (s.lastCaret && c.digitCode) {
            // Once the codes go, the digit and the last caret make one, and the caret before comes next.
            s.joined |= (s.lastCaret & (~s.lastCaret + 1)) | c.bit;
            s.lastCaret &= s.lastCaret - 1;
        } else {
            s.lastCaret = c.caret ? s.lastCaret | c.bit : 0;
        }
    }

    // The score once the server takes nothing more, and one state for every such candidate.
    void finish(ServerSide& s, Score& score) const
    {
        keepPendingCarets(s, score);
        const bool codesRemoved = rule_.removesCodesWithoutColouredLetter && !s.letter;
        if (codesRemoved)
            score.visible &= ~s.joined;
        if (!s.shows && !s.codeCaret)
            score.visible = 0;
        score.shown = score.visible;
        if (codesRemoved)
            score.visible &= white_;
        // Spaces alone, or around a caret that the cut left, are not the name.
        if (!score.shown)
            score.spaces = 0;
        s = ServerSide{};
        s.cut = true;
    }

    [[nodiscard]] bool countsSpaces() const { return countSpaces_; }

    // The server takes no more bytes.
    [[nodiscard]] bool full(const ServerSide& s) const { return s.cut || s.kept >= bytes_; }

private:
    bool room(ServerSide& s) const
    {
        if (!s.cut && s.kept >= bytes_)
            s.cut = true;
        return !s.cut;
    }

    // Something other than a caret follows the carets kept last: they stay carets.
    static void keepPendingCarets(ServerSide& s, Score& score)
    {
        if (!s.pendingCarets)
            return;
        score.visible |= s.pendingCarets;
        s.shows = true;
        s.pendingCarets = 0;
    }

    const ServerRule& rule_;
    int bytes_;
    std::uint64_t white_;
    bool countSpaces_;
};

// One layer of the search: the best node for each state after the same number of characters.
class Layer
{
public:
    std::vector<Node> nodes;
    // The nodes by rank, in which the search goes on from them.
    std::vector<int> byRank;

    // Empty, keeping the memory for the next name.
    void clear()
    {
        nodes.clear();
        std::fill(slots_.begin(), slots_.end(), -1);
    }

    // Once the layer is whole.
    void rankNodes(int ways)
    {
        byRank.assign(std::size_t(ways), -1);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            byRank[std::size_t(nodes[i].rank)] = int(i);
        byRank.erase(std::remove(byRank.begin(), byRank.end(), -1), byRank.end());
    }

    // The node for the state, added when new.
    Node& at(const ServerSide& server, std::uint8_t colour, bool& added)
    {
        const std::uint64_t key = keyOf(server, colour);
        if (slots_.empty() || 2 * (nodes.size() + 1) > slots_.size())
            grow();
        std::size_t slot = hash(key, server.pendingCarets ^ server.joined ^ server.lastCaret << 1);
        while (slots_[slot] >= 0) {
            const Node& node = nodes[std::size_t(slots_[slot])];
            if (keyOf(node.server, node.colour) == key && node.server.sameCarets(server)) {
                added = false;
                return nodes[std::size_t(slots_[slot])];
            }
            slot = (slot + 1) & (slots_.size() - 1);
        }
        slots_[slot] = int(nodes.size());
        added = true;
        return nodes.emplace_back();
    }

private:
    static std::uint64_t keyOf(const ServerSide& s, std::uint8_t colour)
    {
        return std::uint64_t(s.kept) | std::uint64_t(s.spaces) << 8 | std::uint64_t(s.started) << 10 |
               std::uint64_t(s.cut) << 11 | std::uint64_t(s.codeCaret) << 12 | std::uint64_t(s.shows) << 13 |
               std::uint64_t(s.letter) << 14 | std::uint64_t(s.afterCaret) << 15 |
               std::uint64_t(colour) << 16;
    }

    std::size_t hash(std::uint64_t key, std::uint64_t carets) const
    {
        const std::uint64_t mixed = (key ^ carets * 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
        return std::size_t(mixed >> 32) & (slots_.size() - 1);
    }

    void grow()
    {
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), -1);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const ServerSide& server = nodes[i].server;
            std::size_t slot = hash(keyOf(server, nodes[i].colour),
                                    server.pendingCarets ^ server.joined ^ server.lastCaret << 1);
            while (slots_[slot] >= 0)
                slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = int(i);
        }
    }

    std::vector<int> slots_;
};

QString codeOf(const QList<NameCharacter>& name, const QList<int>& borrowed, const std::vector<Layer>& layers,
               int best, const ServerRule& rule)
{
    QList<char32_t> code;
    for (qsizetype i = name.size(); i > 0; --i) {
        const Node& node = layers[std::size_t(i)].nodes[std::size_t(best)];
        best = node.previous;
        QList<char32_t> piece;
        if (node.option == ColourThenBlack) {
            // The colour the server shows the black letter in: that of the last letter in colour before it.
            piece = {Caret, char32_t(U'0' + borrowed[i - 1]), Caret, codeDigit(paletteNumber(0), rule)};
        } else if (node.option == CodesToTheCut) {
            for (int code = 0; code < node.codes; ++code)
                piece += {Caret, codeDigit(paletteNumber(name[i - 1].colour), rule)};
        } else if (node.option != NoCode) {
            piece = {Caret, codeDigit(node.option, rule)};
        }
        piece.append(name[i - 1].point);
        code = piece + code;
    }
    return fromCodePoints(code);
}

// The best code by the search's order, with its score. `nextColour` and `borrowed` are as bestCode() makes
// them.
std::pair<QString, Score> searchCode(const QList<NameCharacter>& name, const QList<int>& nextColour,
                                     const QList<int>& borrowed, const ServerRule& rule,
                                     const CodeSearch& search)
{
    // A name is searched again on every change: fresh memory each time would cost more than the search.
    thread_local std::vector<Layer> layers;
    if (layers.size() < std::size_t(name.size()) + 1)
        layers.resize(std::size_t(name.size()) + 1);
    for (std::size_t i = 0; i <= std::size_t(name.size()); ++i)
        layers[i].clear();
    layers[0].nodes.push_back(Node{ServerSide{}, Score{}, WhiteIndex, NoCode, 1, -1, 0});
    layers[0].rankNodes(1);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const NameCharacter& c = name[i];
        Layer& to = layers[std::size_t(i) + 1];
        const Layer& from = layers[std::size_t(i)];
        int ways = 0;
        for (const int f : from.byRank) {
            const Node& node = from.nodes[std::size_t(f)];
            std::array<std::uint8_t, 3> options{};
            int count = 0;
            if (c.space) {
                options[count++] = NoCode;
                // Where spaces do not count, a code before one can only cost bytes.
                if (search.countsSpaces()) {
                    const int wanted = paletteNumber(nextColour[i] >= 0 ? nextColour[i] : node.colour);
                    options[count++] = std::uint8_t(wanted);
                    if (rule.removesBlack && drawnColourOf(wanted) != 0)
                        options[count++] = std::uint8_t(paletteNumber(0));
                }
            } else {
                const bool mustCode =
                    node.colour != c.colour || (i > 0 && name[i - 1].caret && isDrawnCode(c.point, rule));
                options[count++] = mustCode ? std::uint8_t(paletteNumber(c.colour)) : NoCode;
                // After a typed caret, a letter the game draws as itself may still pass for a code's with the
                // server: with a code of its own between, it does not.
                if (!mustCode && i > 0 && name[i - 1].caret && c.letter)
                    options[count++] = std::uint8_t(paletteNumber(c.colour));
                if (rule.removesBlack && c.letter && c.colour == 0 && node.server.pendingCarets)
                    options[count++] = ColourThenBlack;
                if (rule.removesCodesWithoutColouredLetter && c.digitCode && node.server.lastCaret &&
                    !search.full(node.server))
                    options[count++] = CodesToTheCut;
            }
            std::sort(options.begin(), options.begin() + count);
            for (int o = 0; o < count; ++o) {
                const std::uint8_t option = options[std::size_t(o)];
                ServerSide server = node.server;
                Score score = node.score;
                int drawnColour = node.colour;
                std::uint8_t codes = 1;
                if (option == ColourThenBlack) {
                    search.feedCode(server, score, borrowed[i]);
                    search.feedCode(server, score, paletteNumber(0));
                    score.bytes += 4;
                    drawnColour = 0;
                } else if (option == CodesToTheCut) {
                    codes = 0;
                    do {
                        search.feedCode(server, score, paletteNumber(c.colour));
                        score.bytes += 2;
                        ++codes;
                    } while (!search.full(server));
                    drawnColour = c.colour;
                } else if (option != NoCode) {
                    search.feedCode(server, score, option);
                    score.bytes += 2;
                    drawnColour = drawnColourOf(option);
                }
                search.feedCharacter(server, score, c);
                ++score.bytes;
                if (server.cut && !node.server.cut)
                    search.finish(server, score);
                bool added = false;
                Node& target = to.at(server, std::uint8_t(drawnColour), added);
                // A way tried before comes first among equals.
                if (added || compare(score, target.score) < 0)
                    target = Node{server, score, std::uint8_t(drawnColour), option, codes, f, ways};
                ++ways;
            }
        }
        to.rankNodes(ways);
    }

    Layer& last = layers[std::size_t(name.size())];
    int best = -1;
    for (const int k : last.byRank) {
        Node& node = last.nodes[std::size_t(k)];
        if (!node.server.cut)
            search.finish(node.server, node.score);
        if (best < 0 || compare(node.score, last.nodes[std::size_t(best)].score) < 0)
            best = k;
    }
    return {codeOf(name, borrowed, layers, best, rule), last.nodes[std::size_t(best)].score};
}

// The code as far as the server takes it, without a colour code that the cut leaves with nothing to colour
// or without its letter: what the server keeps, and nothing a player would see as a stray caret.
QString cutClean(const QString& code, const ServerRule& rule, int bytes)
{
    const qsizetype taken = serverName(code, rule, bytes).taken;
    const QList<char32_t> points = toCodePoints(code);
    if (taken >= points.size())
        return code;
    QList<bool> inCode(points.size(), false);
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (startsDrawnCode(points, i, rule)) {
            inCode[i] = inCode[i + 1] = true;
            ++i;
        }
    }
    qsizetype end = taken;
    while (end > 0 && inCode[end - 1])
        --end;
    // A server too small for even the first character still gets that one, never an empty name.
    qsizetype first = 0;
    while (first < points.size() && inCode[first])
        ++first;
    return fromCodePoints(points.first(std::max(end, std::min(first + 1, points.size()))));
}

// The bit of each of the name's visible characters, as in NameCharacter; 0 for a space.
QList<std::uint64_t> visibleBits(const QList<DrawnCharacter>& name)
{
    QList<std::uint64_t> bits(name.size(), 0);
    int visible = 0;
    for (qsizetype i = 0; i < name.size() && visible < MostCharacters; ++i) {
        if (name[i].character != QStringView(u" "))
            bits[i] = visibleBit(visible++);
    }
    return bits;
}

// What a server keeps of a code that the game draws as `name`, or as its first characters, scored as the
// search scores a code but for its bytes.
Score keptOf(const QString& code, const QList<DrawnCharacter>& name, const ServerRule& rule)
{
    const QList<char32_t> points = toCodePoints(code);
    // The name's character that each of the code's points draws; -1 for a code.
    QList<qsizetype> drawnAs(points.size(), -1);
    for (qsizetype i = 0, drawn = 0; i < points.size(); ++i) {
        if (startsDrawnCode(points, i, rule))
            ++i;
        else
            drawnAs[i] = drawn++;
    }
    const QList<std::uint64_t> bits = visibleBits(name);
    const ServerName server = serverName(code, rule);
    const QList<DrawnCharacter> shown = drawnCharacters(server.code, rule);
    Score kept;
    for (qsizetype k = 0; k < server.drawnFrom.size(); ++k) {
        const qsizetype i = drawnAs[server.drawnFrom[k]];
        if (i < 0)
            continue; // a code's caret that the cut left
        if (!bits[i]) {
            ++kept.spaces;
            continue;
        }
        kept.shown = true;
        if (shown[k].colourIndex == name[i].colourIndex || (rule.removesBlack && name[i].colourIndex == 0))
            kept.visible |= bits[i];
    }
    if (!kept.shown)
        kept.spaces = 0;
    return kept;
}

// All of the name, kept whole in its colours.
Score whole(const QList<DrawnCharacter>& name)
{
    Score kept;
    for (const std::uint64_t bit : visibleBits(name)) {
        kept.visible |= bit;
        kept.spaces += !bit;
    }
    kept.shown = kept.visible;
    if (!kept.shown)
        kept.spaces = 0;
    return kept;
}

} // namespace

QString bestCode(const QString& code, const ServerRule& rule, int bytes)
{
    const QList<char32_t> points = toCodePoints(code);
    QList<NameCharacter> name;
    int visible = 0;
    std::uint64_t white = 0;
    int colour = WhiteIndex;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (startsDrawnCode(points, i, rule)) {
            colour = drawnColourIndex(points[++i], rule);
            continue;
        }
        // No swatch writes OpenArena's orange, which only a typed ^8 gives.
        if (colour == OrangeIndex && points[i] != Space)
            return code;
        const char32_t sent = sentByte(points[i]);
        const bool letter = isColourCodeLetter(sent);
        NameCharacter character{points[i],
                                colour,
                                points[i] == Space,
                                points[i] == Caret,
                                letter,
                                isDigitCode(sent),
                                letter && colourIndex(sent) == 0,
                                0};
        if (!character.space) {
            if (visible == MostCharacters)
                return code;
            character.bit = visibleBit(visible++);
            if (colour == WhiteIndex)
                white |= character.bit;
        }
        name.append(character);
    }
    if (name.isEmpty())
        return QString();
    // Before a space, the colour of the next visible character, if any; before a black one, the colour of
    // the last visible character in colour, for a code that only stands there to be kept.
    QList<int> nextColour(name.size(), -1);
    for (qsizetype i = name.size() - 2; i >= 0; --i)
        nextColour[i] = name[i + 1].space ? nextColour[i + 1] : name[i + 1].colour;
    QList<int> borrowed(name.size(), WhiteIndex);
    for (qsizetype i = 1; i < name.size(); ++i)
        borrowed[i] = name[i - 1].space || name[i - 1].colour == 0 ? borrowed[i - 1] : name[i - 1].colour;

    // Spaces count only beside a visible character the server keeps: when none can be kept, the fewest
    // bytes decide alone. Until the end, a kept character counts as shown, so the first search finds the
    // best whenever it keeps one.
    if (visible > 0) {
        const auto [best, score] =
            searchCode(name, nextColour, borrowed, rule, CodeSearch(rule, bytes, white, true));
        if (score.shown)
            return cutClean(best, rule, bytes);
    }
    return cutClean(searchCode(name, nextColour, borrowed, rule, CodeSearch(rule, bytes, white, false)).first,
                    rule, bytes);
}

QString gameCode(const QString& plainCode, const ServerRule& rule)
{
    if (toCodePoints(plainCode).size() > ServerNameBytes)
        return bestCode(plainCode, rule);
    // A code that fits stays the player's own, unless another keeps more of the name on the server.
    const QList<DrawnCharacter> name = drawnCharacters(plainCode, rule);
    const Score composed = keptOf(plainCode, name, rule);
    if (compare(composed, whole(name)) == 0)
        return plainCode;
    const QString best = bestCode(plainCode, rule);
    return compare(keptOf(best, name, rule), composed) < 0 ? best : plainCode;
}

ServerName gameServerName(const QString& plainCode, const ServerRule& rule)
{
    const QString code = gameCode(plainCode, rule);
    ServerName server = serverName(code, rule);
    const bool serverCut = server.taken < toCodePoints(code).size();
    if (!serverCut && !server.drawnFrom.isEmpty() &&
        drawnCharacters(code, rule).size() < drawnCharacters(plainCode, rule).size())
        server.reasons.prepend(cutReason(drawnCharacters(server.code, rule).size()));
    return server;
}
