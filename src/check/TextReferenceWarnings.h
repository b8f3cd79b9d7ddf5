#pragma once

#include "script/Diagnostic.h"

#include "fxt/BrokenReferences.h"
#include "fxt/GameTextNames.h"
#include "text/ByteText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The broken text references of a script (lines whose text number the game text file lacks) as
// warnings under the line's last word, the text number.
std::vector<Diagnostic> TextReferenceWarnings(const std::vector<std::string_view>& scriptLines,
                                              const std::vector<BrokenReference>& broken);

// The same warnings found as a script's lines are read, one at a time and in runs, without
// keeping its text: a line takes part as FindBrokenReferenceLines reads it (a number, then a
// word of the command word list, and its last word the text number).
class TextNumberReferences {
public:
    TextNumberReferences(std::string_view commandWords, const GameTextNames& names);

    void addLine(std::size_t line, std::string_view text);
    // The warnings of a later run whose lines were counted from 0, `lineShift` lines down.
    void absorb(const TextNumberReferences& later, std::size_t lineShift);
    // In line order.
    const std::vector<Diagnostic>& warnings() const { return warnings_; }

private:
    // The answers last given for a few hundred words: almost every line of a script asks about
    // its words, and a script's words are few.
    class WordAnswers {
    public:
        // The word is never empty.
        template <typename Ask> bool operator()(std::string_view word, const Ask& ask) {
            Slot& slot = slots_[ShortWordHash(word) & (kSlots - 1)];
            if (!slot.asked || slot.word != word)
                slot = {std::string(word), ask(word), true};
            return slot.answer;
        }

    private:
        struct Slot {
            std::string word;
            bool answer = false;
            bool asked = false;
        };
        static constexpr std::size_t kSlots = 512; // a power of two
        std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
    };

    std::string commandWords_;
    const GameTextNames* names_;
    WordAnswers commands_;
    WordAnswers numbers_;
    std::vector<Diagnostic> warnings_;
};

// The checker's findings and these warnings as one list in line order (the checker's first at a
// place).
std::vector<Diagnostic> MergedInLineOrder(std::vector<Diagnostic> first,
                                          const std::vector<Diagnostic>& second);
