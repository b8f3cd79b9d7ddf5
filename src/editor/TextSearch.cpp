#include "editor/TextSearch.h"

#include "editor/CaseFold.h"

#include <algorithm>

std::optional<TextMatch> FindFirstNoCase(const std::vector<std::string>& lines,
                                         std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const auto hit =
            std::search(line.begin(), line.end(), text.begin(), text.end(), EqualFolded);
        if (hit != line.end())
            return TextMatch{i, static_cast<std::size_t>(hit - line.begin()), text.size()};
    }
    return std::nullopt;
}
