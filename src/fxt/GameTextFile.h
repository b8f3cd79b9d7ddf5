#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a game text file stores its bytes: the offset added to every plain byte, the base of the
// eight header addends, and the first plain byte written as an escape pair.
struct FxtVariant {
    std::uint8_t offset = 1;
    std::uint8_t headerBase = 0x63;
    std::uint8_t escapedFrom = 0xC0;
    bool operator==(const FxtVariant&) const = default;
};

// The codec's own files, as fxt-encode writes them.
inline constexpr FxtVariant kCodecFxt{1, 0x63, 0xC0};
// The game's own four files: offset 0xE4, header base 0x67; plain bytes from 0xC3 up are
// escaped, 0xC0 to 0xC2 stored as they are (the French file holds a 0xC2 so).
inline constexpr FxtVariant kGameFxt{0xE4, 0x67, 0xC3};

// An entry's parts: "[name]text", with whatever stood before the name's opening bracket in the
// same entry (the French file has "[" and two line breaks before its "[4000]").
struct EntryParts {
    std::string_view before;
    std::string_view name;
    std::string_view text;
};

// The parts of an entry's bytes: the name runs from the last "[" before the first "]" to that
// "]"; nothing for bytes without them (the game's files end with "[]" entries, which are kept as
// any other bytes).
std::optional<EntryParts> EntryPartsOf(std::string_view entry);

// A game text file as the game stores it: every entry's plain bytes between two entry ends, in
// file order (line breaks within an entry kept as bytes), and its variant. Read, then written
// unchanged, it gives the file back byte for byte.
struct GameTextFile {
    FxtVariant variant = kGameFxt;
    std::vector<std::string> entries;

    // The file's entries and variant: the offset and header base as the reader detects them,
    // the escapes as the file writes them.
    static GameTextFile Read(std::string_view stored);

    // A decoded text (fxt-decode's: one entry a line, any run of line breaks and zero bytes one
    // entry end) in the variant. Where the text holds an entry of `like` that has line breaks of
    // its own, unchanged, that entry is taken whole, so that a file decoded and made again from
    // its text comes back as it was.
    static GameTextFile FromText(std::string_view text, FxtVariant variant,
                                 const GameTextFile* like = nullptr);

    // The stored bytes.
    std::string write() const;
};
