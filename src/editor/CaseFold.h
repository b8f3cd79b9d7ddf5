#pragma once

#include <array>

// Letters as the editor's search compares them: Latin-1 lower case (A-Z and the accented
// capitals 0xC0-0xDE but the multiplication sign), everything else as it is.
inline constexpr std::array<unsigned char, 256> kFoldCaseTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        table[c] = static_cast<unsigned char>(capital ? c + 32 : c);
    }
    return table;
}();

inline unsigned char FoldCase(unsigned char c) {
    return kFoldCaseTable[c];
}

inline bool EqualFolded(char a, char b) {
    return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}
