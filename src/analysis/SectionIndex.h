#pragma once

#include "text/TextMatch.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The section headers the tools know, in the order their labels are listed.
inline constexpr std::array<std::string_view, 17> kKnownSectionHeaders = {
    "[1]",    "[2]",    "[102]",  "[103]",  "[202]",  "[203]",  "[1001]", "[1002]", "[1003]",
    "[1004]", "[1101]", "[1103]", "[1104]", "[1201]", "[1202]", "[1203]", "[1204]"};

// One label per known header found in the text, in the order of kKnownSectionHeaders. A
// header counts at its first occurrence (anywhere in a line, letters without regard to case).
// The label is the line that holds it when that line has at least 10 characters, else the
// first later line of more than 10; when no later line is that long, the header's own line.
std::vector<std::string> SectionLabels(const std::vector<std::string_view>& lines);
// The same with the given header texts in place of the known ones.
std::vector<std::string> SectionLabels(const std::vector<std::string_view>& lines,
                                       const std::vector<std::string>& headers);

// A section as the section list shows it: its header, its label and the caption made of them
// ("[1002] Not much here"; the label alone when it is the header's own line), since several
// sections of one script may have the same title.
struct SectionEntry {
    std::string header;
    std::string label;
    std::string caption;
};
std::vector<SectionEntry> SectionEntries(const std::vector<std::string_view>& lines,
                                         const std::vector<std::string>& headers);

// Where the go-to step finds a section: the first place where its label stands in the text,
// letters without regard to case (a label that also stands inside an earlier, longer line is
// found there). Nothing for a label that stands nowhere, and for the empty label.
std::optional<TextMatch> SectionAnchor(const std::vector<std::string_view>& lines,
                                       std::string_view label);

// The same, searching from the section's header on, so that a title several sections share
// leads to this one; from the start when the header stands nowhere.
std::optional<TextMatch> SectionAnchor(const std::vector<std::string_view>& lines,
                                       std::string_view header, std::string_view label);
