// Timings of the script checker and the index it builds: re-checking a script after one
// keystroke, as the window does; checking the bytes of a long file, as tessary-cli check does;
// building the index of a long script, bringing it up to date after a keystroke, and answering
// which line a field names and which fields name a line.
#include "check/ScriptChecker.h"
#include "text/LineFile.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Well-formed sections of objects and the actions that name them, as bench/make-checked-script.sh
// writes them, LF after each line.
std::string WellFormedScript(std::size_t lines) {
    constexpr std::size_t kPerList = 2000;
    std::string text;
    const auto add = [&text](std::initializer_list<std::string_view> parts) {
        for (std::string_view part : parts)
            text.append(part);
        text.push_back('\n');
    };
    const auto n = [](std::size_t value) {
        return std::to_string(value);
    };
    for (std::size_t written = 0, section = 1; written < lines; ++section) {
        add({"[", n(section), "]"});
        add({"Benchmark City, 22, nyc.cmp, 0,"});
        add({"100 1 1 1 1 0"});
        written += 3;
        const std::size_t count = std::min(kPerList, (lines - std::min(lines, written)) / 2 + 4);
        for (std::size_t i = 0; i < count; i += 4, written += 4) {
            add({n(i), " (", n(i % 256), ",10,4) CAR 5 0"});
            add({n(i + 1), " 1 (640,640,256) PED 2 0 3"});
            add({n(i + 2), " (20,20,4) TRIGGER ", n(1000 + i), " 2"});
            add({n(i + 3), " (0,0,0) COUNTER 4 0"});
        }
        add({"-1"});
        for (std::size_t i = 0; i < count; i += 4, written += 4) {
            add({n(1000 + i), " CHECK_CAR ", n(i), " ", n(1001 + i), " ", n(1000 + i), " -1 0"});
            add({n(1001 + i), " KILL_PED ", n(i + 1), " 0 ", n(1002 + i), " 0 100"});
            add({n(1002 + i), " DECCOUNT ", n(i + 3), " 0 ", n(1003 + i), " 0 0"});
            add({n(1003 + i), " MESSAGE_BRIEF 0 0 0 0 1001"});
        }
        add({"-1"});
        written += 2;
    }
    return text;
}

