/*
 * Works out colours for the name's cells that let every character reach the game server. Each cell
 * that shows something becomes a Unit carrying the colour in force at it. fitToServer runs a
 * dynamic program over units, colours in force and bytes spent, finding the fewest recolourings
 * that fit in ServerNameBytes, then walks back to rebuild each unit's colour. patternColours lays
 * a pattern in as many even runs as fit. Both turn per-unit colour indices into per-cell palette
 * numbers through coloursOf, and both judge the result by rebuilding the plain code with
 * plainCodeOf and testing it with reachesServerWhole.
 */
#include "name/namecolouring.h"

#include "name/characters.h"
#include "name/codecells.h"
#include "name/codesearch.h"
#include "name/palette.h"
#include "name/serverbytes.h"

#include <QRandomGenerator>

#include <array>
#include <cstdint>
#include <vector>

namespace
{

using namespace serverbytes;

// A cell that reaches the code: a filled one, or an empty coloured one, which the composer makes a space.
struct Unit {
    // Index into the cells list, so results can be written back to the cell the unit came from.
    int cell;
    // Set for an empty coloured cell as well as a literal space, since both are sent as a space.
    bool space;
    // A caret as the cell's first character; a code letter in the next unit would pair with it
    // into a code.
    bool caret;
    bool letter; // a caret right before it makes a code where the game draws the name
    int colour;  // the colour index the game draws it in now
};

// A cell is left out of the code only when it has no text and no palette number; an empty cell
// with a colour still costs a caret code and a space.
bool contributes(const ColouredCell& cell)
{
    return !cell.text.isEmpty() || cell.paletteNumber != 0;
}

int colourOfNumber(int paletteNumber)
{
    // A palette number is looked up through the digit a code would carry, so palette 3 is looked
    // up as the character '3'.
    return colourIndex(char32_t(U'0' + paletteNumber));
}

QList<Unit> unitsOf(const QList<ColouredCell>& cells, const ServerRule& rule)
{
    QList<Unit> units;
    // White is in force before any coloured cell, and a colour carries forward past uncoloured
    // cells until the next coloured one replaces it.
    int colour = WhiteIndex;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const ColouredCell& cell = cells[i];
        if (!contributes(cell))
            continue;
        if (cell.paletteNumber != 0)
            colour = colourOfNumber(cell.paletteNumber);
        const QList<char32_t> points = toCodePoints(cell.text);
        // Only a cell's first code point is judged; an empty coloured cell counts as a space.
        const char32_t c = points.isEmpty() ? Space : points.first();
        // The letter test uses the byte the server receives, so a character sent as a dot is
        // judged as a dot.
        units.append({int(i), c == Space, c == Caret, isDrawnCode(sentByte(c), rule), colour});
    }
    return units;
}

QList<int> numbersOf(const QList<ColouredCell>& cells)
{
    QList<int> numbers;
    for (const ColouredCell& cell : cells)
        numbers.append(cell.paletteNumber);
    return numbers;
}

// Works on a copy taken by value; colours needs an entry for every cell, since each index is read.
QList<ColouredCell> withColours(QList<ColouredCell> cells, const QList<int>& colours)
{
    for (qsizetype i = 0; i < cells.size(); ++i)
        cells[i].paletteNumber = colours[i];
    return cells;
}

// Gives each visible unit the colour index of its choice and each space the colour of its run (the first
// run's before the first character), as palette numbers.
QList<int> coloursOf(const QList<ColouredCell>& cells, const QList<Unit>& units, const QList<int>& chosen)
{
    // Starting from the cells' own numbers keeps cells that make no unit, the empty uncoloured
    // ones, at their current palette number.
    QList<int> colours = numbersOf(cells);
    int first = -1;
    // Leading spaces have no run before them, so they take the first visible character's colour:
    // spaces, red A, green B give red, red, green.
    for (qsizetype u = 0; u < units.size() && first < 0; ++u) {
        if (!units[u].space)
            first = chosen[u];
    }
    int run = first;
    for (qsizetype u = 0; u < units.size(); ++u) {
        if (!units[u].space)
            run = chosen[u];
        // Every unit's cell is overwritten, so a space always gets the colour of the visible unit
        // before it.
        colours[units[u].cell] = paletteNumberForColourIndex(run);
    }
    return colours;
}

