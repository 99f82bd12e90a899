// Reading a machine-wide settings file grows linearly with its size, also with many sections.

#include "platform/IniFile.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray sections(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "[Section" + QByteArray::number(i) + "]\nLanguage=" + QByteArray::number(i % 21) + "\n";
    return text;
}

void ParseSections(benchmark::State& state)
{
    const QByteArray text = sections(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(IniFile::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseSections)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

} // namespace

BENCHMARK_MAIN();
