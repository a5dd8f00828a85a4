// Times the windows that show stored favourites when the store holds a 50 MB name, as an edited or
// damaged store can: the Organise window opening and the first overwrite question.
#include "favourites/form4.h"
#include "favourites/slots.h"
#include "platform/messages.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

constexpr qsizetype HugeName = 50'000'000;

class DecliningMessages final : public MessageBoxes
{
public:
    MessageAnswer show(const Message& message) override
    {
        longest = std::max(longest, message.text.size());
        return MessageAnswer::No;
    }
    qsizetype longest = 0;
};

// A store whose slot 1 holds a 50 MB name and whose other slots are used, written as plain text (the
// settings library itself takes many seconds to write it).
bool writeHugeStore(const QString& folder, benchmark::State& state)
{
    QDir().mkpath(folder + QStringLiteral("/Hueweave"));
    QFile file(SettingsStore(folder).fileOf(AppName));
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the store");
        return false;
    }
    QByteArray content("[Favourites]\nFav1col=");
    content.append(QByteArray(HugeName, 'x'));
    content.append("\nFav1str=^1x\n");
    for (char slot = '2'; slot <= '5'; ++slot)
        content.append(QByteArray("Fav") + slot + "col=N\nFav" + slot + "str=^1N\n");
    if (file.write(content) == content.size())
        return true;
    state.SkipWithError("cannot write the store");
    return false;
}

void openOrganise(SettingsStore& store)
{
    DecliningMessages messages;
    Form4 dialog(store, messages);
    dialog.show();
    QApplication::processEvents();
}

// The store already read once in this run (the window's later looks at it).
void organiseOpens(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!writeHugeStore(dir.path(), state))
        return;
    SettingsStore store(dir.path());
    openOrganise(store);
    for (auto _ : state)
        openOrganise(store);
}

// The first read of the store in a run: the settings library parses the whole 50 MB value.
void organiseOpensFirstInRun(benchmark::State& state)
{
    QTemporaryDir dir;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new file each time, since the settings library keeps what it parsed for the whole run.
        const QString folder = dir.path() + u'/' + QString::number(++run);
        const bool written = writeHugeStore(folder, state);
        state.ResumeTiming();
        if (!written)
            return;
        SettingsStore store(folder);
        openOrganise(store);
    }
}

void firstOverwriteQuestion(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!writeHugeStore(dir.path(), state))
        return;
    SettingsStore store(dir.path());
    DecliningMessages messages;
    addFavourite(QStringLiteral("New"), QStringLiteral("  N"), messages, store);
    for (auto _ : state)
        addFavourite(QStringLiteral("New"), QStringLiteral("  N"), messages, store);
    if (messages.longest > 1000)
        state.SkipWithError("a question showed the name whole");
}

} // namespace

BENCHMARK(organiseOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(organiseOpensFirstInRun)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(firstOverwriteQuestion)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