// How a colouring costs bytes: one a character, two a code.
struct Step {
    bool valid = false;
    int changes = 0;
    std::uint32_t changedMask = 0; // the first visible character the highest bit
    int previousColour = 0;
    int previousBytes = 0;
    int colour = 0;

    // Fewer recoloured characters wins. On a tie the lower mask wins, which keeps the earlier
    // characters in their colours, since they hold the higher bits. An invalid other always loses,
    // so an empty slot takes the first valid step.
    [[nodiscard]] bool betterThan(const Step& other) const
    {
        if (!other.valid)
            return true;
        if (changes != other.changes)
            return changes < other.changes;
        return changedMask < other.changedMask;
    }
};

constexpr int Colours = 8;
using StepTable = std::array<std::array<Step, ServerNameBytes + 1>, Colours>;

} // namespace

QString plainCodeOf(const QList<ColouredCell>& cells, const ServerRule& rule)
{
    QString code;
    for (const ColouredCell& cell : cells) {
        if (cell.paletteNumber != 0)
            code += QString(QLatin1Char('^')) + QChar(codeDigit(cell.paletteNumber, rule)) +
                    (cell.text.isEmpty() ? QStringLiteral(" ") : cell.text);
        else
            code += cell.text;
    }
    return code;
}

bool reachesServerWhole(const QString& plainCode, const ServerRule& rule)
{
    const QString code = gameCode(plainCode, rule);
    return drawnCharacters(code, rule).size() == drawnCharacters(plainCode, rule).size() &&
           serverName(code, rule).taken == toCodePoints(code).size();
}

