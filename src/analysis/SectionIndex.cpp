/*
 * Finds sections by their headers and leads from a label back to its place. SectionEntries
 * searches for each header in turn, has LabelLine choose the line that names the section and
 * builds the caption; SectionLabels keeps only the labels. Entries follow the order of the headers
 * given, not that of the text, and a header not found adds none.
 */
#include "analysis/SectionIndex.h"

#include "editor/SearchReplace.h"

#include <utility>

namespace {
constexpr std::size_t kHeaderLineLabelLength = 10;
// One more than on the header's own line: a line of 10 characters is a label there but is passed
// over further down.
constexpr std::size_t kLaterLineLabelLength = 11;

// The line that labels the section whose header stands on headerLine.
std::size_t LabelLine(const std::vector<std::string_view>& lines, std::size_t headerLine) {
    if (lines[headerLine].size() >= kHeaderLineLabelLength)
        return headerLine;
    for (std::size_t i = headerLine + 1; i < lines.size(); ++i) {
        if (lines[i].size() >= kLaterLineLabelLength)
            return i;
    }
    return headerLine;
}
} // namespace

std::vector<std::string> SectionLabels(const std::vector<std::string_view>& lines) {
    return SectionLabels(lines, {kKnownSectionHeaders.begin(), kKnownSectionHeaders.end()});
}

std::vector<std::string> SectionLabels(const std::vector<std::string_view>& lines,
                                       const std::vector<std::string>& headers) {
    std::vector<std::string> labels;
    // The temporary vector lives until the loop ends, so its labels can be moved out.
    for (SectionEntry& entry : SectionEntries(lines, headers))
        labels.push_back(std::move(entry.label));
    return labels;
}

std::vector<SectionEntry> SectionEntries(const std::vector<std::string_view>& lines,
                                         const std::vector<std::string>& headers) {
    std::vector<SectionEntry> entries;
    for (const std::string& header : headers) {
        const auto match = FindFirstNoCase(lines, header);
        if (!match)
            continue;
        const std::size_t labelLine = LabelLine(lines, match->line);
        std::string label(lines[labelLine]);
        // Built while label still holds its text, since the next statement moves it away.
        std::string caption = labelLine == match->line ? label : header + " " + label;
        entries.push_back({header, std::move(label), std::move(caption)});
    }
    return entries;
}

std::optional<TextMatch> SectionAnchor(const std::vector<std::string_view>& lines,
                                       std::string_view label) {
    return FindFirstNoCase(lines, label);
}

std::optional<TextMatch> SectionAnchor(const std::vector<std::string_view>& lines,
                                       std::string_view header, std::string_view label) {
    const auto headerMatch = FindFirstNoCase(lines, header);
    if (!headerMatch || label.empty())
        return SectionAnchor(lines, label);
    // Starts at the beginning of the header's line, not after it, because that line may itself be
    // the label.
    if (auto anchor = FindFromCaret(lines, label, {headerMatch->line, 0}, {}))
        return anchor;
    return SectionAnchor(lines, label);
}
