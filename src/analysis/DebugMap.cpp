/*
 * Draws a script section's placed objects on a map, finds the line behind a block, and writes the
 * text for moved and new objects. ForEachPlacedLine picks out the lines that hold a coordinate
 * triple, and ForEachTickedWord matches each line's command word against the ticked categories.
 * DrawDebugMap, DrawDebugMapOnTiles and LineMarkedAt are all built on these two, so they agree on
 * which lines count. The first paints one pixel a block, the second `scale` pixels a block over
 * city tiles.
 */
#include "analysis/DebugMap.h"

#include "script/CommandTemplates.h"

#include "bitmap/BitmapFile.h"
#include "city/SpriteDrawing.h"
#include "text/ByteText.h"

#include <algorithm>
#include <cmath>

namespace {
// A command word of the script model, placed as its template says: in blocks or in pixels.
MapWord Word(std::string_view word) {
    // A word without a template counts as placed in blocks.
    const CommandTemplate* command = FindCommandTemplate(word);
    return {word, command && command->coordinates == CoordinateKind::Pixels};
}
} // namespace

// The words are matched whole.
const std::vector<MapCategoryWords>& DebugMapWords() {
    // No word stands in two categories, so a line is drawn at most once, in one colour.
    static const std::vector<MapCategoryWords> order = {
        {MapCategory::Triggers,
         {Word("TRIGGER"), Word("DUM_PED_BLOCK_TRIG"), Word("MID_MULTI_SETUP"),
          Word("MIDPOINT_MULTI"), Word("MPHONES"),
          // The triggers a car or a ped sets off: a word's part once drew them as cars.
          Word("CARTRIGGER"), Word("ONETRIGGER"), Word("CARBOMB_TRIG"), Word("CARDESTROY_TRIG"),
          Word("CARSTUCK_TRIG"), Word("CARWAIT_TRIG"), Word("CORRECT_CAR_TRIG"),
          Word("PEDCAR_TRIG")}},
        {MapCategory::Powerups, {Word("POWERUP")}},
        {MapCategory::Peds, {Word("PED"), Word("FUTUREPED")}},
        {MapCategory::Shops, {Word("BOMBSHOP"), Word("CRANE"), Word("SPRAY")}},
        {MapCategory::Objects, {Word("FUTURE"), Word("OBJECT"), Word("TELEPHONE")}},
        {MapCategory::Cars,
         {Word("CAR"), Word("CARBOMB"), Word("FUTURECAR"), Word("HELLS"), Word("PARKED"),
          Word("STOPPED"), Word("PARKED_PIXELS")}},
    };
    return order;
}

namespace {
constexpr int kPixelsPerBlock = 64;
constexpr int kLargestTriggerRange = 128;

// A block coordinate keeps its low eight bits; a pixel coordinate is divided by 64, rounding down.
int MapPosition(std::int32_t value, bool pixelUnits) {
    // Division rounds toward zero, so negative values need a correction: -1 / 64 is 0 with a
    // remainder and becomes block -1, while -64 divides evenly and stays -1. 130 gives block 2.
    if (pixelUnits) {
        const std::int32_t block = value / kPixelsPerBlock;
        return (value < 0 && value % kPixelsPerBlock != 0) ? block - 1 : block;
    }
    // 260 becomes 4 and -1 becomes 255, so a block coordinate always lands between 0 and 255.
    return static_cast<int>(static_cast<std::uint32_t>(value) & 0xFF);
}

// The picture, and the side table of the lines that drew it when one is wanted.
struct MapCanvas {
    PixelBuffer& picture;
    MapLineTable* drawnBy;
    std::size_t line = 0; // the line being drawn

