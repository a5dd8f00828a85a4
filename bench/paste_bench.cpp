// Times a paste of a large text that another program holds on the X11 clipboard: the platform's transfer
// alone (what Qt hands over: the bytes where the other program offers UTF-8 by its MIME name, else the
// text that Qt's X11 plugin decodes from them), the paste as it was (the whole text as a string, then cut
// into cells), the paste now, and what the cell's menu reads to enable Paste. Run by bench/paste.sh, which
// starts Xvfb and xclip with the text.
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
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        const qsizetype size = mime->hasFormat(Utf8Text) ? mime->data(Utf8Text).size() : mime->text().size();
        benchmark::DoNotOptimize(size);
        // Qt's X11 plugin gives up on a transfer after a few seconds and hands over nothing.
        state.counters["received"] = double(size);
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

// What the cell's menu asks to enable Paste: as it was, the line edit's own question, which is the text.
void menuAsItWas(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->text().isEmpty());
}

void menuNow(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData()->hasText());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // One paste an iteration: a transfer of a gigabyte takes seconds, and its time hardly varies.
    const int repetitions = qEnvironmentVariableIntValue("PASTE_REPETITIONS");
    for (const auto& [name, run] :
         {std::pair("platformTransfer", &platformTransfer), std::pair("pasteNow", &pasteNow),
          std::pair("pasteAsItWas", &pasteAsItWas), std::pair("menuNow", &menuNow),
          std::pair("menuAsItWas", &menuAsItWas)})
        benchmark::RegisterBenchmark(name, run)
            ->Iterations(1)
            ->Repetitions(std::max(repetitions, 1))
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
