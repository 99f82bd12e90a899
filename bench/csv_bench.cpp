// Reading an imported name list grows linearly with its size, for the shapes that give away
// string building that copies what it has read so far: many short rows, and long quoted fields
// full of doubled quotes and line breaks.

#include "core/CsvFile.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray shortRows(qsizetype bytes)
{
    QByteArray text;
    while (text.size() < bytes)
        text += "Northfield,Smith,Enoch Webb,Amos Hale\r\n";
    return text;
}

QByteArray oneLongQuotedField(qsizetype bytes)
{
    QByteArray text = "\"";
    while (text.size() < bytes)
        text += "ab\"\"cd\r\n";
    return text + "\"\r\n";
}

void ReadShortRows(benchmark::State& state)
{
    const QByteArray text = shortRows(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCsv(text, nullptr));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(ReadShortRows)->RangeMultiplier(4)->Range(1 << 16, 1 << 24)->Unit(benchmark::kMillisecond)->Complexity();

void ReadLongQuotedField(benchmark::State& state)
{
    const QByteArray text = oneLongQuotedField(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCsv(text, nullptr));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(ReadLongQuotedField)
    ->RangeMultiplier(4)
    ->Range(1 << 16, 1 << 24)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
