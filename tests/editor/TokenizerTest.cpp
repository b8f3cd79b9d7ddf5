/*
 * Checks how single lines are split into tokens by writing the result as readable text and
 * comparing it with a table of expected strings. Each row gives a line and whether a brace comment
 * is already open; the text shows the pieces, their classes and whether a comment is open
 * afterwards.
 */
#include "editor/Tokenizer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// The line's tokens written as "text:class" with classes C (comment), K (command word),
// I (identifier), N (number), S (string), _ (space), Y (symbol); then "|" and "{" when a brace
// comment is still open at the end.
std::string Describe(std::string_view line, bool open = false) {
    std::vector<Token> tokens;
    // Takes the open state in and writes the new one back to the same variable, which is why it is
    // tested again after the loop.
    TokenizeLine(line, open, tokens);
    std::string text;
    for (const Token& token : tokens) {
        // Indexed by the token kind's numeric value, so the letters must stay in the order of that
        // enumeration.
        static const char kClass[] = {'C', 'K', 'I', 'N', 'S', '_', 'Y'};
        text += std::string(line.substr(token.start, token.length)) + ":" +
                kClass[static_cast<int>(token.kind)] + " ";
    }
    if (open)
        text += "|{";
    return text;
}

// The texts are C strings, so a line in the table cannot contain a zero byte.
struct TokenCase {
    const char* line;
    bool openBefore;
    const char* tokens;
};

class TokenizerTest : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerTest, followsTheTokenTable) {
    EXPECT_EQ(Describe(GetParam().line, GetParam().openBefore), GetParam().tokens);
}

// A blank token prints as itself, so "x { note" gives two spaces before ":_": one ends the "x:I"
// entry, the other is the token.
INSTANTIATE_TEST_SUITE_P(
    Lines, TokenizerTest,
    testing::Values(TokenCase{"startup Startup STARTUP", false,
                              "startup:K  :_ Startup:K  :_ STARTUP:K "},
                    TokenCase{"STARTUPX CAR1 CAR_ON", false, "STARTUPX:I  :_ CAR1:I  :_ CAR_ON:K "},
                    TokenCase{"(X,Y,Z) CAR 12 0", false,
                              "(:Y X:I ,:Y Y:I ,:Y Z:I ):Y  :_ CAR:K  :_ 12:N  :_ 0:N "},
                    TokenCase{"-1", false, "-:Y 1:N "},
                    TokenCase{"$1F $ $g", false, "$1F:N  :_ $:N  :_ $:N g:I "},
                    TokenCase{"1..2 1.5e3 0x1F 12x", false,
                              "1:N .:Y .:Y 2:N  :_ 1.5e3:N  :_ 0x1F:N  :_ 12x:N "},
                    TokenCase{"#12a #", false, "#12:S a:I  :_ #:S "},
                    TokenCase{"'it''s' 'open", false, "'it':S 's':S  :_ 'open:S "},
                    TokenCase{"a // b {c", false, "a:I  :_ // b {c:C "},
                    TokenCase{"x { note", false, "x:I  :_ { note:C |{"},
                    TokenCase{"still // inside", true, "still // inside:C |{"},
                    TokenCase{"end} CAR // c", true, "end}:C  :_ CAR:K  :_ // c:C "},
                    TokenCase{"{a} {b", false, "{a}:C  :_ {b:C |{"},
                    TokenCase{"(* /* \"", false, "(:Y *:Y  :_ /:Y *:Y  :_ \":Y "},
                    TokenCase{"\t\x01 \xe9", false, "\t\x01 :_ \xe9:Y "}, TokenCase{"", true, "|{"},
                    TokenCase{"", false, ""}));
} // namespace
