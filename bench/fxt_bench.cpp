// Timings of the game text reader, of what a text number says and of the broken reference scan.
#include "GameTextSample.h"

#include "fxt/BrokenReferences.h"
#include "fxt/FXTConv.h"
#include "fxt/GameTextSet.h"
#include "fxt/TextNumbers.h"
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

// A game's text in four languages of `entries` entries each, as the game's own files store them.
GameTextSet FourLanguages(int entries) {
    GameTextSet set;
    for (const std::string_view language : kGameTextLanguages) {
        const std::string text = SampleLanguageText(language, entries);
        set.add({std::string(language), std::string(language) + ".FXT",
                 GameTextFile::FromText(text, kGameFxt)});
    }
    return set;
}

// Reading a text file of about 50 KB (the game's own are 41 to 50 KB) into its entries.
void BM_ReadGameTextFile(benchmark::State& state) {
    const std::string stored = GameTextFile::FromText(GameText(50'000), kGameFxt).write();
    for (auto _ : state)
        benchmark::DoNotOptimize(GameTextFile::Read(stored));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stored.size()));
}
BENCHMARK(BM_ReadGameTextFile)->Unit(benchmark::kMicrosecond);

// A hover on a text number: the field found in its line, its entry in four languages.
void BM_TextNumberHover(benchmark::State& state) {
    const GameTextSet set = FourLanguages(10'000);
    const std::string line = "523 BRIEF 252 494 90 10985";
    for (auto _ : state) {
        const std::optional<Field> field = TextNumberFieldAt(line, 23, "BRIEF");
        benchmark::DoNotOptimize(set.describe(field->text));
    }
}
BENCHMARK(BM_TextNumberHover)->Unit(benchmark::kMicrosecond);

// Completion and the page's filter: the entries of 10,000 that the digits or words typed match.
void BM_TextNumberFilter(benchmark::State& state) {
    const GameTextSet set = FourLanguages(10'000);
    const std::string typed = state.range(0) == 0 ? "109" : "phone docks";
    for (auto _ : state)
        benchmark::DoNotOptimize(set.entries(0).matching(typed));
}
BENCHMARK(BM_TextNumberFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
