// Times the code Code and Apply choose for a name, as it runs on every change to the name: random names
// that do not fit and names that fit, the names that were slow or wrong before, and the slowest names a
// search finds, for each game. Random names report their median, 99th percentile and slowest time.
// --climb_steps=N sets how long each search for a slow name climbs (600 steps unless given).
#include "name/codesearch.h"
#include "name/gamerules.h"
#include "name/palette.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace
{

const QStringList Characters{"a", "B", "p", "X", " ", " ", "^", "^", "1", "8", "%", "\u00e9", "\u00d2"};

// Sixteen cells, each a character of the list, uncoloured (0) or in one of the eight colours; a cell left
// empty has no character.
using Cells = std::array<std::pair<int, QString>, 16>;

std::pair<int, QString> randomCell(QRandomGenerator& generator)
{
    return {generator.bounded(PaletteSize + 1), Characters[generator.bounded(int(Characters.size()))]};
}

// Every cell filled, or, for a name that fits, the first of them.
Cells randomCells(QRandomGenerator& generator, bool fits)
{
    Cells cells;
    const int filled = fits ? generator.bounded(1, 17) : 16;
    for (int i = 0; i < filled; ++i)
        cells[std::size_t(i)] = randomCell(generator);
    return cells;
}

// Black as the game writes it: ^0 for OpenArena, whose module draws ^8 orange.
QString inGame(QString code, const ServerRule& rule)
{
    return code.replace(QStringLiteral("^8"), QStringLiteral("^") + QLatin1Char(rule.blackDigit));
}

// One cell for each character, in the colour given for it.
Cells cellsOf(const std::array<int, 16>& colours, const QString& characters)
{
    Cells cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {colours[i], characters.at(qsizetype(i))};
    return cells;
}

QString composed(const Cells& cells, const ServerRule& rule)
{
    QString code;
    for (const auto& [colour, character] : cells)
        code += (colour ? caretCode(colour) : QString()) + character;
    return inGame(code, rule);
}

bool fitsOnServer(const QString& name)
{
    return name.size() <= ServerNameBytes;
}

std::vector<QString> randomNames(int count, quint32 seed, const ServerRule& rule, bool fit)
{
    QRandomGenerator generator(seed);
    std::vector<QString> names;
    while (int(names.size()) < count) {
        const QString name = composed(randomCells(generator, fit), rule);
        if (fitsOnServer(name) == fit)
            names.push_back(name);
    }
    return names;
}

double secondsFor(const QString& name, const ServerRule& rule)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(gameCode(name, rule));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int ClimbSteps = 600;

// Random changes of one cell to the slowest name found so far, keeping a change that makes it slower;
// among names that fit, or those that do not; from a random name or the one given.
QString slowestBySearch(const ServerRule& rule, quint32 seed, bool fit,
                        const std::optional<Cells>& start = {})
{
    QRandomGenerator generator(seed);
    const auto timeOf = [&](const QString& name) {
        double least = 1;
        for (int i = 0; i < 3; ++i)
            least = std::min(least, secondsFor(name, rule));
        return least;
    };
    Cells slowest = start.value_or(randomCells(generator, fit));
    while (fitsOnServer(composed(slowest, rule)) != fit)
        slowest = randomCells(generator, fit);
    double seconds = timeOf(composed(slowest, rule));
    for (int step = 0; step < ClimbSteps; ++step) {
        Cells cells = slowest;
        // A name that fits may also lose or gain a cell at its end.
        auto& cell = cells[std::size_t(generator.bounded(16))];
        cell = fit && generator.bounded(4) == 0 ? std::pair<int, QString>{} : randomCell(generator);
        const QString name = composed(cells, rule);
        if (fitsOnServer(name) != fit || name.isEmpty())
            continue;
        if (const double time = timeOf(name); time > seconds) {
            seconds = time;
            slowest = cells;
        }
    }
    return composed(slowest, rule);
}

void randomNamesOf(benchmark::State& state, Game game, bool fit)
{
    const ServerRule& rule = serverRule(game);
    const std::vector<QString> names = randomNames(1000, 26, rule, fit);
    std::vector<double> least(names.size(), 1);
    for (auto _ : state) {
        for (std::size_t i = 0; i < names.size(); ++i)
            least[i] = std::min(least[i], secondsFor(names[i], rule));
    }
    std::sort(least.begin(), least.end());
    state.counters["median_us"] = least[least.size() / 2] * 1e6;
    state.counters["p99_us"] = least[least.size() * 99 / 100] * 1e6;
    state.counters["slowest_us"] = least.back() * 1e6;
}

void oneName(benchmark::State& state, Game game, const QString& name)
{
    const ServerRule& rule = serverRule(game);
    state.SetLabel(name.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(gameCode(name, rule));
}

const QString SlowOpenArena = QStringLiteral("^5 ^2 ^3 ^4 ^5 ^6 ^6 ^8^^3 ^2 ^3 ^4 ^5 ^6 ^7 ^7 ");
const QString SixteenSpaces = QStringLiteral("^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ");
const QString PlayerName = QStringLiteral("^5P^5l^5a^5y^5e^5r^8^^8^^8p^8F^5A^5B^5C^5D^5E^5F");
// A typed caret, then a black letter, among coloured spaces: once the slowest kind of name.
const QString CaretAmongSpacesCharacters = QStringLiteral("  ^a           \u00df");
const Cells CaretAmongSpaces =
    cellsOf({1, 8, 7, 8, 1, 7, 3, 5, 2, 6, 4, 1, 3, 5, 2, 7}, CaretAmongSpacesCharacters);
// Names that fit but lose on a server what another code keeps: as composed, the caret and x, or three spaces.
const QString CaretBeforeBlack = QStringLiteral("^1^^8x");
const QString LeadingSpaces = QStringLiteral("  ^6    ^7k");
const Cells CaretAmongSpacesThatFits =
    cellsOf({0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, CaretAmongSpacesCharacters);
// The slowest a climb of 100,000 steps found, as slow as the caret among coloured spaces: one that does
// not fit, and one that fits.
const QString ClimbedCaretAmongSpaces =
    QStringLiteral("^2 ^8 ^7^^8 ^1 ^1 ^3 ^2 ^5 ^6 ^4 ^8 ^3 ^5 ^2 ^7\u00df");
const QString ClimbedCaretThatFits = QStringLiteral(" ^7^^8X^4 ^7 ^2 ^4 ^5 ^4 ^4  ^3  ^ ");
// Black letters after carets and coloured spaces, which keep the most states apart.
const QString CaretsAndSpaces = QStringLiteral("^1^^8p^2 ^8^^8x^3 ^8^^8p^4 ^8^^8h^5 ^8^^8P^6 ^8^^8X");
// Typed carets, then black digits: once OpenArena removes the codes, each digit takes a caret with it.
const QString CaretsBeforeDigits = QStringLiteral("^1^^2^^3^^4^^5^^6^^7^^1^^81^82^83^84^85^86^87^88");

} // namespace

int main(int argc, char** argv)
{
    const std::string stepsFlag = "--climb_steps=";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).starts_with(stepsFlag))
            ClimbSteps = std::stoi(std::string(argv[i]).substr(stepsFlag.size()));
    }
    for (const ServerRule& rule : ServerRules) {
        const Game game = rule.game;
        const std::string name = rule.gameName;
        for (const bool fit : {false, true}) {
            const auto run = [game, fit](benchmark::State& state) { randomNamesOf(state, game, fit); };
            benchmark::RegisterBenchmark(
                (name + (fit ? ": 1000 random names that fit" : ": 1000 random names")).c_str(), run)
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        }
        const std::vector<std::pair<std::string, QString>> names{
            {"coloured spaces around a black caret", inGame(SlowOpenArena, rule)},
            {"sixteen spaces coloured 1 to 8 twice", inGame(SixteenSpaces, rule)},
            {"Player^^pFABCDEF", inGame(PlayerName, rule)},
            {"carets before black letters", inGame(CaretsAndSpaces, rule)},
            {"carets before black digits", inGame(CaretsBeforeDigits, rule)},
            {"a typed caret, then black, among coloured spaces", composed(CaretAmongSpaces, rule)},
            {"fits: a typed caret before black", inGame(CaretBeforeBlack, rule)},
            {"fits: leading spaces and a fourth in a row", inGame(LeadingSpaces, rule)},
            {"fits: a typed caret, then black, among spaces", composed(CaretAmongSpacesThatFits, rule)},
            {"slowest a long climb found", inGame(ClimbedCaretAmongSpaces, rule)},
            {"fits: slowest a long climb found", inGame(ClimbedCaretThatFits, rule)},
            {"slowest found by search", slowestBySearch(rule, 26, false)},
            {"slowest found by another search", slowestBySearch(rule, 62, false)},
            {"slowest that fits found by search", slowestBySearch(rule, 26, true)},
            {"slowest that fits found by another search", slowestBySearch(rule, 62, true)},
            {"slowest found from the caret among spaces", slowestBySearch(rule, 26, false, CaretAmongSpaces)},
            {"slowest that fits found from the caret among spaces",
             slowestBySearch(rule, 26, true, CaretAmongSpacesThatFits)},
        };
        for (const auto& [title, code] : names) {
            const auto run = [game, code](benchmark::State& state) { oneName(state, game, code); };
            // With --benchmark_repetitions, the fastest run too: the least that other work on the machine
            // added.
            benchmark::RegisterBenchmark((name + ": " + title).c_str(), run)
                ->Unit(benchmark::kMicrosecond)
                ->ComputeStatistics("min", [](const std::vector<double>& times) {
                    return *std::min_element(times.begin(), times.end());
                });
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
