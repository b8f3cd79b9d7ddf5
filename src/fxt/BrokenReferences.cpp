#include "fxt/BrokenReferences.h"

#include "analysis/LineModel.h"
#include "document/LineFile.h"
#include "text/ByteText.h"
#include "text/PatternSearch.h"

#include <algorithm>

namespace {
constexpr std::size_t kProgressEvery = 30;

// A line that names a command and a text: broken when the command is in the list and the text
// is not in the game text.
struct Candidate {
    std::size_t lineIndex;
    std::string line;
    std::string command;
    std::string key; // the last word and "]": how an entry's name ends in the game text
};

// Tells progress the share of all bytes done: the script's, then each text's.
class ProgressShare {
public:
    ProgressShare(const ScanProgress& progress, std::size_t total)
        : progress_(progress), total_(std::max<std::size_t>(total, 1)) {}

    void tell(std::size_t done) const {
        if (progress_)
            progress_(static_cast<double>(done) / static_cast<double>(total_));
    }
    // For a pass over a text that starts after `before` bytes of the whole.
    std::function<void(std::size_t)> after(std::size_t before) const {
        return [this, before](std::size_t done) {
            tell(before + done);
        };
    }

private:
    const ScanProgress& progress_;
    std::size_t total_;
};

std::vector<Candidate> FindCandidates(const std::vector<std::string_view>& scriptLines,
                                      const ProgressShare& progress) {
    std::vector<Candidate> candidates;
    std::size_t walked = 0;
    for (std::size_t i = 0; i < scriptLines.size(); ++i) {
        if (i % kProgressEvery == 0)
            progress.tell(walked);
        walked += scriptLines[i].size();
        std::string line = NormaliseLine(scriptLines[i]);
        if (!ToInteger(FirstWord(line)))
            continue;
        const std::string_view command = SecondWord(line);
        if (command.empty())
            continue;
        std::string key = std::string(LastWord(line)) + "]";
        candidates.push_back({i, std::move(line), std::string(command), std::move(key)});
    }
    return candidates;
}

template <typename Member>
std::vector<std::string_view> Words(const std::vector<Candidate>& candidates, Member member) {
    std::vector<std::string_view> words;
    words.reserve(candidates.size());
    for (const Candidate& candidate : candidates)
        words.push_back(candidate.*member);
    return words;
}
} // namespace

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

// The game text's lines hold no line break and neither do the keys, which come from one script
// line: a key occurs in some line of the text exactly when it occurs in the whole text.
std::vector<BrokenReference>
FindBrokenReferenceLines(const std::vector<std::string_view>& scriptLines,
                         std::string_view commandWords, std::string_view fxtText,
                         const ScanProgress& progress) {
    std::size_t scriptBytes = 0;
    for (std::string_view line : scriptLines)
        scriptBytes += line.size();
    const ProgressShare share(progress, scriptBytes + commandWords.size() + fxtText.size());
    std::vector<Candidate> candidates = FindCandidates(scriptLines, share);

    PatternSearch commands(Words(candidates, &Candidate::command), PatternSearch::ExactBytes());
    commands.scan(commandWords, share.after(scriptBytes));
    PatternSearch keys(Words(candidates, &Candidate::key), kLatin1FoldTable);
    keys.scan(fxtText, share.after(scriptBytes + commandWords.size()));

    std::vector<BrokenReference> broken;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (commands.found(i) && !keys.found(i))
            broken.push_back({candidates[i].lineIndex, std::move(candidates[i].line)});
    }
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
