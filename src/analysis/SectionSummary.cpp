/*
 * Measures a section by searching for two end markers, the second search starting just after the
 * first marker, and turns the result into lines of text.
 */
#include "analysis/SectionSummary.h"

#include "analysis/LineModel.h"

namespace {
// The index of the first end marker line from `from` on, or lines.size() when there is none.
std::size_t NextEndMarker(const std::vector<std::string_view>& lines, std::size_t from) {
    while (from < lines.size() && !IsEndMarker(lines[from]))
        ++from;
    return from;
}
} // namespace

SectionSummary SummariseSection(const std::vector<std::string_view>& lines,
                                std::size_t anchorLine) {
    SectionSummary summary;
    const std::size_t heading = anchorLine + 1;
    // An anchor on the last line has no heading after it: the heading stays empty and both counts
    // 0.
    if (heading >= lines.size())
        return summary;
    summary.heading = lines[heading];
    const std::size_t firstMarker = NextEndMarker(lines, heading + 1);
    summary.objectLines = firstMarker - (heading + 1);
    if (firstMarker < lines.size()) {
        const std::size_t secondMarker = NextEndMarker(lines, firstMarker + 1);
        summary.actionLines = secondMarker - (firstMarker + 1);
    }
    return summary;
}

std::vector<std::string> SummaryLines(std::string_view label, const SectionSummary& summary) {
    return {std::string(label), summary.heading, std::string(18, '-'),
            "object lines: " + std::to_string(summary.objectLines),
            "action lines: " + std::to_string(summary.actionLines)};
}
