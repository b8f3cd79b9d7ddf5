#include "fxt/BrokenReferences.h"

#include "script/LineFields.h"

#include "document/CommentSplit.h"
#include "fxt/GameTextNames.h"
#include "text/ByteText.h"
#include "text/LineFile.h"

#include <algorithm>
#include <unordered_map>

namespace {
constexpr std::size_t kProgressEvery = 30;
} // namespace

// Two passes that each replace every pair of spaces by one turn a run of n spaces into
// ceil(n / 4) spaces; done here in one pass over the line.
std::string NormaliseLine(std::string_view line) {
    std::string_view text = CommentFreeText(line);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    std::string normalised;
    normalised.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != ' ') {
            normalised += text[i++];
            continue;
        }
        std::size_t run = 0;
        while (i < text.size() && text[i] == ' ') {
            ++run;
            ++i;
        }
        normalised.append((run + 3) / 4, ' ');
    }
    return normalised;
}

bool HasFXTEntryByLines(std::string_view fxtText, std::string_view key) {
    if (key.empty())
        return false;
    bool found = false;
    FileLineCursor lines(fxtText);
    for (std::string_view line; !found && lines.next(line);)
        found = std::search(line.begin(), line.end(), key.begin(), key.end(), EqualLatin1NoCase) !=
                line.end();
    return found;
}

// A line that names a command and a text is broken when the command is in the list and no entry
// of the game text has the text's name. Each word is asked of the list and the text once: a
// script's words are few.
std::vector<BrokenReference>
FindBrokenReferenceLines(const std::vector<std::string_view>& scriptLines,
                         std::string_view commandWords, std::string_view fxtText,
                         const ScanProgress& progress) {
    std::size_t scriptBytes = 0;
    for (std::string_view line : scriptLines)
        scriptBytes += line.size();
    const GameTextNames names(fxtText);
    std::unordered_map<std::string, bool> listed, named;
    const auto answer = [](std::unordered_map<std::string, bool>& answers, std::string_view word,
                           const auto& ask) {
        const auto [at, added] = answers.try_emplace(std::string(word), false);
        if (added)
            at->second = ask(word);
        return at->second;
    };
    std::vector<BrokenReference> broken;
    std::size_t walked = 0;
    for (std::size_t i = 0; i < scriptLines.size(); ++i) {
        if (progress && i % kProgressEvery == 0)
            progress(static_cast<double>(walked) /
                     static_cast<double>(std::max<std::size_t>(scriptBytes, 1)));
        walked += scriptLines[i].size();
        const LineFields fields = SplitLineFields(scriptLines[i]);
        if (!HasTextReferenceShape(fields))
            continue;
        if (!answer(listed, fields[1].text, [commandWords](std::string_view word) {
                return commandWords.find(word) != std::string_view::npos;
            }))
            continue;
        if (!answer(named, fields.last.text,
                    [&names](std::string_view word) { return names.hasName(word); }))
            broken.push_back({i, NormaliseLine(scriptLines[i])});
    }
    if (progress)
        progress(1.0);
    return broken;
}

std::vector<std::string> FindBrokenReferences(const std::vector<std::string_view>& scriptLines,
                                              std::string_view commandWords,
                                              std::string_view fxtText,
                                              const ScanProgress& progress) {
    std::vector<std::string> texts;
    for (BrokenReference& broken :
         FindBrokenReferenceLines(scriptLines, commandWords, fxtText, progress))
        texts.push_back(std::move(broken.text));
    return texts;
}
