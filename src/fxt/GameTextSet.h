#pragma once

#include "fxt/GameTextEntries.h"
#include "fxt/GameTextFile.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages the game has text files for, as its folder names them ("ENGLISH.FXT").
inline constexpr std::array<std::string_view, 4> kGameTextLanguages = {"English", "French",
                                                                       "German", "Italian"};

// The game text file of each language in the folder (its file name in any letter case), in the
// order of kGameTextLanguages; languages without one are left out.
struct FoundGameText {
    std::string language;
    std::string path;
};
std::vector<FoundGameText> GameTextFilesIn(const std::string& folder);

// The language a game text file's name gives ("french.fxt": French); the file's name itself when
// it names none.
std::string LanguageOfGameTextFile(const std::string& path);

// The game text files of one game, one of them the shown one: what a text number says in it and
// in the others.
class GameTextSet {
public:
    struct Volume {
        std::string language; // "English"; the file's name when it is of no known language
        std::string path;
        GameTextFile file;
    };

    // Adds a file; the first one added is shown until another is chosen.
    void add(Volume volume);
    void clear();
    // Shows the volume of that language (letters without regard to case), when there is one.
    void show(std::string_view language);

    bool empty() const { return volumes_.empty(); }
    std::size_t size() const { return volumes_.size(); }
    std::size_t shownIndex() const { return shown_; }
    const Volume& volume(std::size_t k) const { return volumes_[k]->volume; }
    Volume& volume(std::size_t k) { return volumes_[k]->volume; }
    const GameTextEntries& entries(std::size_t k) const { return *volumes_[k]->entries; }
    // After the entries of volume k changed: their names are read again.
    void changed(std::size_t k);

    // The shown volume's text of the entry; none without one.
    std::optional<std::string_view> shownText(std::string_view name) const;

    // What a text number says, a line a volume, the shown one first:
    //   7485: "Get to the phone..."
    //   French: "Va au telephone..."
    // A volume without the entry says "7485: no entry in ENGLISH.FXT". Empty without files.
    std::string describe(std::string_view name) const;

private:
    struct Held {
        Volume volume;
        std::unique_ptr<GameTextEntries> entries; // of volume.file, which stays where it is
    };
    std::vector<std::unique_ptr<Held>> volumes_;
    std::size_t shown_ = 0;
};

// A text as one line of a list or a hover: line breaks and the end-of-file byte shown as
// spaces, and at most `limit` characters, "..." after a cut.
std::string OneLineText(std::string_view text, std::size_t limit = 80);
