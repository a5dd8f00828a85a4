// Times one Apply on game configs of different sizes up to what the engine runs: appending must cost the
// same whatever the size. The config is cut back to its size between Applies, outside the timing.
#include "output/configwriter.h"
#include "platform/messages.h"
#include "settings/gameinstall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

class SilentMessages final : public MessageBoxes
{
public:
    MessageAnswer show(const Message& message) override
    {
        failed = failed || message.title != QStringLiteral("Written to file");
        return MessageAnswer::Ok;
    }
    bool failed = false;
};

void applyToConfigOfSize(benchmark::State& state)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-XXXXXX"));
    const QString root = dir.path() + u'/';
    QDir().mkpath(root + QStringLiteral("baseq3"));
    QFile config(root + QStringLiteral("baseq3/q3config.cfg"));
    if (!config.open(QIODevice::WriteOnly) || !config.resize(state.range(0))) {
        state.SkipWithError("cannot make the config file");
        return;
    }

    SilentMessages messages;
    const QString code = QStringLiteral("^1Glint^7work");
    const GameInstall install = gameInstall(root);
    for (auto _ : state) {
        applyNameCode(code, install, messages);
        state.PauseTiming();
        config.resize(state.range(0));
        state.ResumeTiming();
    }
    if (messages.failed)
        state.SkipWithError("an Apply failed");
}

} // namespace

BENCHMARK(applyToConfigOfSize)->Arg(1 << 10)->Arg(64 << 10)->Arg(127 << 10)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
