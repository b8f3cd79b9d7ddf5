#pragma once

#include "script/ScriptIndex.h"
#include "script/SectionList.h"

#include "document/ScriptFiles.h"
#include "platform/FileErrors.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct CliArgs;

// The mission file and its comments file; a comments file that cannot be read is an error.
// "-" is the standard input, a script without comments file.
ScriptBytes ReadScript(const std::string& missionPath);

// The files of the script at a path that a command names: "-" is the standard input, without
// comments file.
ScriptPaths ScriptFilesOf(const std::string& path);

// The section number that the arguments MISSION N give: plain digits, or a usage error.
std::int32_t SectionNumberOf(const CliArgs& args);

// Why the arguments MISSION N name no section of a script that has `sections`.
ETessaryError NoSuchSection(const CliArgs& args, std::size_t sections);

// The opened script's text (its comments merged, as the editor opens it), its lines, their
// index and the n-th section of its list (1-based).
struct ChosenSection {
    std::unique_ptr<const std::string> text; // where it is, whatever moves the section
    std::vector<std::string_view> lines;     // views into text
    std::unique_ptr<const ScriptIndex> index;
    ListedSection listed;

    const ScriptSection& section() const { return *listed.section; }
};

// The section that the arguments MISSION N name.
ChosenSection ChooseSection(const CliArgs& args);

// No command writes over a file it reads in the same run: the same file by any name counts.
void RefuseOverwritingInputs(const std::string& output, std::initializer_list<std::string> inputs);
