#include "analysis/DebugMap.h"

#include "analysis/LineModel.h"
#include "text/ByteText.h"

#include <algorithm>

// The words are command words of the script model. Which of them are placed in pixels is the
// map's own older list: the checker reads PED and FUTUREPED positions in pixels too, the map in
// blocks. The map keeps its reading, so that the maps authors have drawn stay as they were;
// DebugMapTest pins the difference.
const std::vector<MapCategoryWords>& DebugMapWords() {
    static const std::vector<MapCategoryWords> order = {
        {MapCategory::Triggers,
         {{"TRIGGER"},
          {"DUM_PED_BLOCK_TRIG"},
          {"MID_MULTI_SETUP"},
          {"MIDPOINT_MULTI"},
          {"MPHONES"}}},
        {MapCategory::Powerups, {{"POWERUP"}}},
        {MapCategory::Peds, {{"PED"}, {"FUTUREPED"}}},
        {MapCategory::Shops, {{"BOMBSHOP"}, {"CRANE", true}, {"SPRAY"}}},
        {MapCategory::Objects, {{"FUTURE", true}, {"OBJECT", true}, {"TELEPHONE"}}},
        {MapCategory::Cars,
         {{"CAR"},
          {"CARBOMB"},
          {"FUTURECAR"},
          {"HELLS"},
          {"PARKED"},
          {"STOPPED"},
          {"PARKED_PIXELS", true}}},
    };
    return order;
}

namespace {
constexpr int kPixelsPerBlock = 64;
constexpr int kLargestTriggerRange = 128;

// A block coordinate keeps its low eight bits; a pixel coordinate is divided by 64, rounding down.
int MapPosition(std::int32_t value, bool pixelUnits) {
    if (pixelUnits) {
        const std::int32_t block = value / kPixelsPerBlock;
        return (value < 0 && value % kPixelsPerBlock != 0) ? block - 1 : block;
    }
    return static_cast<int>(static_cast<std::uint32_t>(value) & 0xFF);
}

// The picture, and the side table of the lines that drew it when one is wanted.
struct MapCanvas {
    PixelBuffer& picture;
    MapLineTable* drawnBy;
    std::size_t line = 0; // the line being drawn

    void setPixel(int x, int y, Rgb colour) {
        picture.setPixel(x, y, colour);
        if (drawnBy)
            drawnBy->set(x, y, line);
    }
    void fillRect(int left, int top, int right, int bottom, Rgb colour) {
        picture.fillRect(left, top, right, bottom, colour);
        if (drawnBy)
            drawnBy->fillRect(left, top, right, bottom, line);
    }
};

void DrawTriggerSquare(MapCanvas& canvas, std::string_view line, int column, int row, Rgb colour) {
    const auto range = ToInteger(LastWord(line));
    if (!range || *range < 1 || *range > kLargestTriggerRange)
        return;
    canvas.fillRect(column - *range, row - *range, column + *range, row + *range, colour);
}

void DrawLine(MapCanvas& canvas, std::string_view raw, const MapCategorySet& ticked) {
    const std::string line = NormaliseLine(raw);
    const auto triple = ParseCoordinates(line);
    if (!triple)
        return;
    for (const MapCategoryWords& category : DebugMapWords()) {
        if (!ticked[static_cast<std::size_t>(category.category)])
            continue;
        const Rgb colour = MapCategoryLooks()[static_cast<std::size_t>(category.category)].colour;
        for (const MapWord& word : category.words) {
            if (FindOffset(line, word.word) < 0)
                continue;
            const int column = MapPosition(triple->x, word.pixelUnits);
            const int row = MapPosition(triple->y, word.pixelUnits);
            canvas.setPixel(column, row, colour);
            if (word.word == "TRIGGER")
                DrawTriggerSquare(canvas, line, column, row, colour);
        }
    }
}
} // namespace

const std::array<MapCategoryLook, kMapCategoryCount>& MapCategoryLooks() {
    static const std::array<MapCategoryLook, kMapCategoryCount> looks = {{
        {"shops", {255, 0, 128}},
        {"objects", {0, 128, 0}},
        {"powerups", {255, 128, 0}},
        {"cars", {0, 0, 255}},
        {"peds", {149, 149, 0}},
        {"triggers", {255, 0, 0}},
    }};
    return looks;
}

std::size_t MapSectionEnd(const std::vector<std::string_view>& lines, std::size_t anchorLine) {
    std::size_t end = anchorLine + 2;
    while (end < lines.size() && !IsEndMarker(lines[end]))
        ++end;
    return std::min(end, lines.size());
}

void DrawDebugMap(PixelBuffer& picture, const std::vector<std::string_view>& lines,
                  std::size_t anchorLine, const MapCategorySet& ticked, MapLineTable* drawnBy) {
    if (drawnBy)
        *drawnBy = MapLineTable(picture.width(), picture.height());
    MapCanvas canvas{picture, drawnBy};
    const std::size_t end = MapSectionEnd(lines, anchorLine);
    for (std::size_t i = anchorLine + 1; i < end; ++i) {
        canvas.line = i;
        DrawLine(canvas, lines[i], ticked);
    }
}
