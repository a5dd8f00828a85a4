// Times a paste from the text a drop or the clipboard hands over to the characters that go into the
// cells: the text's start taken from the data, then cut into cells with its codes and refused
// characters counted. No X server: the data is already in the process, as after the platform's transfer.
#include "name/codecells.h"
#include "platform/clipboard.h"

#include <QGuiApplication>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace
{

constexpr qsizetype Megabyte = 1000 * 1000;

// A name line, then letters in lines of 79.
QString largeText(qsizetype size)
{
    QString text = QStringLiteral("^1Glint^7work ");
    text.reserve(size + size / 79 + 16);
    while (text.size() < size)
        text += QString(79, u'a') + u'\n';
    return text;
}

// A letter, then combining marks of two classes by turns, which the composed form must put in order.
QString combiningMarks(qsizetype count)
{
    QString text = QStringLiteral("a");
    for (qsizetype i = 0; i < count; ++i)
        text += i % 2 ? QChar(0x0316) : QChar(0x0301);
    return text;
}

void fillCells(benchmark::State& state, const QMimeData& mime)
{
    for (auto _ : state) {
        const PastedText text = pastedText(&mime);
        const DecodedCode decoded = decodeNameCode(text.text, 16);
        benchmark::DoNotOptimize(decoded.leftOut);
        state.counters["cells"] = double(decoded.cells.size());
        state.counters["refused"] = double(decoded.refused.count);
    }
}

void utf8Bytes100MB(benchmark::State& state)
{
    QMimeData mime;
    mime.setData(QStringLiteral("text/plain;charset=utf-8"), largeText(100 * Megabyte).toUtf8());
    fillCells(state, mime);
}

void string100MB(benchmark::State& state)
{
    QMimeData mime;
    mime.setText(largeText(100 * Megabyte));
    fillCells(state, mime);
}

void combiningMarks100k(benchmark::State& state)
{
    QMimeData mime;
    mime.setText(combiningMarks(100'000));
    fillCells(state, mime);
}

void refusedCharacters100k(benchmark::State& state)
{
    QMimeData mime;
    mime.setText(QString(100'000, u'\t'));
    fillCells(state, mime);
}

} // namespace

BENCHMARK(utf8Bytes100MB)->Unit(benchmark::kMillisecond);
BENCHMARK(string100MB)->Unit(benchmark::kMillisecond);
BENCHMARK(combiningMarks100k)->Unit(benchmark::kMillisecond);
BENCHMARK(refusedCharacters100k)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
