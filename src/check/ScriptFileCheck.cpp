#include "check/ScriptFileCheck.h"

#include "check/ParallelRuns.h"
#include "check/ScriptChecker.h"
#include "check/TextReferenceWarnings.h"
#include "document/CommentMerge.h"
#include "document/FileChunks.h"
#include "document/InputFile.h"
#include "platform/Files.h"

#include <algorithm>

namespace {
// Lines given in pieces to a checker, and to a copy of the text references when asked for.
class CheckedLines {
public:
    CheckedLines(const std::optional<TextNumberReferences>& textNumbers, const CityLookup& cities) {
        check_.textNumbers = textNumbers;
        if (check_.textNumbers) {
            checker_.observeLines([this](std::size_t line, std::string_view text) {
                check_.textNumbers->addLine(line, text);
            });
        }
        checker_.useCities(cities);
    }

    void add(std::string_view piece) { checker_.addFileLines(piece); }
    std::size_t lineCount() const { return checker_.lineCount(); }

    ScriptFileCheck finish() {
        check_.findings = checker_.finish();
        check_.sectionNumbers = checker_.sectionNumbers();
        return std::move(check_);
    }

private:
    ScriptChecker checker_;
    ScriptFileCheck check_;
};

// Merged lines handed to the checker a few whole lines at a time.
class MergedPieces {
public:
    explicit MergedPieces(CheckedLines& lines) : lines_(lines) { piece_.reserve(2 * kPieceSize); }
    MergedPieces(const MergedPieces&) = delete;
    MergedPieces& operator=(const MergedPieces&) = delete;
    ~MergedPieces() { flush(); }

    void append(std::string_view text) { piece_ += text; }
    // Each merged line ends with LF: the piece is handed on only there.
    void push_back(char c) {
        piece_ += c;
        if (c == '\n' && piece_.size() >= kPieceSize)
            flush();
    }

private:
    void flush() {
        lines_.add(piece_);
        piece_.clear();
    }

    static constexpr std::size_t kPieceSize = std::size_t{1} << 16;
    CheckedLines& lines_;
    std::string piece_;
};

// One run, its lines counted from 0. A run that ends where the next one starts reads that run's
// header too, as a reading of the whole file does, and counts it.
ScriptFileCheck CheckRun(const ScriptPaths& paths, const ScriptRun& run, bool last,
                         const std::optional<TextNumberReferences>& textNumbers,
                         const CityLookup& cities, std::size_t& lineCount) {
    CheckedLines lines(textNumbers, cities);
    // The mission lines of the run merged with their comments, as opening the script merges them;
    // the last run also takes the comments beyond the mission's last line.
    if (paths.comments) {
        MergedPieces out(lines);
        MergeScriptFiles(paths, out, run.mission, run.commentsFrom, last);
    } else {
        ForEachLineChunk(
            paths.mission, [&lines](std::string_view piece) { lines.add(piece); }, kMaxInputBytes,
            run.mission);
    }
    lineCount = lines.lineCount();
    ScriptFileCheck checked = lines.finish();
    // The next run's header, read to end this run's last section, is that run's.
    if (!last && !checked.sectionNumbers.empty() &&
        checked.sectionNumbers.back().first + 1 == lineCount)
        checked.sectionNumbers.pop_back();
    return checked;
}

// The runs of `plan`, read side by side and joined in order.
ScriptFileCheck CheckRuns(const ScriptPaths& paths, const std::vector<ScriptRun>& plan,
                          const std::optional<TextNumberReferences>& textNumbers,
                          const CityLookup& cities) {
    std::vector<std::size_t> lineCounts(plan.size());
    std::vector<ScriptFileCheck> parts =
        RunSideBySide<ScriptFileCheck>(plan.size(), [&](std::size_t run) {
            return CheckRun(paths, plan[run], run + 1 == plan.size(), textNumbers, cities,
                            lineCounts[run]);
        });
    ScriptFileCheck whole = std::move(parts[0]);
    std::size_t shift = 0;
    for (std::size_t run = 1; run < plan.size(); ++run) {
        ScriptFileCheck& part = parts[run];
        shift += lineCounts[run - 1] - 1; // the previous run read this run's header line too
        for (Diagnostic& finding : part.findings) {
            finding.line += shift;
            whole.findings.push_back(std::move(finding));
        }
        if (whole.textNumbers)
            whole.textNumbers->absorb(*part.textNumbers, shift);
        for (auto [line, number] : part.sectionNumbers)
            whole.sectionNumbers.emplace_back(line + shift, number);
    }
    whole.findings = MergedInLineOrder(std::move(whole.findings),
                                       DuplicateSectionFindings(whole.sectionNumbers));
    return whole;
}

} // namespace

ScriptFileCheck CheckScriptFiles(const ScriptPaths& paths,
                                 const std::optional<TextNumberReferences>& textNumbers,
                                 const CityLookup& cities) {
    const std::optional<std::uint64_t> size = OpenScriptFiles(paths);
    const std::size_t runs =
        size && *size >= kBytesForRuns ? std::min<std::size_t>(UsableProcessors(), 8) : 1;
    return CheckRuns(paths, PlanRuns(paths, size, runs), textNumbers, cities);
}

ScriptFileCheck CheckScriptFilesInRuns(const ScriptPaths& paths,
                                       const std::optional<TextNumberReferences>& textNumbers,
                                       std::size_t runs) {
    return CheckRuns(paths, PlanRuns(paths, OpenScriptFiles(paths), runs), textNumbers, {});
}
