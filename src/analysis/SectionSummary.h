#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ScriptSection;

// How large a section is: its settings line (the line after its title, which the game reads
// for the section's settings) and the object and action lines its lists hold.
struct SectionSummary {
    std::string heading;
    std::size_t objectLines = 0;
    std::size_t actionLines = 0;
};

SectionSummary SummariseSection(const ScriptSection& section,
                                const std::vector<std::string_view>& lines);

// The five lines the section information reports: the section's name, the heading, a rule, and
// the two counts.
std::vector<std::string> SummaryLines(std::string_view name, const SectionSummary& summary);
