/*
 * Reads a whole style file, then prints either a summary of its parts or its car records.
 * PrintStyle parses the file into a StyleFile and hands it to one of two printers, which just read
 * from it.
 */
#include "cli/StyleCommand.h"

#include "city/StyleFile.h"
#include "document/FileBytes.h"
#include "platform/Paths.h"

#include <ostream>

namespace {
// The parts of the style and their counts, a line each.
void PrintInfo(const StyleFile& style, std::ostream& out) {
    // Frames belong to the single animations, so their total has to be summed; the other counts
    // come straight from the style.
    std::size_t frames = 0;
    for (const StyleAnimation& animation : style.animations())
        frames += animation.frames.size();
    out << "side tiles: " << style.sideTiles() << '\n'
        << "lid tiles: " << style.lidTiles() << '\n'
        << "auxiliary tiles: " << style.auxTiles() << '\n'
        << "animations: " << style.animations().size() << " (" << frames << " frames)\n"
        << "palettes: " << style.physicalPalettes() << '\n'
        << "object records: " << style.objectRecords() << '\n'
        << "car records: " << style.cars().size() << '\n'
        << "sprites: " << style.sprites().size() << '\n';
}

// "RECORD model MODEL type TYPE sprite SPRITE WIDTHxHEIGHT" for every car record, in file order.
void PrintCars(const StyleFile& style, std::ostream& out) {
    // The place printed first counts from 0. A record might read: 0 model 5 type 3 sprite 12
    // 32x64.
    for (std::size_t k = 0; k < style.cars().size(); ++k) {
        const StyleCar& car = style.cars()[k];
        // The int conversions make model and type print as numbers; a byte-sized field would
        // otherwise come out as a character.
        out << k << " model " << int(car.model) << " type " << int(car.type) << " sprite "
            << car.sprite << ' ' << car.width << 'x' << car.height << '\n';
    }
}

int PrintStyle(const CliArgs& args, std::ostream& out) {
    const std::string& path = args.positional[0];
    // The file is parsed in full before any printing, so one that fails to read leaves no partial
    // output. The name handed along has its directories cut off.
    const StyleFile style = StyleFile::Read(ReadFileBytes(path), std::string(FileNamePart(path)));
    // Only --cars is looked at: --info names the default, and --cars wins when both are given.
    if (args.option("--cars"))
        PrintCars(style, out);
    else
        PrintInfo(style, out);
    return 0;
}
} // namespace

CliCommand StyleCommand() {
    return {"style",
            {{"G24", WordKind::File}},
            {{"--info", {}, "print the style's parts and their counts, a line each (the default)"},
             {"--cars",
              {},
              "print instead each car record: its place, model (the car number of a mission "
              "script), vehicle type, sprite within its group, width and height"}},
            "read the game's style file G24 (STYLE00n.G24), checking every part, and print what "
            "it holds",
            {{0, "success"},
             {1, "an error, or G24 is damaged or no style file; its message on standard error"},
             {2, "a usage error"}},
            PrintStyle};
}