    // Both drawing calls give the picture and the table the same coordinates, so a new way of
    // drawing has to update both to keep them in step.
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

// A TRIGGER's range, its last field, from 1 to 128; none for another.
std::optional<int> TriggerRange(const LineFields& fields) {
    const auto range = ToInteger(fields.last.text);
    if (!range || *range < 1 || *range > kLargestTriggerRange)
        return std::nullopt;
    return *range;
}

void DrawTriggerSquare(MapCanvas& canvas, const LineFields& fields, int column, int row,
                       Rgb colour) {
    const std::optional<int> range = TriggerRange(fields);
    if (!range)
        return;
    // At column 10 a range of 2 gives the edges 8 and 12.
    canvas.fillRect(column - *range, row - *range, column + *range, row + *range, colour);
}

// Calls draw for each ticked category's word that the line's word is, in the map's order.
void ForEachTickedWord(const PlacedLine& placed, const MapCategorySet& ticked,
                       const std::function<void(MapCategory, const MapWord&, Rgb)>& draw) {
    for (const MapCategoryWords& category : DebugMapWords()) {
        // Both `ticked` and the looks are indexed by the category's enum value, not by its place
        // in DebugMapWords, whose order is different.
        if (!ticked[static_cast<std::size_t>(category.category)])
            continue;
        const Rgb colour = MapCategoryLooks()[static_cast<std::size_t>(category.category)].colour;
        for (const MapWord& word : category.words) {
            if (placed.word == word.word)
                draw(category.category, word, colour);
        }
    }
}

void DrawLine(MapCanvas& canvas, const PlacedLine& placed, const MapCategorySet& ticked) {
    ForEachTickedWord(placed, ticked, [&](MapCategory, const MapWord& word, Rgb colour) {
        // ParseTriple keeps each coordinate within the game's 32 bits.
        const int column = MapPosition(static_cast<std::int32_t>(placed.place.x), word.pixelUnits);
        const int row = MapPosition(static_cast<std::int32_t>(placed.place.y), word.pixelUnits);
        canvas.setPixel(column, row, colour);
        // Only the exact word TRIGGER has its last field read as a range; the other words of its
        // category stay a single pixel.
        if (word.word == "TRIGGER")
            DrawTriggerSquare(canvas, *placed.fields, column, row, colour);
    });
}
} // namespace

// The failure's message goes to `unreadable`, which may be null and is left untouched when the
// path is empty or the file loads.
PixelBuffer DebugMapBackground(const std::string& path, std::string* unreadable) {
    if (!path.empty()) {
        try {
            return LoadBitmapFile(path);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const EBitmapTooLarge&) {
            throw;
        } catch (const std::exception& error) {
            // A background that cannot be loaded leaves the map white.
            if (unreadable)
                *unreadable = error.what();
        }
    }
    return PixelBuffer(kMapSize, kMapSize);
}

const std::array<MapCategoryLook, kMapCategoryCount>& MapCategoryLooks() {
    // The entries must stand in the order of the MapCategory values, since they are looked up by
    // index.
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

void ForEachPlacedLine(const ScriptSection& section, const std::vector<std::string_view>& lines,
                       const std::function<void(const PlacedLine&)>& take) {
    // The section's layout may reach past the lines given, so the end is cut to their number.
    const std::size_t end = std::min(section.layout.objectsEnd, lines.size());
    for (std::size_t i = section.layout.objectsBegin(); i < end; ++i) {
        // These fields live for one turn of the loop, and PlacedLine only points to them: `take`
        // must not keep that pointer after it returns.
        const LineFields fields = SplitLineFields(lines[i]);
        const std::optional<std::size_t> at = TriplePlace(fields);
        if (!at)
            continue;
        const std::optional<Triple> place = ParseTriple(fields[*at].text);
        if (!place)
            continue;
        // In "12 (10,20,3) CAR 5 90" the triple is field 1 and the word field 2. A line that ends
        // with its triple gets an empty word, which matches no category but is still passed to
        // `take`.
        const std::string_view word = *at + 1 < fields.count ? fields[*at + 1].text : "";
        take({i, word, *place, &fields, *at + 1});
    }
}

void DrawDebugMap(PixelBuffer& picture, const std::vector<std::string_view>& lines,
                  const ScriptSection& section, const MapCategorySet& ticked,
                  MapLineTable* drawnBy) {
    // The table starts afresh at the picture's size, so nothing from an earlier drawing remains in
    // it.
    if (drawnBy)
        *drawnBy = MapLineTable(picture.width(), picture.height());
    MapCanvas canvas{picture, drawnBy};
    ForEachPlacedLine(section, lines, [&canvas, &ticked](const PlacedLine& placed) {
        // Must be set before DrawLine, which records this number for the pixels it paints.
        canvas.line = placed.line;
        DrawLine(canvas, placed, ticked);
    });
}

namespace {
// Where a line's position falls on a picture of `scale` pixels a block: a block's middle, or the
// pixel units' own place.
std::pair<double, double> PlaceOnTiles(const Triple& place, bool pixelUnits, int scale) {
    // At 32 pixels a block, pixel coordinate 96 falls at 96 * 32 / 64 = 48, while block 5 falls at
    // its middle, 5.5 * 32 = 176.
    if (pixelUnits)
        return {static_cast<double>(place.x) * scale / kPixelsPerBlock,
                static_cast<double>(place.y) * scale / kPixelsPerBlock};
    return {(MapPosition(static_cast<std::int32_t>(place.x), false) + 0.5) * scale,
            (MapPosition(static_cast<std::int32_t>(place.y), false) + 0.5) * scale};
}

// The field `after` places past the word, as a whole number; none past the line's fields.
std::optional<std::int64_t> FieldAfterWord(const PlacedLine& placed, std::size_t after) {
    // 1 is the field right after the word. The index has to stay below both the line's field count
    // and kKept.
    const std::size_t at = placed.wordField + after;
    if (at >= std::min(placed.fields->count, LineFields::kKept))
        return std::nullopt;
    return NumberOf((*placed.fields)[at]);
}

void DrawTriggerOutline(PixelBuffer& picture, const LineFields& fields, double x, double y,
                        int scale, Rgb colour) {
    const std::optional<int> range = TriggerRange(fields);
    if (!range)
        return;
    // The range counts blocks, so a range of 2 at scale 32 reaches 64 pixels to each side of the
    // centre. The four strips below are one pixel thick, and the right and bottom ones are laid
    // inward from their edge.
    const int left = static_cast<int>(x) - *range * scale,
              right = static_cast<int>(x) + *range * scale;
    const int top = static_cast<int>(y) - *range * scale,
              bottom = static_cast<int>(y) + *range * scale;
    picture.fillRect(left, top, right, top + 1, colour);
    picture.fillRect(left, bottom - 1, right, bottom, colour);
    picture.fillRect(left, top, left + 1, bottom, colour);
    picture.fillRect(right - 1, top, right, bottom, colour);
}

// A ped, seen from above: a head on a pair of shoulders, a quarter of a block across, in the
// category's colour with a dark rim, so that it reads on any tile.
void DrawPedFigure(PixelBuffer& picture, double x, double y, int scale, Rgb colour) {
    // At scale 64 the figure is 16 pixels across: the shoulders are an ellipse reaching 8 pixels
    // sideways and 4 up and down, and the head a circle of radius 5.3. `reach` is then 10, which
    // leaves room for the rim.
    const double across = scale / 4.0, head = across / 3;
    const Rgb rim{40, 40, 0};
    const int reach = static_cast<int>(across / 2) + 2;
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            // Distances are measured from the pixel's middle. Both measures below are 1 on the
            // shape's edge and less inside it, and the head wins where the two overlap.
            const double dx = px + 0.5 - x, dy = py + 0.5 - y;
            const double shoulders = std::hypot(dx / (across / 2), dy / (across / 4));
            const double inHead = std::hypot(dx, dy) / head;
            if (inHead <= 1 || shoulders <= 1)
                picture.setPixel(px, py, inHead <= 1 ? Rgb{230, 190, 150} : colour);
            else if (inHead <= 1.4 || shoulders <= 1.25)
                picture.setPixel(px, py, rim);
        }
    }
}

void DrawLineOnTiles(PixelBuffer& picture, const PlacedLine& placed, const MapCategorySet& ticked,
                     const StyleFile& style, int scale, int left, int top) {
    ForEachTickedWord(placed, ticked, [&](MapCategory category, const MapWord& word, Rgb colour) {
        const auto [cityX, cityY] = PlaceOnTiles(placed.place, word.pixelUnits, scale);
        // `left` and `top` are the city position, in scaled pixels, of the picture's corner.
        const double x = cityX - left, y = cityY - top;
        const std::optional<std::int64_t> model = FieldAfterWord(placed, 1);
        const std::optional<std::int64_t> angle = FieldAfterWord(placed, 2);
        // The two fields after the word are taken as model and angle. When either is missing or
        // not a number, or DrawCar returns false, the car falls through to the plain square below.
        // The size factor is 1 at 64 pixels a block.
        if (category == MapCategory::Cars && model && angle &&
            DrawCar(picture, style, static_cast<int>(*model), x, y,
                    static_cast<double>(scale) / kPixelsPerBlock, static_cast<int>(*angle)))
            return;
        // Under 16 pixels a block the figure would be less than 4 pixels wide, so the ped gets the
        // square mark instead.
        if (category == MapCategory::Peds && scale >= 16) {
            DrawPedFigure(picture, x, y, scale, colour);
            return;
        }
        // A quarter of a block, but at least one pixel: scale 32 gives 8, and scale 2 would give 0
        // without the lower limit.
        const int side = std::max(1, scale / 4);
        const int markLeft = static_cast<int>(x) - side / 2,
                  markTop = static_cast<int>(y) - side / 2;
        picture.fillRect(markLeft, markTop, markLeft + side, markTop + side, colour);
        if (word.word == "TRIGGER")
            DrawTriggerOutline(picture, *placed.fields, x, y, scale, colour);
    });
}
} // namespace

