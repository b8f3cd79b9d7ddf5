#include "cli/CityCommand.h"

#include "bitmap/BitmapFile.h"
#include "city/CityFiles.h"
#include "city/CityPicture.h"
#include "cli/CliArgs.h"
#include "cli/ScriptInput.h"
#include "document/OutputFiles.h"
#include "platform/ReplaceFiles.h"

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

int DrawCityFile(const CliArgs& args, std::ostream& out) {
    const std::string& cmp = args.positional[0];
    const std::optional<std::string> blocks = args.option("--blocks");
    const std::optional<std::string> zones = args.option("--zones");
    for (const std::string& output : {args.positional[1], blocks.value_or(""), zones.value_or("")})
        RefuseOverwritingInputs(output, {cmp});
    const CityMap map = ReadCityMap(cmp);
    PixelBuffer picture(kCitySize, kCitySize);
    DrawCity(picture, map);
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
          "also write to FILE a line \"x y w h NAME\" for every named zone, in file order"}},
        "draw the city of the game's map file CMP into OUT as a 256 x 256 bitmap, one pixel "
        "a block, in the debug map's colours",
        {{0, "success"}, {1, "an error, with its message on standard error"}, {2, "a usage error"}},
        DrawCityFile};
}
