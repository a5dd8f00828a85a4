// Times finding and reading the game's charset along OpenArena's folders as Debian installs them, and
// drawing a sixteen-character name with it: the work the game view does once after its first frame, and
// on each change of the name.
#include "settings/gamecharset.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace
{

const QStringList& openArenaArchives()
{
    static const QStringList archives = gameArchives(systemGameFolders(Game::OpenArena));
    return archives;
}

void findOpenArenaCharset(benchmark::State& state)
{
    for (auto _ : state) {
        const FoundCharset found = findGameCharset(openArenaArchives());
        if (found.result != CharsetResult::Found) {
            state.SkipWithError("OpenArena's charset is not installed (Debian's openarena)");
            return;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(findOpenArenaCharset)->Unit(benchmark::kMillisecond);

void drawSixteenCharacters(benchmark::State& state)
{
    const FoundCharset found = findGameCharset(openArenaArchives());
    if (found.result != CharsetResult::Found) {
        state.SkipWithError("OpenArena's charset is not installed (Debian's openarena)");
        return;
    }
    const QList<DrawnCharacter> name = drawnCharacters(QStringLiteral("^1abcd^2EFGH^3ijkl^4MNOP"));
    for (auto _ : state)
        benchmark::DoNotOptimize(found.charset.drawName(name, int(state.range(0))));
}
// The game's cell, twice it (scale 2) and a smooth size between (scale 1.5).
BENCHMARK(drawSixteenCharacters)->Arg(16)->Arg(32)->Arg(24)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt's image plugins, which read the TGA, need an application.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
