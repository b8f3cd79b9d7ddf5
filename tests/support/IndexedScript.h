#pragma once

#include "script/SectionList.h"

#include "check/ScriptChecker.h"

#include <string>
#include <string_view>
#include <vector>

// A script's lines as the checker reads them, for the tests of what is read from its sections.
struct IndexedScript {
    // Lines that outlive the script.
    explicit IndexedScript(std::vector<std::string_view> text)
        : lines(std::move(text)), index(IndexScript(lines)) {}
    // Lines kept by the script.
    explicit IndexedScript(std::vector<std::string> text)
        : owned(std::move(text)), lines(owned.begin(), owned.end()), index(IndexScript(lines)) {}

    // The n-th section of the section list, from 0.
    const ScriptSection& section(std::size_t n = 0) const {
        return *ListSections(index, lines).at(n).section;
    }

    std::vector<std::string> owned;
    std::vector<std::string_view> lines;
    ScriptIndex index;
};
