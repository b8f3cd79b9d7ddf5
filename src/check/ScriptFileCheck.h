#pragma once

#include "script/Diagnostic.h"
#include "script/ScriptIndex.h"

#include "check/ScriptChecker.h"
#include "check/TextReferenceWarnings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What checking a script file gives: the checker's findings and, when asked for, the lines whose
// text number a game text lacks.
struct ScriptFileCheck {
    std::vector<Diagnostic> findings;
    std::optional<TextNumberReferences> textNumbers;
    std::vector<std::pair<std::size_t, SectionNumber>> sectionNumbers; // by the header's line
};

// Checks a script file as it is read, a piece at a time, so that a long file needs little
// memory; a long regular file is read in runs of whole sections, one for each core, side by side.
// With `textNumbers` (which has read no line yet), the lines are also given to a copy of it.
// Throws what reading the file throws.
ScriptFileCheck CheckScriptFile(const std::string& path,
                                const std::optional<TextNumberReferences>& textNumbers = {});

// The same for a text held whole (a script merged with its comments); with `cities`, its cars and
// telephones are also checked against the city each section is played on.
ScriptFileCheck CheckScriptText(std::string_view text,
                                const std::optional<TextNumberReferences>& textNumbers = {},
                                const CityLookup& cities = {});

// The same in up to `runs` runs, whatever the file's size.
ScriptFileCheck CheckScriptFileInRuns(const std::string& path,
                                      const std::optional<TextNumberReferences>& textNumbers,
                                      std::size_t runs);

// A file is read in runs from this size on: below it a second thread costs more than it saves.
inline constexpr std::uint64_t kBytesForRuns = std::uint64_t{4} << 20;
