/*
 * Tries every start offset in each line in turn: the folded first byte is compared before
 * std::equal checks the rest with EqualFolded.
 */
#include "editor/TextSearch.h"

#include "editor/CaseFold.h"

#include <algorithm>

std::optional<TextMatch> FindFirstNoCase(const std::vector<std::string>& lines,
                                         std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const unsigned char first = FoldCase(static_cast<unsigned char>(text[0]));
    const std::string_view rest = text.substr(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Skipping shorter lines also keeps the unsigned subtraction below from wrapping. A line
        // exactly as long as text gives last = 0, so one try.
        if (line.size() < text.size())
            continue;
        const std::size_t last = line.size() - text.size();
        for (std::size_t at = 0; at <= last; ++at) {
            if (FoldCase(static_cast<unsigned char>(line[at])) == first &&
                std::equal(rest.begin(), rest.end(), line.begin() + at + 1, EqualFolded))
                return TextMatch{i, at, text.size()};
        }
    }
    return std::nullopt;
}
