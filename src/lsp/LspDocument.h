#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a client counts the characters of a line in its positions.
enum class PositionEncoding : std::uint8_t { Utf16, Utf8, Utf32 };

// A place in the client's terms: a line and a count of the encoding's units along it.
struct LspPosition {
    std::size_t line = 0;
    std::size_t character = 0;
};

struct LspRange {
    LspPosition start;
    LspPosition end;
};

// A character of the client's text beyond U+00FF, which no byte of a script stands for: the
// text keeps a '?' in its place.
struct WideCharacter {
    std::size_t offset = 0; // of its byte in the text
    char32_t codePoint = 0;
};

// An open document as the script's bytes: the characters U+0000 to U+00FF the client sends stand
// for the bytes of the same values (the files are Latin-1). It converts between the client's
// positions and the bytes' lines and columns.
class LspDocument {
public:
    LspDocument(std::string_view utf8Text, PositionEncoding encoding);

    // The text between the range's ends replaced; false, with nothing changed, when the range
    // ends before it starts. An end past its line's end means the line's end, as the protocol
    // has it, and a line past the text the text's end.
    bool replace(const LspRange& range, std::string_view utf8Text);
    void replaceAll(std::string_view utf8Text);

    const std::string& bytes() const { return bytes_; }
    const std::vector<WideCharacter>& wideCharacters() const { return wide_; }
    std::size_t lineCount() const { return lineStarts_.size(); }
    // A line's bytes without its line break; empty past the text.
    std::string_view lineText(std::size_t line) const;

    // The byte offset of a position; nothing past the end of its line or the text. A position
    // inside a character's units stands for that character's start.
    std::optional<std::size_t> offsetOf(const LspPosition& position) const;
    // The same, a position past its line's end or the text's taken back to that end.
    std::size_t clampedOffsetOf(const LspPosition& position) const;
    // The position of a line and byte column (clamped to the line).
    LspPosition positionOf(std::size_t line, std::size_t column) const;
    // The line and byte column of an offset.
    std::pair<std::size_t, std::size_t> lineAndColumn(std::size_t offset) const;

private:
    void indexLines();
    // The client's units for the byte at `offset`.
    std::size_t unitsAt(std::size_t offset) const;
    std::size_t lineEnd(std::size_t line) const; // before its line break
    // Whether every byte is one unit of the client's, as it is for most scripts.
    bool oneUnitEach() const { return wide_.empty() && encoding_ != PositionEncoding::Utf8; }

    PositionEncoding encoding_;
    std::string bytes_;
    std::vector<WideCharacter> wide_; // by offset
    std::vector<std::size_t> lineStarts_;
};

// The bytes a UTF-8 text stands for, with its characters beyond U+00FF (each kept as '?'); an
// ill-formed sequence counts as one character U+FFFD.
std::string BytesOfUtf8(std::string_view utf8, std::size_t firstOffset,
                        std::vector<WideCharacter>& wide);

// The UTF-8 text of script bytes, each byte the character of its value.
std::string Utf8OfBytes(std::string_view bytes);
