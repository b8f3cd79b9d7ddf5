/*
 * Takes the counts from the section's layout and formats them; only the heading is read from the
 * lines.
 */
#include "analysis/SectionSummary.h"

#include "script/ScriptIndex.h"

SectionSummary SummariseSection(const ScriptSection& section,
                                const std::vector<std::string_view>& lines) {
    const SectionLayout& layout = section.layout;
    SectionSummary summary{{}, layout.objectLines, layout.actionLines};
    // Without a settings line inside the text the heading stays empty, and SummaryLines still
    // gives it a line of its own.
    if (layout.settings != SectionLayout::kNoLine && layout.settings < lines.size())
        summary.heading = lines[layout.settings];
    return summary;
}

std::vector<std::string> SummaryLines(std::string_view name, const SectionSummary& summary) {
    return {std::string(name), summary.heading, std::string(18, '-'),
            "object lines: " + std::to_string(summary.objectLines),
            "action lines: " + std::to_string(summary.actionLines)};
}
