/*
 * Keeps one line index per pixel in a single row-by-row array, with kNone for pixels nobody drew;
 * writes are clipped and reads outside give nothing.
 */
#include "analysis/MapLineTable.h"

#include <algorithm>

MapLineTable::MapLineTable(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      lines_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kNone) {}

std::optional<std::size_t> MapLineTable::lineAt(int x, int y) const {
    if (!contains(x, y) || lines_[index(x, y)] == kNone)
        return std::nullopt;
    return static_cast<std::size_t>(lines_[index(x, y)]);
}

void MapLineTable::set(int x, int y, std::size_t line) {
    if (contains(x, y))
        lines_[index(x, y)] = static_cast<std::int32_t>(line);
}

// Clipped first: columns -2 up to 3 set only 0, 1 and 2. An empty or reversed range sets nothing.
void MapLineTable::fillRect(int left, int top, int right, int bottom, std::size_t line) {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
            lines_[index(x, y)] = static_cast<std::int32_t>(line);
    }
}
