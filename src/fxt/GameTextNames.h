#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The entry names of a decoded game text ("[1000]Hi"), which the script's text numbers must
// name. It keeps a view of the text, which must outlive it, and 4 bytes for each closing bracket:
// the brackets are kept sorted by the bytes before them, read backwards, and searched.
class GameTextNames {
public:
    explicit GameTextNames(std::string_view gameText);

    // Whether "[name]" occurs in the text, letters compared without regard to case: a name is
    // matched whole, so 104 is not found in [1104].
    bool hasName(std::string_view name) const;

private:
    // Whether "word]" occurs in the text, in the same way.
    bool hasNameEndingIn(std::string_view word) const;

    std::string_view text_;
    std::vector<std::uint32_t> closers_;
};
