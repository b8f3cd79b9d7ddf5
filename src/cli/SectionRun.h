#pragma once

#include "script/LineNumbering.h"

#include "document/ScriptFiles.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A long script read a run of whole sections at a time, for a command that changes one section:
// only the run that holds it is kept. A run starts at a header alone on its line (or the text's
// start) and ends before the next one (or at the text's end).
struct SectionRun {
    std::size_t firstLine = 0; // where the run starts in the whole merged text
    std::size_t lineCount = 0; // its own lines
    // Those lines merged, each ended by LF, then the header after them; where it is, whatever
    // moves the run.
    std::unique_ptr<const std::string> text;
    std::vector<std::string_view> lines; // views into text: the run's lines, then that header
    std::size_t sectionBegin = 0;        // the chosen section's first line, among lines

    // The run's own lines, without the header after them.
    std::string_view ownText() const;
};

// The run that holds the n-th numbered section (from 1) of the script's merged text, as the
// script's section list counts them; or, when the script has fewer, how many it has. Throws
// EFOpenError as reading the files does.
std::variant<SectionRun, std::size_t> FindSectionRun(const ScriptPaths& files, std::size_t n);

// The script's merged text, handed to write in pieces, with the run's lines written as its own
// lines with the edits made (their line numbers counted from the run's start).
void WriteWithRunEdited(const ScriptPaths& files, const SectionRun& run,
                        const std::vector<NumberEdit>& edits,
                        const std::function<void(std::string_view)>& write);
