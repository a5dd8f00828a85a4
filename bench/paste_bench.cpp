// Times a paste of a large text that another program holds on the X11 clipboard: the platform's transfer
// alone (the bytes Qt hands over), the paste as it was (the whole text as a string, then cut into cells),
// and the paste now (only the start of the bytes decoded, the rest counted to a bound). Run by
// bench/paste.sh, which starts Xvfb and xclip with the text; needs a display.
#include "name/codecells.h"
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace
{

const QString Utf8Text = QStringLiteral("text/plain;charset=utf-8");

void platformTransfer(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(Utf8Text);
        benchmark::DoNotOptimize(bytes.size());
        state.counters["bytes"] = double(bytes.size());
    }
}

void pasteAsItWas(benchmark::State& state)
{
    for (auto _ : state) {
        const DecodedCode decoded = decodeNameCode(QGuiApplication::clipboard()->text(), 16);
        benchmark::DoNotOptimize(decoded.leftOut);
    }
}

void pasteNow(benchmark::State& state)
{
    for (auto _ : state) {
        const PastedText text = clipboardText();
        const DecodedCode decoded = decodeNameCode(text.text, 16);
        benchmark::DoNotOptimize(decoded.leftOut);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (!QGuiApplication::clipboard()->mimeData()->hasFormat(Utf8Text)) {
        fprintf(stderr, "the clipboard holds no UTF-8 text\n");
        return 1;
    }
    // Once each: a transfer of a gigabyte takes seconds, and its time hardly varies.
    BENCHMARK(platformTransfer)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
    BENCHMARK(pasteNow)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
    if (qEnvironmentVariableIsEmpty("SKIP_OLD_PASTE"))
        BENCHMARK(pasteAsItWas)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
