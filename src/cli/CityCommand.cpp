/*
 * Draws a city map file into a bitmap, at one pixel a block in the debug map's colours or from a
 * style file's tiles, and can list the blocks and zones as text. The table entry from CityCommand
 * runs DrawCityFile, which checks the output paths and the pairing of options before it reads the
 * map, builds the picture and texts in memory and hands them to WriteOutputFiles in one call.
 * TileScaleOf and TileAreaOf turn option texts into checked numbers; the map command uses them
 * too, so both commands take the same ranges.
 */
#include "cli/CityCommand.h"

#include "bitmap/BitmapFile.h"
#include "city/CityFiles.h"
#include "city/CityPicture.h"
#include "city/CityTiles.h"
#include "city/StyleFile.h"
#include "cli/CliArgs.h"
#include "cli/ScriptInput.h"
#include "document/FileBytes.h"
#include "document/OutputFiles.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"
#include "text/ByteText.h"

#include <optional>
#include <vector>

namespace {
// "x y TYPE LEVEL" for every block, row by row from (0,0); LEVEL "-" for a column all air.
std::string BlocksText(const CityMap& map) {
    std::string text;
    for (int y = 0; y < kCitySize; ++y) {
        for (int x = 0; x < kCitySize; ++x) {
            const CityColumn& column = map.column(x, y);
            text += std::to_string(x) + " " + std::to_string(y) + " " +
                    std::string(BlockTypeName(column.top)) + " " +
                    (column.top == BlockType::Air ? "-" : std::to_string(column.level)) + "\n";
        }
    }
    return text;
}

// "x y w h NAME" for every zone with a width and a height, in file order.
std::string ZonesText(const CityMap& map) {
    std::string text;
    for (const CityZone& zone : map.zones())
        text += std::to_string(zone.x) + " " + std::to_string(zone.y) + " " +
                std::to_string(zone.width) + " " + std::to_string(zone.height) + " " + zone.name +
                "\n";
    return text;
}

// The city from its style's tiles, or in the debug map's colours without one.
PixelBuffer CityPictureOf(const CliArgs& args, const CityMap& map) {
    const std::optional<std::string> stylePath = args.option("--style");
    if (!stylePath) {
        // Without a style the picture has a fixed size, one pixel a block; scale and area play no
        // part, which is why DrawCityFile refuses them here.
        PixelBuffer picture(kCitySize, kCitySize);
        DrawCity(picture, map);
        return picture;
    }
    const std::string styleName(FileNamePart(*stylePath));
    const StyleFile style = StyleFile::Read(ReadFileBytes(*stylePath), styleName);
    CheckStyleFitsMap(map, style, styleName);
    const int scale = TileScaleOf(args.option("--scale"));
    const BlockArea area = TileAreaOf(args.option("--area"));
    // The picture holds only the area, and the offset given to the drawing is in pixels, not
    // blocks: 10 x 5 blocks from block (2, 3) at scale 4 make a 40 x 20 picture whose corner lies
    // at pixel (8, 12) of the whole city.
    PixelBuffer picture(area.width * scale, area.height * scale);
    DrawCityTiles(picture, map, style, scale, area.x * scale, area.y * scale);
    return picture;
}

int DrawCityFile(const CliArgs& args, std::ostream& out) {
    const std::string& cmp = args.positional[0];
    const std::optional<std::string> blocks = args.option("--blocks");
    const std::optional<std::string> zones = args.option("--zones");
    // Runs before anything is read or written. An option that is not given takes part as an empty
    // path.
    for (const std::string& output : {args.positional[1], blocks.value_or(""), zones.value_or("")})
        RefuseOverwritingInputs(output, {cmp, args.option("--style").value_or("")});
    if ((args.option("--scale") || args.option("--area")) && !args.option("--style"))
        throw UsageError("--scale and --area draw the style's tiles: they need --style");
    const CityMap map = ReadCityMap(cmp);
    const PixelBuffer picture = CityPictureOf(args, map);
    // Every content is complete before the one write, so an exception while drawing or encoding
    // leaves no output begun.
    std::vector<FileContent> outputs{
        {args.positional[1], EncodeBitmapFile(picture, args.positional[1])}};
    if (blocks)
        outputs.push_back({*blocks, BlocksText(map)});
    if (zones)
        outputs.push_back({*zones, ZonesText(map)});
    WriteOutputFiles(outputs, out);
    return 0;
}
} // namespace

int TileScaleOf(const std::optional<std::string>& text) {
    // A missing option becomes 1, which passes the range check, so the message below reads the
    // text only when there is one.
    const std::optional<std::int32_t> scale = text ? ToInteger(*text) : std::int32_t{1};
    if (!scale || *scale < 1 || *scale > kLargestTileScale)
        throw UsageError("--scale takes a whole number of pixels a block from 1 to 64: " + *text);
    return *scale;
}

BlockArea TileAreaOf(const std::optional<std::string>& text) {
    if (!text)
        return {};
    std::vector<int> values;
    // Without a further comma, substr takes all that is left, so the last number is stored before
    // the loop ends.
    for (std::string_view rest = *text;;) {
        const std::size_t comma = rest.find(',');
        const std::optional<std::int32_t> value = ToInteger(rest.substr(0, comma));
        if (!value || *value < 0)
            break;
        values.push_back(*value);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (values.size() != 4)
        throw UsageError("--area takes X,Y,W,H, four whole numbers of blocks: " + *text);
    const BlockArea area{values[0], values[1], values[2], values[3]};
    // The far edge may touch the city's edge: 200,0,56,1 ends at 256 and passes, 200,0,57,1 does
    // not.
    if (area.width == 0 || area.height == 0 || area.x + area.width > kCitySize ||
        area.y + area.height > kCitySize)
        throw UsageError("--area " + *text + " is not within the city's 256 x 256 blocks");
    return area;
}

// The option names must match those that DrawCityFile and CityPictureOf look up, since the parser
// learns from this table which options exist and which take a value.
CliCommand CityCommand() {
    return {
        "city",
        {{"CMP", WordKind::File}, {"OUT", WordKind::File}},
        {{"--blocks",
          {"FILE", WordKind::File},
          "also write to FILE a line \"x y TYPE LEVEL\" for every block, row by row from "
          "(0,0): TYPE one of air, water, road, pavement, field, building, as seen from "
          "above, LEVEL its level from 0 at the top, or - for a column all air"},
         {"--zones",
          {"FILE", WordKind::File},
          "also write to FILE a line \"x y w h NAME\" for every named zone, in file order"},
         {"--style",
          {"G24", WordKind::File},
          "draw the city as the game does, from the tiles of its style file G24 "
          "(STYLE00n.G24): each square's visible lid, turned and coloured as its block says"},
         {"--scale", {"N"}, "with --style, N pixels a block, 1 to 64 (1 unless given)"},
         {"--area", {"X,Y,W,H"}, "with --style, only the W x H blocks from block (X, Y)"}},
        "draw the city of the game's map file CMP into OUT as a 256 x 256 bitmap, one pixel "
        "a block, in the debug map's colours, or with --style from the game's tiles",
        {{0, "success"}, {1, "an error, with its message on standard error"}, {2, "a usage error"}},
        DrawCityFile};
}
