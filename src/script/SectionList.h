#pragma once

#include "script/ScriptIndex.h"

#include <string>
#include <string_view>
#include <vector>

// The sections of a script as every list of them shows them: each section that starts at a
// header "[n]", in the order of the file, named by its header and its title line.
struct ListedSection {
    const ScriptSection* section = nullptr; // in the index it was listed from
    std::string name;                       // "[1] Easy Liberty City NEW, 22, nyc.cmp, 0,"
};

std::vector<ListedSection> ListSections(const ScriptIndex& index,
                                        const std::vector<std::string_view>& lines);

// A section's name, "[n] title", from its header line and its title line (empty for none).
std::string SectionName(const ScriptSection& section, std::string_view headerLine,
                        std::string_view titleLine);
// The same from the lines of the text the section is of.
std::string SectionName(const ScriptSection& section, const std::vector<std::string_view>& lines);

// The section a list showed at `place` with that name, in a list of the text as it is now: the
// one at that place when its name is the same, else the first of that name; nullptr when no
// section has it.
const ListedSection* FindListedSection(const std::vector<ListedSection>& listed, std::size_t place,
                                       std::string_view name);

// Where the go-to step leaves the caret in a section: at its title line, or its header when it
// has no title.
std::size_t TitleOrHeaderLine(const ScriptSection& section);

// A title line as a name shows it: without its comment and the blanks around it.
std::string_view TitleText(std::string_view line);
