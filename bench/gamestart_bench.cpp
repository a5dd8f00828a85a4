// Times Load and Apply on game folders whose configs keep the engine's start busy up to its own limits:
// loops that never end, loops that grow the command buffer until it overflows, lines without separators,
// mods with configs of their own. Every one must answer within 50 ms. Apply's writes are undone between
// runs, outside the timing.
#include "output/configreader.h"
#include "output/configwriter.h"
#include "platform/messages.h"
#include "settings/gameinstall.h"
#include "settings/gamestart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>

namespace
{

// Answers every question with its default, as a player pressing Enter would.
class DefaultAnswers final : public MessageBoxes
{
public:
    MessageAnswer show(const Message& message) override { return message.defaultButton; }
    void setMainWindow(QWidget*) override {}
};

using Files = QList<std::pair<QString, QByteArray>>;

// A config the fuzzer in fuzz/ found, as every file that it execs.
Files seedEverywhere(const char* seed, const QStringList& execs)
{
    QFile file(QStringLiteral(GAMESTART_SEEDS) + QLatin1String(seed));
    // If the seed file cannot be opened, the text is empty, so every listed file is written empty
    // and the benchmark runs on empty configs rather than stopping.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    Files files;
    for (const QString& name : execs)
        files.append({"baseq3/" + name + ".cfg", text});
    return files;
}

// A labelled set of files for one game folder; writeFolder adds the main config to it, and the
// name becomes part of both benchmark titles.
struct Folder {
    const char* name;
    Files files; // below the root
};

QList<Folder> folders()
{
    // "seta name x;" is 12 bytes, so 10900 of them make 130,800 bytes on one line with no line
    // end.
    const QByteArray names = QByteArray("seta name x;").repeated(10900);
    // One line of 131,000 bytes with no separator at all.
    const QByteArray noSeparator(131000, 'x');
    const QByteArray fuzzerFile("autoexVVVVVVVVVVVVVVuVVVVVVVVVVVVVVVVVVVVxxxxxxxxxxxxxxx");
    // The same text goes into all three files of its entry, and each one execs fuzzerFile and
    // aoxuteec, so the three files exec one another in a cycle.
    const QByteArray fuzzerFind = QByteArray(230, 'x') + "ame Loop\nexec " + fuzzerFile + "\nexec aoxuteec\n";
    // Configs in two mod folders, appended only to the first two folders of the list.
    const Files mods{{"cpma/q3config.cfg", "seta name Cpma\n"}, {"osp/autoexec.cfg", "seta name Osp\n"}};
    QList<Folder> list{
        {"10900 names, exec of itself last", {{"baseq3/autoexec.cfg", names + "exec autoexec"}}},
        {"10900 names, exec of itself, line end", {{"baseq3/autoexec.cfg", names + "exec autoexec\n"}}},
        {"131000 bytes, exec of itself last", {{"baseq3/autoexec.cfg", noSeparator + "\nexec autoexec"}}},
        {"131000 bytes, exec of itself, line end",
         {{"baseq3/autoexec.cfg", noSeparator + "\nexec autoexec\n"}}},
        {"exec of itself after a name, line end",
         {{"baseq3/autoexec.cfg", "seta name Loop\nexec autoexec\n"}}},
        {"vstr of itself", {{"baseq3/autoexec.cfg", "set l \"vstr l\"; vstr l\nseta name V\n"}}},
        {"toggle and exec of itself, line end",
         {{"baseq3/autoexec.cfg", "toggle name A B\nexec autoexec\n"}}},
        {"two execs of itself", {{"baseq3/autoexec.cfg", "exec autoexec\nexec autoexec\nseta name Two\n"}}},
        // Found by the fuzzer in fuzz/.
        {"a line of 230 bytes, then two execs of itself",
         {{"baseq3/autoexec.cfg", QByteArray(230, 'x') + "ame Loop\nexec autoexec\nexec autoexec\n"}}},
        {"three files of a line of 230 bytes and two execs",
         {{"baseq3/autoexec.cfg", fuzzerFind},
          {"baseq3/" + fuzzerFile + ".cfg", fuzzerFind},
          {"baseq3/aoxuteec.cfg", fuzzerFind}}},
        {"six files of waits and execs",
         seedEverywhere("waits-and-execs-of-six-files",
                        {"autoexec", "a1utoexec", "&utoexec", "au", "auyoexec", "aoxuteec"})},
        {"toggles through five values", seedEverywhere("toggles-of-five-rounds", {"autoexec"})},
        {"toggles and execs of six files",
         seedEverywhere("toggles-and-execs-of-six-files",
                        {"autoexec", "autoexVp", "auVVVVVVVVVVVVVuVVVVVVVVVVVxxxx", "aguxxxxzxxxL&opo",
                         "aoxuteectoe", "aguhtoexV/aep"})},
        {"an unclosed comment of 130000 bytes", {{"baseq3/autoexec.cfg", "/*" + QByteArray(130000, 'y')}}},
    };
    // count is taken before anything is appended, so the copies added here are never copied again;
    // i < count keeps the loop within a list shorter than two.
    for (qsizetype i = 0, count = list.size(); i < 2 && i < count; ++i) {
        Folder withMods = list[i];
        withMods.files += mods;
        // The copy gets its own name, so its benchmarks do not share titles with the folder it
        // came from.
        withMods.name = i == 0 ? "10900 names, exec of itself last, cpma and osp"
                               : "10900 names, exec of itself, line end, cpma and osp";
        list.append(withMods);
    }
    return list;
}

bool writeFolder(const Folder& folder, const QString& root)
{
    Files files = folder.files;
    // Every folder gets a main config; a folder file with the same path comes later in the loop
    // and replaces it.
    files.prepend({"baseq3/q3config.cfg", "seta name Main\n"});
    for (const auto& [path, bytes] : files) {
        // Creates the file's parent folder first: "cpma/q3config.cfg" creates root plus "cpma".
        QDir().mkpath(QFileInfo(root + path).path());
        QFile file(root + path);
        // A failure to open or a short write stops the folder, and the caller skips the benchmark.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

void load(benchmark::State& state, const Folder& folder)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    if (!writeFolder(folder, root)) {
        state.SkipWithError("cannot make the game folder");
        return;
    }
    DefaultAnswers messages;
    for (auto _ : state)
        benchmark::DoNotOptimize(loadNameFromGame(gameInstall(root), 16, messages));
}

void apply(benchmark::State& state, const Folder& folder)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    DefaultAnswers messages;
    for (auto _ : state) {
        // Rewriting every file before each Apply undoes what the last Apply wrote, and on the
        // first iteration creates the folder.
        state.PauseTiming();
        const bool written = writeFolder(folder, root);
        state.ResumeTiming();
        // Checked only after ResumeTiming, so the pause is always ended before the benchmark
        // stops.
        if (!written) {
            state.SkipWithError("cannot make the game folder");
            return;
        }
        applyNameCode(QStringLiteral("^1Glint"), gameInstall(root), messages);
    }
}

// Runs while statics are initialised, so every folder's Load and Apply benchmarks exist before
// main runs them.
const bool registered = [] {
    for (const Folder& folder : folders()) {
        benchmark::RegisterBenchmark((QByteArray("Load/") + folder.name).constData(), load, folder)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((QByteArray("Apply/") + folder.name).constData(), apply, folder)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

// The main defined here runs the benchmarks registered above.
BENCHMARK_MAIN();