FittedColours fitToServer(const QList<ColouredCell>& cells, const ServerRule& rule)
{
    FittedColours fitted{FitResult::AlreadyFits, numbersOf(cells), 0};
    if (reachesServerWhole(plainCodeOf(cells, rule), rule))
        return fitted;

    // An exact search over the characters: for each colour in force and bytes spent, the fewest changes
    // (the first characters kept the highest), then the fewest bytes at the end.
    const QList<Unit> units = unitsOf(cells, rule);
    std::vector<StepTable> steps(std::size_t(units.size()) + 1);
    // Before any unit the game draws white and no bytes are spent; every other slot starts
    // invalid.
    steps[0][WhiteIndex][0] = {true, 0, 0, 0, 0, WhiteIndex};
    int visible = 0;
    for (qsizetype u = 0; u < units.size(); ++u) {
        const Unit& unit = units[u];
        // A caret unit followed by a code letter would form a code even with no colour change, so
        // that letter needs an explicit code of its own in front.
        const bool afterCaret = u > 0 && units[u - 1].caret && unit.letter;
        // Visible units take descending bits from bit 31 in name order; spaces take none, as they
        // are never recoloured.
        const std::uint32_t bit = unit.space ? 0 : std::uint32_t(1) << (31 - visible++);
        for (int colour = 0; colour < Colours; ++colour) {
            for (int bytes = 0; bytes <= ServerNameBytes; ++bytes) {
                const Step& from = steps[std::size_t(u)][std::size_t(colour)][std::size_t(bytes)];
                if (!from.valid)
                    continue;
                // Moves to colour next at a cost in bytes. The slot is replaced only by a strictly
                // better step, so among equal steps the first one tried stays.
                const auto reach = [&](int next, int cost, bool changed) {
                    // A path that would pass ServerNameBytes is dropped; this is how the byte
                    // limit bounds the search.
                    if (bytes + cost > ServerNameBytes)
                        return;
                    Step step{
                        true, from.changes + changed, from.changedMask | (changed ? bit : 0), colour, bytes,
                        next};
                    Step& to = steps[std::size_t(u) + 1][std::size_t(next)][std::size_t(bytes + cost)];
                    if (step.betterThan(to))
                        to = step;
                };
                if (unit.space) {
                    // A space costs its one byte and never needs a code.
                    reach(colour, 1, false);
                    continue;
                }
                // Its own colour first, then the colour in force, then the rest: the first of equals stays.
                std::array<int, Colours + 2> options{unit.colour, colour};
                int count = 2;
                // Black units try only their own colour and the colour in force. Other units also
                // try indices 1 to 7, so the first two options come up again, but repeats cannot
                // win a tie.
                for (int other = 1; other < Colours && unit.colour != 0; ++other)
                    options[std::size_t(count++)] = other;
                for (int o = 0; o < count; ++o) {
                    const int next = options[std::size_t(o)];
                    // Black may only stay black, and nothing else may become black.
                    if ((unit.colour == 0) != (next == 0))
                        continue;
                    // A code costs two bytes, caret and digit. It is needed when the colour
                    // changes or when the character must be shielded from a caret before it.
                    const bool code = next != colour || afterCaret;
                    // Quake 3 pairs a kept caret with a letter after a removed black code: a colour between.
                    const bool colourFirst = rule.removesBlack && next == 0 && afterCaret;
                    // Example: a red letter under white with no caret before it costs 1 + 2 = 3
                    // bytes to stay red, or 1 byte and one change to be drawn white.
                    reach(next, 1 + (code ? 2 : 0) + (colourFirst ? 2 : 0), next != unit.colour);
                }
            }
        }
    }

    // Bytes are scanned in the outer loop, so a tie in changes and mask keeps the cheaper ending.
    const StepTable& last = steps.back();
    int bestColour = -1;
    int bestBytes = 0;
    for (int bytes = 0; bytes <= ServerNameBytes; ++bytes) {
        for (int colour = 0; colour < Colours; ++colour) {
            const Step& step = last[std::size_t(colour)][std::size_t(bytes)];
            if (step.valid &&
                (bestColour < 0 || step.betterThan(last[std::size_t(bestColour)][std::size_t(bestBytes)]))) {
                bestColour = colour;
                bestBytes = bytes;
            }
        }
    }
    // Not even the cheapest colouring fits the byte limit.
    if (bestColour < 0) {
        fitted.result = FitResult::CannotFit;
        return fitted;
    }
    QList<int> chosen(units.size());
    // Walks back from the best final slot through each step's previous colour and bytes, reading
    // the colour each unit was given.
    for (qsizetype u = units.size(); u > 0; --u) {
        const Step& step = steps[std::size_t(u)][std::size_t(bestColour)][std::size_t(bestBytes)];
        chosen[u - 1] = step.colour;
        // The final step holds the change count for the whole path.
        if (u == units.size())
            fitted.changed = step.changes;
        bestColour = step.previousColour;
        bestBytes = step.previousBytes;
    }
    fitted.colours = coloursOf(cells, units, chosen);
    // The search counts bytes only, so the rebuilt code is checked against the full server rules;
    // on failure the cells keep their own colours.
    fitted.result = reachesServerWhole(plainCodeOf(withColours(cells, fitted.colours), rule), rule)
                        ? FitResult::Fitted
                        : FitResult::CannotFit;
    if (fitted.result == FitResult::CannotFit)
        fitted.colours = numbersOf(cells);
    return fitted;
}

