// Times finding and reading the game's charset along OpenArena's folders as Debian installs them, and
// drawing a sixteen-character name with it: the work the game view does once after its first frame, and
// on each change of the name.
#include "app/gameview.h"
#include "settings/gamecharset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <benchmark/benchmark.h>

#include <memory>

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

// A map collection: 300 archives of 1,500 members each, none of them the charset.
QString mapCollection()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const QString first = dir.filePath(QStringLiteral("map000.pk3"));
        QuaZip zip(first);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        for (int member = 0; member < 1500; ++member) {
            QuaZipFile out(&zip);
            if (!out.open(QIODevice::WriteOnly,
                          QuaZipNewInfo(QStringLiteral("textures/map/t%1.tga").arg(member))))
                return false;
            out.write("x");
        }
        zip.close();
        for (int copy = 1; copy < 300; ++copy)
            if (!QFile::copy(first, dir.filePath(QStringLiteral("map%1.pk3").arg(copy, 3, 10, QChar(u'0')))))
                return false;
        return true;
    }();
    return made ? dir.path() : QString();
}

// The whole search of the collection, nothing remembered: how long the view goes on searching after it
// has first been drawn.
void searchMapCollection(benchmark::State& state)
{
    const QString folder = mapCollection();
    for (auto _ : state) {
        const FoundCharset found = findGameCharset(gameArchives({folder}));
        if (found.result != CharsetResult::NotFound) {
            state.SkipWithError("the collection holds a charset");
            return;
        }
    }
}
BENCHMARK(searchMapCollection)->Unit(benchmark::kMillisecond);

// From a key reaching the window to the game view showing it, while the view searches the collection:
// a fresh view (nothing remembered) every ten keys, and a pause between keys as a player types.
void keyWhileSearching(benchmark::State& state)
{
    const QString folder = mapCollection();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* cell = new QLineEdit(&window);
    layout->addWidget(cell);
    std::unique_ptr<GameView> view;
    const auto newView = [&] {
        view = std::make_unique<GameView>(&window);
        layout->addWidget(view.get());
        QObject::connect(cell, &QLineEdit::textChanged, view.get(), &GameView::showName);
        view->setGameFolders({folder});
        view->show();
        // Drawn once: the search starts.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    window.show();
    double slowest = 0;
    qint64 keys = 0;
    for (auto _ : state) {
        if (keys % 10 == 0) {
            cell->clear();
            newView();
        }
        const QString expected = cell->text() + QLatin1Char('a');
        QElapsedTimer shown;
        shown.start();
        QCoreApplication::postEvent(cell, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        while (view->shownText() != expected)
            QCoreApplication::processEvents();
        // The update it asked for: drawn.
        QCoreApplication::processEvents();
        const double seconds = shown.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        ++keys;
        QThread::msleep(10);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(keyWhileSearching)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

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
    // Qt's image plugins, which read the TGA, need an application; the view a widget one.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
