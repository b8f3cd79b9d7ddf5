/*
 * Finds the game text files of a folder and holds the ones that are open, one of them marked as
 * shown. Each volume is kept with an index of its entries, which answers what text a name has. The
 * index is built when the volume is added and again by changed(), so a caller that edits a
 * volume's file must call changed() for it before asking for a text again. Lookups for the user
 * start from the shown volume.
 */
#include "fxt/GameTextSet.h"

#include "platform/Paths.h"
#include "text/ByteText.h"

#include <filesystem>

std::vector<FoundGameText> GameTextFilesIn(const std::string& folder) {
    std::vector<std::string> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(NativePath(folder), error), end;
         !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error))
            entries.push_back(PathText(it->path()));
    }
    // Going by language first gives the order of kGameTextLanguages whatever order the folder
    // lists its files in. With both "english.fxt" and "ENGLISH.FXT" there, the first one listed is
    // taken.
    std::vector<FoundGameText> found;
    for (const std::string_view language : kGameTextLanguages) {
        const std::string wanted = UpperAscii(language) + ".FXT";
        for (const std::string& entry : entries) {
            if (UpperAscii(FileNamePart(entry)) == wanted) {
                found.push_back({std::string(language), entry});
                break;
            }
        }
    }
    return found;
}

std::string LanguageOfGameTextFile(const std::string& path) {
    const std::string name = UpperAscii(FileNamePart(path));
    for (const std::string_view language : kGameTextLanguages) {
        if (name == UpperAscii(language) + ".FXT")
            return std::string(language);
    }
    return std::string(FileNamePart(path));
}

void GameTextSet::add(Volume volume) {
    auto held = std::make_unique<Held>();
    held->volume = std::move(volume);
    // The index is built on the file inside the Held, so the Held is made on the heap first and
    // does not move when volumes_ grows.
    held->entries = std::make_unique<GameTextEntries>(held->volume.file);
    volumes_.push_back(std::move(held));
}

void GameTextSet::clear() {
    volumes_.clear();
    shown_ = 0;
}

void GameTextSet::show(std::string_view language) {
    for (std::size_t k = 0; k < volumes_.size(); ++k) {
        if (UpperAscii(volumes_[k]->volume.language) == UpperAscii(language))
            shown_ = k;
    }
}

void GameTextSet::changed(std::size_t k) {
    volumes_[k]->entries = std::make_unique<GameTextEntries>(volumes_[k]->volume.file);
}

std::optional<std::string_view> GameTextSet::shownText(std::string_view name) const {
    if (volumes_.empty())
        return std::nullopt;
    return volumes_[shown_]->entries->textOf(name);
}

std::string GameTextSet::describe(std::string_view name) const {
    std::string said;
    const auto sayOf = [&](std::size_t k, bool shown) {
        const Held& held = *volumes_[k];
        const std::optional<std::string_view> text = held.entries->textOf(name);
        if (!said.empty())
            said += '\n';
        said += shown ? std::string(name) : held.volume.language;
        said += text ? ": \"" + OneLineText(*text, 200) + "\""
                     : ": no entry in " + std::string(FileNamePart(held.volume.path));
    };
    if (volumes_.empty())
        return said;
    sayOf(shown_, true);
    for (std::size_t k = 0; k < volumes_.size(); ++k) {
        if (k != shown_)
            sayOf(k, false);
    }
    return said;
}

std::string OneLineText(std::string_view text, std::size_t limit) {
    std::string line;
    for (const char c : text) {
        // The dots come on top of the limit: with a limit of 5, "abcdefg" gives "abcde..." and
        // "abcde" stays whole.
        if (line.size() == limit) {
            line += "...";
            break;
        }
        line += (c == '\n' || c == '\r' || c == '\x1A') ? ' ' : c;
    }
    return line;
}
