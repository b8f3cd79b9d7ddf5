// Timings of the rules that opening and saving a long script runs through.
#include "document/LineFile.h"
#include "document/ScriptFiles.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {
Lines ScriptLines(std::size_t count) {
    Lines lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = std::to_string(i) + " (12,34,4) CAR 5 0";
        if (i % 3 == 0)
            line += "   // car number " + std::to_string(i);
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_SplitFileLines(benchmark::State& state) {
    const std::string bytes = JoinFileLines(ScriptLines(state.range(0)), LineBreak::CrLf);
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitFileLines(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SplitFileLines)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_MergeComments(benchmark::State& state) {
    const Lines mission = ScriptLines(state.range(0));
    Lines comments(mission.size(), "// note");
    for (auto _ : state)
        benchmark::DoNotOptimize(MergeComments(mission, comments));
}
BENCHMARK(BM_MergeComments)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_JoinFileLines(benchmark::State& state) {
    const Lines lines = ScriptLines(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(JoinFileLines(lines, LineBreak::CrLf));
}
BENCHMARK(BM_JoinFileLines)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
} // namespace
