#pragma once

#include "script/Diagnostic.h"
#include "script/ScriptIndex.h"

#include "check/ScriptChecker.h"
#include "check/ScriptRuns.h"
#include "check/TextReferenceWarnings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What checking a script file gives: the checker's findings and, when asked for, the lines whose
// text number a game text lacks.
struct ScriptFileCheck {
    std::vector<Diagnostic> findings;
    std::optional<TextNumberReferences> textNumbers;
    std::vector<std::pair<std::size_t, SectionNumber>> sectionNumbers; // by the header's line
};

// Checks a script as it is read, a piece at a time, so that a long one needs little memory; a long
// regular mission file is read in runs of whole sections, one for each core, side by side, each
// run with the lines of the comments file that stand beside its own, merged as opening the script
// merges them. With `textNumbers` (which has read no line yet), the lines are also given to a
// copy of it; with `cities`, cars and telephones are also checked against the city each section
// is played on. Throws what reading the files throws.
ScriptFileCheck CheckScriptFiles(const ScriptPaths& paths,
                                 const std::optional<TextNumberReferences>& textNumbers = {},
                                 const CityLookup& cities = {});

// The same in up to `runs` runs, whatever the mission's size.
ScriptFileCheck CheckScriptFilesInRuns(const ScriptPaths& paths,
                                       const std::optional<TextNumberReferences>& textNumbers,
                                       std::size_t runs);

// A file is read in runs from this size on: below it a second thread costs more than it saves.
inline constexpr std::uint64_t kBytesForRuns = std::uint64_t{4} << 20;
