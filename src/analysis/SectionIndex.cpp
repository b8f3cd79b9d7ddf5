#include "analysis/SectionIndex.h"

#include "editor/SearchReplace.h"

namespace {
constexpr std::size_t kHeaderLineLabelLength = 10;
constexpr std::size_t kLaterLineLabelLength = 11;

std::string_view LabelFrom(const std::vector<std::string_view>& lines, std::size_t headerLine) {
    if (lines[headerLine].size() >= kHeaderLineLabelLength)
        return lines[headerLine];
    for (std::size_t i = headerLine + 1; i < lines.size(); ++i) {
        if (lines[i].size() >= kLaterLineLabelLength)
            return lines[i];
    }
    return lines[headerLine];
}
} // namespace

std::vector<std::string> SectionLabels(const std::vector<std::string_view>& lines) {
    return SectionLabels(lines, {kKnownSectionHeaders.begin(), kKnownSectionHeaders.end()});
}

std::vector<std::string> SectionLabels(const std::vector<std::string_view>& lines,
                                       const std::vector<std::string>& headers) {
    std::vector<std::string> labels;
    for (const std::string& header : headers) {
        if (const auto match = FindFirstNoCase(lines, header))
            labels.emplace_back(LabelFrom(lines, match->line));
    }
    return labels;
}

std::optional<TextMatch> SectionAnchor(const std::vector<std::string_view>& lines,
                                       std::string_view label) {
    return FindFirstNoCase(lines, label);
}
