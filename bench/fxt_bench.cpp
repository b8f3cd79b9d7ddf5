// Timings of the game text reader and of the broken reference scan.
#include "fxt/BrokenReferences.h"
#include "fxt/FXTConv.h"
#include "text/ByteText.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {
// Game text of about `bytes` bytes: entries "[number]words", some with accented letters.
std::string GameText(std::size_t bytes) {
    std::string text;
    for (int entry = 0; text.size() < bytes; ++entry) {
        text.append("[").append(std::to_string(entry * 2)).append("]Go to the ");
        text.append(entry % 5 == 0 ? "caf\xE9 " : "docks ").append("and wait for the call.\n");
    }
    return text;
}

// A script whose BRIEF lines cite every number up to count: half exist in the game text above
// (the even ones), half do not.
std::vector<std::string> Script(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_string(i) + " BRIEF 0 " + std::to_string(i + 1) + " 0 0 " +
                        std::to_string(i));
    return lines;
}

const std::string kCommands = "BRIEF\nP_BRIEF\nSPEECH_BRIEF";

void BM_DecodeFXT(benchmark::State& state) {
    const std::string stored = EncodeFXT(GameText(64u << 20));
    for (auto _ : state) {
        MemoryStream source(stored);
        std::size_t decoded = 0;
        DecodeFXTStream(source, [&decoded](std::string_view block) { decoded += block.size(); });
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stored.size()));
}
BENCHMARK(BM_DecodeFXT)->Unit(benchmark::kMillisecond);

void Scan(benchmark::State& state, bool oneSearch) {
    const std::string fxt = GameText(1u << 20);
    const std::vector<std::string> script = Script(static_cast<int>(state.range(0)));
    const std::vector<std::string_view> lines(script.begin(), script.end());
    for (auto _ : state) {
        if (oneSearch) {
            benchmark::DoNotOptimize(FindBrokenReferences(lines, kCommands, fxt));
        } else { // the same scan answering each key with the plain search
            std::size_t broken = 0;
            for (std::string_view line : lines)
                broken += !HasFXTEntryByLines(fxt, std::string(LastWord(line)) + "]");
            benchmark::DoNotOptimize(broken);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Scan(benchmark::State& state) {
    Scan(state, true);
}
void BM_ScanLineByLine(benchmark::State& state) {
    Scan(state, false);
}
BENCHMARK(BM_Scan)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineByLine)->Arg(1'000)->Unit(benchmark::kMillisecond);

// One script word of 2,000 characters against a 2 MB game text of long lines full of "]".
void BM_ScanLongWord(benchmark::State& state) {
    std::string fxt;
    while (fxt.size() < (2u << 20))
        fxt += "[" + std::string(4000, 'a') + "]" + std::string(100, ']') + "\n";
    const std::string script = "1 BRIEF 0 " + std::string(2000, 'a');
    const std::vector<std::string_view> lines = {script};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindBrokenReferences(lines, kCommands, fxt));
}
BENCHMARK(BM_ScanLongWord)->Unit(benchmark::kMillisecond);

// A command word list of 100 MB against a script of 2,622 lines.
void BM_ScanHugeCommandList(benchmark::State& state) {
    std::string words;
    for (int word = 0; words.size() < (100u << 20); ++word)
        words += "COMMAND_" + std::to_string(word) + "\n";
    words += "BRIEF";
    const std::string fxt = GameText(1u << 20);
    const std::vector<std::string> script = Script(2622);
    const std::vector<std::string_view> lines(script.begin(), script.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(FindBrokenReferences(lines, words, fxt));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
}
BENCHMARK(BM_ScanHugeCommandList)->Unit(benchmark::kMillisecond);
} // namespace