// The window's check after a keystroke: the editor's text split into its lines and checked
// whole. The keystroke turns one digit of a line into another and back.
void BM_RecheckAfterKeystroke(benchmark::State& state) {
    std::string text = WellFormedScript(static_cast<std::size_t>(state.range(0)));
    const std::size_t digit = text.find(" KILL_PED ") + 10;
    for (auto _ : state) {
        text[digit] = text[digit] == '1' ? '5' : '1';
        benchmark::DoNotOptimize(CheckScript(EditorLineViews(text)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RecheckAfterKeystroke)->Arg(3'000)->Unit(benchmark::kMillisecond);

// The index of a script and its findings, read whole; the same lines checked alone beside it.
template <typename Read> void ReadWholeScript(benchmark::State& state, Read read) {
    const std::string text = WellFormedScript(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::string_view> lines = EditorLineViews(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(read(lines));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CheckScript(benchmark::State& state) {
    ReadWholeScript(state, [](const auto& lines) { return CheckScript(lines); });
}
BENCHMARK(BM_CheckScript)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// On every core, as the window reads a long script; and on one thread alone.
void BM_IndexScript(benchmark::State& state) {
    ReadWholeScript(state, [](const auto& lines) { return IndexScript(lines); });
}
BENCHMARK(BM_IndexScript)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IndexScriptOnOneThread(benchmark::State& state) {
    ReadWholeScript(state, [](const auto& lines) { return IndexScriptInRuns(lines, 1); });
}
BENCHMARK(BM_IndexScriptOnOneThread)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A keystroke in the middle of the script: the index and the findings brought up to date by
// reading again the section it touched.
void BM_UpdateIndexAfterKeystroke(benchmark::State& state) {
    std::string text = WellFormedScript(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::string_view> lines = EditorLineViews(text);
    ScriptIndex index = IndexScript(lines);
    const std::size_t digit = text.find(" KILL_PED ", text.size() / 2) + 10;
    const std::size_t line = static_cast<std::size_t>(
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(digit), '\n'));
    for (auto _ : state) {
        text[digit] = text[digit] == '1' ? '5' : '1';
        UpdateIndex(index, lines, {line, 1, 1});
        benchmark::DoNotOptimize(index.findings());
    }
}
BENCHMARK(BM_UpdateIndexAfterKeystroke)->Arg(200'000)->Unit(benchmark::kMillisecond);

// The live check after a keystroke: the two texts' lines compared to find the edit, the index
// brought up to date and its findings collected, as the window's worker does.
void BM_LiveRecheckAfterKeystroke(benchmark::State& state) {
    const std::string before = WellFormedScript(static_cast<std::size_t>(state.range(0)));
    std::string after = before;
    after[after.find(" KILL_PED ", after.size() / 2) + 10] = '5';
    const std::vector<std::string_view> beforeLines = EditorLineViews(before);
    const std::vector<std::string_view> afterLines = EditorLineViews(after);
    const ScriptIndex fresh = IndexScript(beforeLines);
    for (auto _ : state) {
        state.PauseTiming();
        ScriptIndex index = fresh;
        state.ResumeTiming();
        UpdateIndex(index, afterLines, EditBetween(beforeLines, afterLines));
        benchmark::DoNotOptimize(index.findings());
    }
}
BENCHMARK(BM_LiveRecheckAfterKeystroke)->Arg(200'000)->Unit(benchmark::kMillisecond);

// The caret on a field in the middle of the script: the line it names, and every field that
// names that line.
void BM_DefinitionOfField(benchmark::State& state) {
    const std::string text = WellFormedScript(static_cast<std::size_t>(state.range(0)));
    const ScriptIndex index = IndexScript(EditorLineViews(text));
    const NamingField& field = index.sections()[index.sections().size() / 2].naming.back();
    for (auto _ : state) {
        const NamingField* found = index.namingFieldAt(field.line, field.begin);
        benchmark::DoNotOptimize(index.definitionOf(*found));
    }
}
BENCHMARK(BM_DefinitionOfField)->Arg(200'000)->Unit(benchmark::kMicrosecond);

void BM_NamesOfLine(benchmark::State& state) {
    const std::string text = WellFormedScript(static_cast<std::size_t>(state.range(0)));
    const ScriptIndex index = IndexScript(EditorLineViews(text));
    const DeclaredLine& declared =
        index.sections()[index.sections().size() / 2].declaredLines(LineKind::Object).back();
    for (auto _ : state)
        benchmark::DoNotOptimize(index.namesOf(*index.declarationOn(declared.line)));
}
BENCHMARK(BM_NamesOfLine)->Arg(200'000)->Unit(benchmark::kMicrosecond);

void BM_CheckFileBytes(benchmark::State& state) {
    const std::string text = WellFormedScript(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        ScriptChecker checker;
        checker.addFileLines(text);
        benchmark::DoNotOptimize(checker.finish());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CheckFileBytes)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One line of N bytes in a section: "{}" pairs (brace comments) or letters without a line break.
// Both are walked once: the time grows with N, not with its square.
void CheckOneLongLine(benchmark::State& state, std::string_view unit) {
    std::string text = "[1]\ntitle\n1 1 1 1 1 1\n";
    for (std::int64_t i = 0; i < state.range(0) / static_cast<std::int64_t>(unit.size()); ++i)
        text.append(unit);
    text.push_back('\n');
    for (auto _ : state) {
        ScriptChecker checker;
        checker.addFileLines(text);
        benchmark::DoNotOptimize(checker.finish());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_CheckLineOfBraceComments(benchmark::State& state) {
    CheckOneLongLine(state, "{}");
}
BENCHMARK(BM_CheckLineOfBraceComments)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_CheckLineWithoutBreak(benchmark::State& state) {
    CheckOneLongLine(state, "a");
}
BENCHMARK(BM_CheckLineWithoutBreak)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);
} // namespace
