#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// For each pixel of a drawn debug map, the line that set it last (an index into the lines the
// drawing walked), so that the last drawing wins here as it does in the picture. Writes outside
// the table are ignored, as the picture ignores them.
class MapLineTable {
public:
    MapLineTable() = default;
    MapLineTable(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::optional<std::size_t> lineAt(int x, int y) const;

    void set(int x, int y, std::size_t line);
    // From (left, top) up to, but not including, (right, bottom).
    void fillRect(int left, int top, int right, int bottom, std::size_t line);

    // Calls visit(x, y, line) for every pixel some line set, row by row from the top.
    template <typename Visit> void forEachSet(Visit visit) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::int32_t line = lines_[index(x, y)];
                if (line != kNone)
                    visit(x, y, static_cast<std::size_t>(line));
            }
        }
    }

private:
    static constexpr std::int32_t kNone = -1; // a script has fewer than 2^31 lines (1 GiB)

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::int32_t> lines_;
};
