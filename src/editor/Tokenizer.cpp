/*
 * Splits one line of script into adjoining tokens for highlighting. TokenizeLine picks a token's
 * kind from its first character, or the first two for a line comment, and LineScanner finds where
 * it ends. Words are then looked up among the command words. The only state carried from line to
 * line is the caller's flag for an open brace comment, so lines must be read in order or with the
 * flag saved for the line before.
 */
#include "editor/Tokenizer.h"

#include "editor/CompletionEntries.h"
#include "text/ByteText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {
bool IsLetter(char c) {
    // Plain ASCII ranges keep this independent of the locale; an accented letter's byte is no
    // letter and ends a word.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool IsSpace(char c) {
    // Without the cast, bytes above 127 would be negative where char is signed and would count as
    // blanks.
    return static_cast<unsigned char>(c) <= 32;
}

// Scans one token starting at `at` and returns its end.
class LineScanner {
public:
    explicit LineScanner(std::string_view line) : line_(line) {}

    std::size_t braceCommentEnd(std::size_t at, bool& stillOpen) const {
        const std::size_t close = line_.find('}', at);
        stillOpen = close == std::string_view::npos;
        return stillOpen ? line_.size() : close + 1;
    }

    std::size_t wordEnd(std::size_t at) const {
        while (at < line_.size() && (IsLetter(line_[at]) || IsDigit(line_[at])))
            ++at;
        return at;
    }

    // Digits, "e", "E" and "." (a "." before another "." ends the number); an "x" carries on
    // with hexadecimal digits and ends it.
    std::size_t numberEnd(std::size_t at) const {
        // The caller has already tested the first digit, so the scan starts behind it. "1..5"
        // stops at 1, leaving two symbols and a second number, while "0x1F" runs to 4. A sign is
        // not taken in: "1e-5" gives "1e", "-" and "5".
        for (++at; at < line_.size(); ++at) {
            const char c = line_[at];
            if (c == '.' && at + 1 < line_.size() && line_[at + 1] == '.')
                break;
            if (c == 'x')
                return runEnd(at + 1, IsHexDigit);
            if (!IsDigit(c) && c != '.' && c != 'e' && c != 'E')
                break;
        }
        return at;
    }

    std::size_t quotedEnd(std::size_t at) const {
        // The search starts behind the opening quote, which would otherwise match itself. An
        // unclosed text runs to the end of the line.
        const std::size_t close = line_.find('\'', at + 1);
        return close == std::string_view::npos ? line_.size() : close + 1;
    }

    template <typename Pred> std::size_t runEnd(std::size_t at, Pred pred) const {
        while (at < line_.size() && pred(line_[at]))
            ++at;
        return at;
    }

private:
    std::string_view line_;
};
} // namespace

bool IsCommandWord(std::string_view word) {
    static const std::vector<std::string> upper = [] {
        std::vector<std::string> all;
        for (std::string_view w : CommandWords())
            all.push_back(UpperAscii(w));
        return all;
    }();
    // The set holds views into the strings of upper, which must therefore be built first and never
    // change.
    static const std::unordered_set<std::string_view> words(upper.begin(), upper.end());
    // No command word is this long; a shorter word is put in capitals without taking memory.
    constexpr std::size_t kLongest = 32;
    if (word.size() > kLongest)
        return false;
    char capitals[kLongest];
    std::transform(word.begin(), word.end(), capitals, [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return words.contains(std::string_view(capitals, word.size()));
}

void TokenizeLine(std::string_view line, bool& braceCommentOpen, std::vector<Token>& tokens) {
    tokens.clear();
    const LineScanner scan(line);
    std::size_t at = 0;
    // Adds the token from at to end and moves on, skipping empty ones. Tokens thus leave no gap
    // and their lengths add up to the line's, which a caller writing one style for each byte
    // relies on.
    const auto add = [&](std::size_t end, TokenClass kind) {
        if (end > at)
            tokens.push_back({at, end - at, kind});
        at = end;
    };
    // On an empty line this finds no "}", adds no token and leaves the comment open for the next
    // line.
    if (braceCommentOpen)
        add(scan.braceCommentEnd(0, braceCommentOpen), TokenClass::Comment);
    while (at < line.size()) {
        const char c = line[at];
        // Taking the rest of the line here means a "{" behind "//" opens nothing.
        if (c == '/' && at + 1 < line.size() && line[at + 1] == '/') {
            add(line.size(), TokenClass::Comment);
        } else if (c == '{') {
            // Comments do not nest: the first "}" closes, so "{a{b}" is one whole comment.
            add(scan.braceCommentEnd(at + 1, braceCommentOpen), TokenClass::Comment);
        } else if (IsLetter(c)) {
            const std::size_t end = scan.wordEnd(at);
            add(end, IsCommandWord(line.substr(at, end - at)) ? TokenClass::CommandWord
                                                              : TokenClass::Identifier);
        } else if (IsDigit(c)) {
            add(scan.numberEnd(at), TokenClass::Number);
        } else if (c == '$') {
            // Starting behind the sign makes even a lone "$" a token of length 1, so the loop
            // always advances.
            add(scan.runEnd(at + 1, IsHexDigit), TokenClass::Number);
        } else if (c == '#') {
            add(scan.runEnd(at + 1, IsDigit), TokenClass::String);
        } else if (c == '\'') {
            add(scan.quotedEnd(at), TokenClass::String);
        } else if (IsSpace(c)) {
            add(scan.runEnd(at, IsSpace), TokenClass::Space);
        } else {
            add(at + 1, TokenClass::Symbol);
        }
    }
}
