// Times the code Code and Apply choose for a name that does not fit, as it runs on every change to the
// name: random sixteen-cell names, the names that were slow or wrong before, and the slowest names a
// search finds, for each game. Random names report their median, 99th percentile and slowest time.
#include "name/codesearch.h"
#include "name/gamerules.h"
#include "name/palette.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace
{

const QStringList Characters{"a", "B", "p", "X", " ", " ", "^", "^", "1", "8", "%", "\u00e9", "\u00d2"};

// Sixteen cells, each a character of the list, uncoloured (0) or in one of the eight colours.
using Cells = std::array<std::pair<int, QString>, 16>;

Cells randomCells(QRandomGenerator& generator)
{
    Cells cells;
    for (auto& cell : cells)
        cell = {generator.bounded(PaletteSize + 1), Characters[generator.bounded(int(Characters.size()))]};
    return cells;
}

// Black as the game writes it: ^0 for OpenArena, whose module draws ^8 orange.
QString inGame(QString code, const ServerRule& rule)
{
    return code.replace(QStringLiteral("^8"), QStringLiteral("^") + QLatin1Char(rule.blackDigit));
}

QString composed(const Cells& cells, const ServerRule& rule)
{
    QString code;
    for (const auto& [colour, character] : cells)
        code += (colour ? caretCode(colour) : QString()) + character;
    return inGame(code, rule);
}

std::vector<QString> randomNames(int count, quint32 seed, const ServerRule& rule)
{
    QRandomGenerator generator(seed);
    std::vector<QString> names;
    while (int(names.size()) < count) {
        const QString name = composed(randomCells(generator), rule);
        if (name.size() > ServerNameBytes)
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

// Random changes of one cell to the slowest name found so far, keeping a change that makes it slower.
QString slowestBySearch(const ServerRule& rule, quint32 seed)
{
    QRandomGenerator generator(seed);
    const auto timeOf = [&](const QString& name) {
        double least = 1;
        for (int i = 0; i < 3; ++i)
            least = std::min(least, secondsFor(name, rule));
        return least;
    };
    Cells slowest = randomCells(generator);
    double seconds = timeOf(composed(slowest, rule));
    for (int step = 0; step < 600; ++step) {
        Cells cells = slowest;
        cells[std::size_t(generator.bounded(16))] = {generator.bounded(PaletteSize + 1),
                                                     Characters[generator.bounded(int(Characters.size()))]};
        const QString name = composed(cells, rule);
        if (name.size() <= ServerNameBytes)
            continue;
        if (const double time = timeOf(name); time > seconds) {
            seconds = time;
            slowest = cells;
        }
    }
    return composed(slowest, rule);
}

void randomNamesOf(benchmark::State& state, Game game)
{
    const ServerRule& rule = serverRule(game);
    const std::vector<QString> names = randomNames(1000, 26, rule);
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
    for (auto _ : state)
        benchmark::DoNotOptimize(gameCode(name, rule));
}

const QString SlowOpenArena = QStringLiteral("^5 ^2 ^3 ^4 ^5 ^6 ^6 ^8^^3 ^2 ^3 ^4 ^5 ^6 ^7 ^7 ");
const QString SixteenSpaces = QStringLiteral("^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ");
const QString PlayerName = QStringLiteral("^5P^5l^5a^5y^5e^5r^8^^8^^8p^8F^5A^5B^5C^5D^5E^5F");
// Black letters after carets and coloured spaces, which keep the most states apart.
const QString CaretsAndSpaces = QStringLiteral("^1^^8p^2 ^8^^8x^3 ^8^^8p^4 ^8^^8h^5 ^8^^8P^6 ^8^^8X");
// Typed carets, then black digits: once OpenArena removes the codes, each digit takes a caret with it.
const QString CaretsBeforeDigits = QStringLiteral("^1^^2^^3^^4^^5^^6^^7^^1^^81^82^83^84^85^86^87^88");

} // namespace

int main(int argc, char** argv)
{
    for (const ServerRule& rule : ServerRules) {
        const Game game = rule.game;
        const std::string name = rule.gameName;
        benchmark::RegisterBenchmark((name + ": 1000 random names").c_str(),
                                     [game](benchmark::State& state) { randomNamesOf(state, game); })
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        const std::vector<std::pair<std::string, QString>> names{
            {"coloured spaces around a black caret", inGame(SlowOpenArena, rule)},
            {"sixteen spaces coloured 1 to 8 twice", inGame(SixteenSpaces, rule)},
            {"Player^^pFABCDEF", inGame(PlayerName, rule)},
            {"carets before black letters", inGame(CaretsAndSpaces, rule)},
            {"carets before black digits", inGame(CaretsBeforeDigits, rule)},
            {"slowest found by search", slowestBySearch(rule, 26)},
            {"slowest found by another search", slowestBySearch(rule, 62)},
        };
        for (const auto& [title, code] : names) {
            const auto run = [game, code](benchmark::State& state) { oneName(state, game, code); };
            benchmark::RegisterBenchmark((name + ": " + title).c_str(), run)->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
