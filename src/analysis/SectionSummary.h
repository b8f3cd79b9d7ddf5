#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How large a section is, counted from its anchor line (0-based): the heading line just after
// the anchor, then the object lines up to the first end marker line and the action lines up to
// the second; a missing end marker is stood in for by the end of the text.
struct SectionSummary {
    std::string heading;
    std::size_t objectLines = 0;
    std::size_t actionLines = 0;
};

SectionSummary SummariseSection(const std::vector<std::string_view>& lines, std::size_t anchorLine);

// The five lines the section information reports: the label, the heading, a rule, and the two
// counts.
std::vector<std::string> SummaryLines(std::string_view label, const SectionSummary& summary);
