#pragma once

// Letters as the editor's search compares them: Latin-1 lower case (A-Z and the accented
// capitals 0xC0-0xDE but the multiplication sign), everything else as it is.
inline unsigned char FoldCase(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 32);
    return c;
}

inline bool EqualFolded(char a, char b) {
    return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}
