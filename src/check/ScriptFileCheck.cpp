#include "check/ScriptFileCheck.h"

#include "check/ParallelRuns.h"
#include "check/ScriptChecker.h"
#include "check/TextReferenceWarnings.h"
#include "document/FileChunks.h"
#include "document/InputFile.h"
#include "platform/Files.h"

#include <algorithm>

namespace {
// Lines given in pieces to a checker, and to a copy of the text references when asked for.
class CheckedLines {
public:
    explicit CheckedLines(const std::optional<TextNumberReferences>& textNumbers) {
        check_.textNumbers = textNumbers;
        if (check_.textNumbers) {
            checker_.observeLines([this](std::size_t line, std::string_view text) {
                check_.textNumbers->addLine(line, text);
            });
        }
    }

    void add(std::string_view piece) { checker_.addFileLines(piece); }
    void useCities(const CityLookup& cities) { checker_.useCities(cities); }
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

// One run: the lines of `range`, counted from 0. A run that ends where the next one starts reads
// that run's header too, as a reading of the whole file does, and counts it.
ScriptFileCheck CheckRun(const std::string& path, ByteRange range,
                         const std::optional<TextNumberReferences>& textNumbers,
                         std::size_t& lineCount) {
    CheckedLines lines(textNumbers);
    ForEachLineChunk(
        path, [&lines](std::string_view piece) { lines.add(piece); }, kMaxInputBytes, range);
    lineCount = lines.lineCount();
    ScriptFileCheck run = lines.finish();
    // The next run's header, read to end this run's last section, is that run's.
    if (range.end != UINT64_MAX && !run.sectionNumbers.empty() &&
        run.sectionNumbers.back().first + 1 == lineCount)
        run.sectionNumbers.pop_back();
    return run;
}

// Where the line that starts a section and stands first after `from` begins: nothing when no
// line after the one `from` falls in starts one.
std::optional<std::uint64_t> SectionStartAfter(const std::string& path, std::uint64_t from) {
    constexpr std::size_t kWindow = std::size_t{1} << 16;
    InputFile file(path);
    if (!file.seek(from))
        return std::nullopt;
    std::string bytes;
    std::uint64_t bytesAt = from; // the file position of bytes[0]
    bool pastFirstBreak = false;
    std::string window(kWindow, '\0');
    for (std::size_t got; (got = file.read(window.data(), kWindow)) > 0;) {
        bytes.append(window, 0, got);
        std::size_t at = 0;
        if (!pastFirstBreak) {
            const std::size_t lf = bytes.find('\n');
            if (lf == std::string::npos) {
                bytesAt += bytes.size();
                bytes.clear();
                continue;
            }
            pastFirstBreak = true;
            at = lf + 1;
        }
        for (std::size_t lf; (lf = bytes.find('\n', at)) != std::string::npos; at = lf + 1) {
            if (StartsSection(std::string_view(bytes).substr(at, lf - at)))
                return bytesAt + at;
        }
        bytesAt += at;
        bytes.erase(0, at);
    }
    return std::nullopt;
}

// Where each run starts: 0, then a section's first line near each share of the file.
std::vector<std::uint64_t> RunStarts(const std::string& path, std::uint64_t size,
                                     std::uint64_t runs) {
    std::vector<std::uint64_t> starts = {0};
    for (std::uint64_t run = 1; run < runs; ++run) {
        const std::optional<std::uint64_t> start =
            SectionStartAfter(path, std::max(starts.back(), size * run / runs));
        if (!start || *start >= size)
            break;
        starts.push_back(*start);
    }
    return starts;
}

// Where the line that starts at `start` ends, after its line break.
std::uint64_t LineEnd(const std::string& path, std::uint64_t start) {
    constexpr std::size_t kWindow = 4096;
    InputFile file(path);
    file.seek(start);
    std::string window(kWindow, '\0');
    std::uint64_t end = start;
    for (std::size_t got; (got = file.read(window.data(), kWindow)) > 0; end += got) {
        if (const std::size_t lf = window.find('\n'); lf < got)
            return end + lf + 1;
    }
    return end;
}
} // namespace

ScriptFileCheck CheckScriptText(std::string_view text,
                                const std::optional<TextNumberReferences>& textNumbers,
                                const CityLookup& cities) {
    CheckedLines lines(textNumbers);
    lines.useCities(cities);
    lines.add(text);
    ScriptFileCheck check = lines.finish();
    check.findings = MergedInLineOrder(std::move(check.findings),
                                       DuplicateSectionFindings(check.sectionNumbers));
    return check;
}

namespace {
// The runs that start at `starts` (0 first), read side by side and joined in order.
ScriptFileCheck CheckRuns(const std::string& path,
                          const std::optional<TextNumberReferences>& textNumbers,
                          const std::vector<std::uint64_t>& starts) {
    std::vector<std::size_t> lineCounts(starts.size());
    std::vector<ScriptFileCheck> parts =
        RunSideBySide<ScriptFileCheck>(starts.size(), [&](std::size_t run) {
            const std::uint64_t end =
                run + 1 < starts.size() ? LineEnd(path, starts[run + 1]) : UINT64_MAX;
            return CheckRun(path, ByteRange{starts[run], end}, textNumbers, lineCounts[run]);
        });
    ScriptFileCheck whole = std::move(parts[0]);
    std::size_t shift = 0;
    for (std::size_t run = 1; run < starts.size(); ++run) {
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

// Where up to `runs` runs of the file start: 0 alone for one run, or a file of unknown size.
std::vector<std::uint64_t>
StartsOfRuns(const std::string& path, const std::optional<std::uint64_t>& size, std::size_t runs) {
    return size && runs > 1 ? RunStarts(path, *size, runs) : std::vector<std::uint64_t>{0};
}
} // namespace

ScriptFileCheck CheckScriptFile(const std::string& path,
                                const std::optional<TextNumberReferences>& textNumbers) {
    const std::optional<std::uint64_t> size = InputFile(path).size();
    const std::size_t runs =
        size && *size >= kBytesForRuns ? std::min<std::size_t>(UsableProcessors(), 8) : 1;
    return CheckRuns(path, textNumbers, StartsOfRuns(path, size, runs));
}

ScriptFileCheck CheckScriptFileInRuns(const std::string& path,
                                      const std::optional<TextNumberReferences>& textNumbers,
                                      std::size_t runs) {
    const std::optional<std::uint64_t> size = runs > 1 ? InputFile(path).size() : std::nullopt;
    return CheckRuns(path, textNumbers, StartsOfRuns(path, size, runs));
}