namespace
{

// Red, yellow, green, cyan, blue, magenta, as palette numbers.
constexpr std::array<int, 6> Rainbow{1, 3, 2, 5, 4, 6};
constexpr int Red = 1;
constexpr int White = 7;

int paletteNumberOf(int colour)
{
    return paletteNumberForColourIndex(colour);
}

// Palette numbers from one colour to the other, the shorter way round the rainbow ring and forward
// on a tie. Red to blue goes backward: red, magenta, blue, giving 1, 6, 4.
QList<int> gradient(int from, int to)
{
    const auto place = [](int number) {
        return int(std::find(Rainbow.begin(), Rainbow.end(), number) - Rainbow.begin());
    };
    if (from == to)
        return {from};
    const int a = place(from);
    const int b = place(to);
    // White and black are not on the ring, so they just stand at the two ends.
    if (a == int(Rainbow.size()) || b == int(Rainbow.size()))
        return {from, to};
    const int size = int(Rainbow.size());
    const int forward = (b - a + size) % size;
    const int step = forward <= size - forward ? 1 : -1;
    QList<int> colours;
    for (int i = a;; i = (i + step + size) % size) {
        colours.append(Rainbow[std::size_t(i)]);
        if (i == b)
            break;
    }
    return colours;
}

// The colour of each run, as many as there can be, by pattern.
QList<int> runColours(const QList<ColouredCell>& cells, const QList<Unit>& units, ColourPattern pattern,
                      int characters, quint32 seed)
{
    switch (pattern) {
    case ColourPattern::Rainbow:
        // Six runs at most; fewer are used when there are fewer characters or the code does not
        // fit.
        return QList<int>(Rainbow.begin(), Rainbow.end());
    case ColourPattern::Alternate: {
        QList<int> two;
        for (const ColouredCell& cell : cells) {
            // The first two distinct palette numbers on non-empty coloured cells, in name order,
            // become the pair; with fewer than two, red and white are used.
            if (!cell.text.isEmpty() && cell.paletteNumber != 0 && !two.contains(cell.paletteNumber))
                two.append(cell.paletteNumber);
        }
        if (two.size() < 2)
            two = {Red, White};
        QList<int> colours;
        // One entry per character, so the run search starts with runs of one character.
        for (int i = 0; i < characters; ++i)
            colours.append(two[i % 2]);
        return colours;
    }
    case ColourPattern::Gradient: {
        int first = -1;
        int last = -1;
        // The ends are the colours drawn at the first and last visible characters, including
        // colours carried over from earlier cells.
        for (const Unit& unit : units) {
            if (unit.space)
                continue;
            if (first < 0)
                first = paletteNumberOf(unit.colour);
            last = paletteNumberOf(unit.colour);
        }
        return gradient(first, last);
    }
    case ColourPattern::Random: {
        // The same seed gives the same colours; no colour repeats the one before it.
        QRandomGenerator generator(seed);
        QList<int> colours;
        for (int i = 0; i < characters; ++i) {
            int colour = 0;
            do
                colour = int(generator.bounded(1, White + 1));
            while (!colours.isEmpty() && colour == colours.last());
            colours.append(colour);
        }
        return colours;
    }
    }
    return {};
}

} // namespace

QList<int> patternColours(const QList<ColouredCell>& cells, ColourPattern pattern, const ServerRule& rule,
                          quint32 seed)
{
    const QList<Unit> units = unitsOf(cells, rule);
    int characters = 0;
    for (const Unit& unit : units)
        characters += !unit.space;
    // With no visible character there is nothing to lay, and the cells keep their own numbers.
    if (characters == 0)
        return numbersOf(cells);
    const QList<int> colours = runColours(cells, units, pattern, characters, seed);
    // The most runs that still reach the server whole, each as long as the others or one longer, the
    // longer first.
    QList<int> laid;
    // Tries the most runs first and stops at the first count whose code reaches the server; if
    // none does, the single-run layout is returned.
    for (int runs = int(std::min<qsizetype>(colours.size(), characters)); runs >= 1; --runs) {
        // Example: 7 characters in 3 runs gives shorter 2 and longer 1, so the runs are 3, 2 and 2
        // long.
        const int shorter = characters / runs;
        const int longer = characters % runs;
        QList<int> chosen(units.size(), 0);
        int run = 0;
        int inRun = 0;
        for (qsizetype u = 0; u < units.size(); ++u) {
            if (units[u].space)
                continue;
            // A run ends once it reaches its length; spaces are skipped here and get their run's
            // colour in coloursOf.
            if (inRun == shorter + (run < longer ? 1 : 0)) {
                ++run;
                inRun = 0;
            }
            chosen[u] = colourOfNumber(colours[run]);
            ++inRun;
        }
        laid = coloursOf(cells, units, chosen);
        if (reachesServerWhole(plainCodeOf(withColours(cells, laid), rule), rule))
            break;
    }
    return laid;
}
