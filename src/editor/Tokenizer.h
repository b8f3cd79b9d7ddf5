#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// How the script editor reads a line for highlighting.
enum class TokenClass { Comment, CommandWord, Identifier, Number, String, Space, Symbol };

struct Token {
    std::size_t start = 0;
    std::size_t length = 0;
    TokenClass kind = TokenClass::Symbol;
    bool operator==(const Token&) const = default;
};

// The tokens of one line, into tokens (which keeps its room from line to line). braceCommentOpen
// says whether a "{" comment of an earlier line is still open at the line's start, and is set to
// whether one is open at its end.
void TokenizeLine(std::string_view line, bool& braceCommentOpen, std::vector<Token>& tokens);

// Whether word is one of the script's command words, letters compared without regard to case.
bool IsCommandWord(std::string_view word);