void DrawDebugMapOnTiles(PixelBuffer& picture, const std::vector<std::string_view>& lines,
                         const ScriptSection& section, const MapCategorySet& ticked,
                         const StyleFile& style, int scale, int left, int top) {
    ForEachPlacedLine(section, lines, [&](const PlacedLine& placed) {
        DrawLineOnTiles(picture, placed, ticked, style, scale, left, top);
    });
}

std::optional<MarkedLine> LineMarkedAt(const ScriptSection& section,
                                       const std::vector<std::string_view>& lines,
                                       const MapCategorySet& ticked, int blockX, int blockY) {
    // A later match overwrites an earlier one, so among several objects on a block the last line
    // wins, as it does when their pixels are drawn.
    std::optional<MarkedLine> found;
    ForEachPlacedLine(section, lines, [&](const PlacedLine& placed) {
        ForEachTickedWord(placed, ticked, [&](MapCategory, const MapWord& word, Rgb) {
            // The same conversion as in DrawLine, so an object is found at the block where the
            // debug map shows it. A word in pixel units matches anywhere within its block.
            const int x = MapPosition(static_cast<std::int32_t>(placed.place.x), word.pixelUnits);
            const int y = MapPosition(static_cast<std::int32_t>(placed.place.y), word.pixelUnits);
            if (x != blockX || y != blockY)
                return;
            // wordField is always one past the triple's field, even when the line has no word, so
            // this index is valid. The field's begin and end tell the caller which part of the
            // line to replace.
            const Field& triple = (*placed.fields)[placed.wordField - 1];
            found =
                MarkedLine{placed.line, triple.begin, triple.end, word.pixelUnits, placed.place};
        });
    });
    return found;
}

// x and y are written as given, so they must already be in the units that `marked` records, blocks
// or pixels. The height stays the line's own.
std::string MovedPlace(const MarkedLine& marked, std::int64_t x, std::int64_t y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(marked.place.z) + ")";
}

std::string NewObjectLine(NewObject kind, std::int64_t number, int blockX, int blockY, int z,
                          int first, int second) {
    // Indexed by the NewObject value, so the words must follow the enum's order, and a new kind
    // needs its word here.
    static constexpr std::array<std::string_view, 4> kWords = {"CAR", "TELEPHONE", "POWERUP",
                                                               "TARGET"};
    const bool pixels = kind == NewObject::Target;
    // A target is placed in pixels, at the middle of its block: block 3 becomes 3 * 64 + 32 = 224.
    // The other kinds keep the block number, and z is written unchanged for all of them.
    const int x = pixels ? blockX * kPixelsPerBlock + kPixelsPerBlock / 2 : blockX;
    const int y = pixels ? blockY * kPixelsPerBlock + kPixelsPerBlock / 2 : blockY;
    return std::to_string(number) + " (" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(z) + ") " + std::string(kWords[static_cast<std::size_t>(kind)]) + " " +
           std::to_string(first) + " " + std::to_string(second);
}
