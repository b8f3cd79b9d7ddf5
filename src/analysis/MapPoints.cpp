/*
 * Puts a drawn map's line table into words and picks a default level from a section's object
 * positions. The table counts lines from 0 while the texts count from 1, and its indices mean
 * something only for the lines the map was drawn from.
 */
#include "analysis/MapPoints.h"

#include "script/LineFields.h"

#include "analysis/DebugMap.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::size_t kLongestShownLine = 120;
constexpr int kHighestBlockLevel = 7;

std::string ShownLine(std::string_view line) {
    if (line.size() <= kLongestShownLine)
        return std::string(line);
    // The dots come on top of the limit: a line of 121 bytes is shown as 123.
    return std::string(line.substr(0, kLongestShownLine)) + "...";
}

std::string BlockText(int x, int y) {
    return "block (" + std::to_string(x) + "," + std::to_string(y) + ")";
}
} // namespace

std::string DescribeMapPoint(const std::vector<std::string_view>& lines,
                             const MapLineTable& drawnBy, int x, int y) {
    const std::optional<std::size_t> line = drawnBy.lineAt(x, y);
    // An index past the end is treated like a block no line drew.
    if (!line || *line >= lines.size())
        return BlockText(x, y);
    const std::string_view text = lines[*line];
    std::string description = "file line " + std::to_string(*line + 1);
    const LineFields fields = SplitLineFields(text);
    if (const auto own = fields.count > 0 ? NumberOf(fields[0]) : std::nullopt)
        description += ", script line " + std::to_string(*own);
    return description + "\n" + ShownLine(text) + "\n" + BlockText(x, y);
}

int UsualLevel(const ScriptSection& section, const std::vector<std::string_view>& lines) {
    std::array<int, kHighestBlockLevel + 1> counts{};
    ForEachPlacedLine(section, lines, [&counts](const PlacedLine& placed) {
        // The test also guards the array index; a z of 128 is simply not counted.
        if (placed.place.z >= 0 && placed.place.z <= kHighestBlockLevel)
            ++counts[static_cast<std::size_t>(placed.place.z)];
    });
    // max_element returns the first of equal counts: three objects each on levels 2 and 5 give 2.
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? kGroundLevel : static_cast<int>(most - counts.begin());
}

std::string BlockTriple(int x, int y, int z) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ")";
}

std::string DrawnLinesText(const MapLineTable& drawnBy) {
    std::string text;
    drawnBy.forEachSet([&text](int x, int y, std::size_t line) {
        text.append(std::to_string(x))
            .append(" ")
            .append(std::to_string(y))
            .append(" ")
            .append(std::to_string(line + 1))
            .append("\n");
    });
    return text;
}
