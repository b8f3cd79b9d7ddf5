#pragma once

#include "script/LineFields.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Whether key occurs in some line of the decoded game text, letters compared without regard to
// case: the plain search, one pass over the text per key.
bool HasFXTEntryByLines(std::string_view fxtText, std::string_view key);

// A line as a broken reference shows it: without its comment and trailing spaces, every run of
// n spaces shortened to ceil(n / 4) spaces (two passes that each halve the runs).
std::string NormaliseLine(std::string_view line);

// Whether a line, as the script model cuts it, has the shape of a text reference: a line number,
// a command word (its second field) and the text number last. The scan and the checker's
// warnings both ask it first.
inline bool HasTextReferenceShape(const LineFields& fields) {
    return fields.count >= 3 && NumberOf(fields[0]);
}

// How far a scan has come, from 0 to 1; it may throw to stop the scan.
using ScanProgress = std::function<void(double done)>;

// The broken references of a script: the normalised text of every line whose first field is a
// whole number, whose second field occurs in the command word list's text, and whose last field
// names no entry of the decoded game text (the fields as the script model reads them) ("[word]"
// matched whole, letters compared without regard to case); in script order. Each distinct word is
// asked once; the memory beyond the inputs is 4 bytes for each "]" of the game text and the words
// asked. progress hears of it every 30 script lines.
std::vector<std::string> FindBrokenReferences(const std::vector<std::string_view>& scriptLines,
                                              std::string_view commandWords,
                                              std::string_view fxtText,
                                              const ScanProgress& progress = {});

// The same with where each line stands in the script.
struct BrokenReference {
    std::size_t lineIndex = 0; // from 0
    std::string text;          // normalised, as above
    bool operator==(const BrokenReference&) const = default;
};
std::vector<BrokenReference>
FindBrokenReferenceLines(const std::vector<std::string_view>& scriptLines,
                         std::string_view commandWords, std::string_view fxtText,
                         const ScanProgress& progress = {});
