#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A script line as the game reads it, cut into its space-separated fields, with where each
// stands in the line. A "//" comment (kept for the author, never read by the game) and brace
// comments "{like this}" are left out; a "(" starts a position triple that runs to its ")", so
// "(1, 2, 3)" is one field.

// Trivial to construct: a line's fields are made afresh for every line of the script.
struct Field {
    std::string_view text;
    std::size_t begin; // column of its first character
    std::size_t end;   // column after its last
    bool wholeNumber;  // true: ParseWholeNumber reads it; false: not known

    bool startsWith(char c) const { return !text.empty() && text.front() == c; }
};

struct LineFields {
    static constexpr std::size_t kKept = 10; // a line number, a flag, a triple, a word and more

    std::array<Field, kKept> fields;          // the first kKept fields, the rest left unset
    std::size_t count = 0;                    // all fields, the ones past kKept counted only
    Field last{};                             // the last field
    std::size_t width = 0;                    // columns before the line's "//" comment
    std::optional<std::size_t> unclosedBrace; // column of a "{" that does not close on the line

    const Field& operator[](std::size_t i) const { return fields[i]; }
    bool empty() const { return count == 0 && !unclosedBrace; }
};

// The fields of one line, which holds no line break.
LineFields SplitLineFields(std::string_view line);

// The fields of the line that starts at `from` in a file's bytes (a line ends at LF, CR LF or
// a lone CR, as the files are read everywhere); returns where the next line starts.
std::size_t SplitNextLine(std::string_view text, std::size_t from, LineFields& split);

// A whole number as the game writes one: an optional sign and decimal digits, nothing else;
// nothing for a number of more than 18 digits. Inline: it runs for every field of the script.
inline std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    constexpr std::size_t kMaxDigits = 18;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty() || text.size() > kMaxDigits)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// The value of a field, as ParseWholeNumber reads its text; quicker for a field the splitter
// already knows to be a whole number.
inline std::optional<std::int64_t> NumberOf(const Field& field) {
    if (!field.wholeNumber)
        return ParseWholeNumber(field.text);
    std::string_view digits = field.text;
    const bool negative = digits.front() == '-';
    if (negative || digits.front() == '+')
        digits.remove_prefix(1);
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return negative ? -value : value;
}

struct Triple {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t z = 0;
};

// "(x,y,z)" with three whole numbers that fit the game's 32 bits, spaces allowed around each;
// nothing for anything else. The one reading of a position: the checker, the debug map and the
// section summary all take a line's position from it.
std::optional<Triple> ParseTriple(std::string_view text);

// Where an object line's position stands: right after the line number, or after the flag that
// keeps an object through a RESET; nothing when the line has none.
inline std::optional<std::size_t> TriplePlace(const LineFields& fields) {
    if (fields.count > 1 && fields[1].startsWith('('))
        return 1;
    if (fields.count > 2 && fields[2].startsWith('(') && ParseWholeNumber(fields[1].text))
        return 2;
    return std::nullopt;
}
