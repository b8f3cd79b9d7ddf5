#include "check/ScriptRuns.h"

#include "check/ParallelRuns.h"
#include "check/ScriptChecker.h"
#include "document/InputFile.h"

#include <algorithm>
#include <string_view>

namespace {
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

// How many lines of the mission stand before each run's start. The runs start after an LF, so
// each run's own breaks are counted alone, side by side.
std::vector<std::uint64_t> LinesBefore(const std::string& path,
                                       const std::vector<std::uint64_t>& starts) {
    const std::vector<std::uint64_t> breaks =
        RunSideBySide<std::uint64_t>(starts.size() - 1, [&](std::size_t run) {
            return CountLineBreaks(path, ByteRange{starts[run], starts[run + 1]});
        });
    std::vector<std::uint64_t> before = {0};
    for (const std::uint64_t count : breaks)
        before.push_back(before.back() + count);
    return before;
}

// Where the lines numbered `lines` (from 0, in order) start in a file of `size` bytes; its end
// for a line it does not reach. The file's breaks are counted in `pieces` equal parts side by
// side, then each line looked for in the part it falls in.
std::vector<std::uint64_t> LineStarts(const std::string& path, std::uint64_t size,
                                      const std::vector<std::uint64_t>& lines, std::size_t pieces) {
    std::vector<std::uint64_t> pieceStarts;
    for (std::size_t piece = 0; piece <= pieces; ++piece)
        pieceStarts.push_back(size * piece / pieces);
    const std::vector<std::uint64_t> breaks =
        RunSideBySide<std::uint64_t>(pieces, [&](std::size_t piece) {
            return CountLineBreaks(path, ByteRange{pieceStarts[piece], pieceStarts[piece + 1]});
        });
    return RunSideBySide<std::uint64_t>(lines.size(), [&](std::size_t i) {
        std::uint64_t before = 0; // the breaks before the piece
        for (std::size_t piece = 0; piece < pieces; before += breaks[piece++]) {
            if (lines[i] <= before + breaks[piece] && lines[i] > before)
                return OffsetAfterLineBreaks(path, pieceStarts[piece], lines[i] - before);
        }
        return lines[i] == 0 ? 0 : size;
    });
}
} // namespace

std::vector<ScriptRun> PlanRuns(const ScriptPaths& paths, std::optional<std::uint64_t> size,
                                std::size_t runs) {
    const std::vector<std::uint64_t> starts =
        size && runs > 1 ? RunStarts(paths.mission, *size, runs) : std::vector<std::uint64_t>{0};
    std::vector<ScriptRun> plan(starts.size());
    for (std::size_t run = 0; run < plan.size(); ++run) {
        const bool last = run + 1 == plan.size();
        plan[run].mission = {starts[run],
                             last ? UINT64_MAX : LineEnd(paths.mission, starts[run + 1])};
    }
    if (!paths.comments || plan.size() == 1)
        return plan;
    const std::uint64_t commentsSize = InputFile(*paths.comments).size().value_or(0);
    const std::vector<std::uint64_t> commentsFrom =
        LineStarts(*paths.comments, commentsSize, LinesBefore(paths.mission, starts), plan.size());
    for (std::size_t run = 0; run < plan.size(); ++run)
        plan[run].commentsFrom = commentsFrom[run];
    return plan;
}
