/*
 * Scans the whole command list for a prefix and cuts that prefix out of the text before the caret;
 * results are positions, to be looked up in CommandEntries() again.
 */
#include "editor/CompletionEntries.h"

#include "text/ByteText.h"

#include <algorithm>

std::vector<std::size_t> FilterCompletionEntries(std::string_view prefix) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < CommandEntries().size(); ++i) {
        if (StartsWithAsciiNoCase(CommandEntries()[i], prefix))
            kept.push_back(i);
    }
    return kept;
}

std::string_view CompletionPrefix(std::string_view lineBeforeCaret) {
    std::size_t start = lineBeforeCaret.size();
    while (start > 0) {
        const char c = lineBeforeCaret[start - 1];
        // The cast keeps bytes from 128 up from counting as control characters where char is
        // signed.
        if (static_cast<unsigned char>(c) <= 32 ||
            std::string_view("()[].").find(c) != std::string_view::npos)
            break;
        --start;
    }
    return lineBeforeCaret.substr(start);
}
