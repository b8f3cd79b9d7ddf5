// Timings of the rules that opening and saving a long script runs through.
#include "support/BitmapHeaders.h"
#include "support/CityFile.h"
#include "support/StyleFileBuilder.h"

#include "bitmap/BitmapFile.h"
#include "city/CityMap.h"
#include "city/CityPicture.h"
#include "city/CityTiles.h"
#include "document/ScriptFiles.h"
#include "text/LineFile.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {
Lines ScriptLines(std::size_t count) {
    Lines lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = std::to_string(i);
        line.append(" (12,34,4) CAR 5 0");
        if (i % 3 == 0)
            line.append("   // car number ").append(std::to_string(i));
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_SplitFileLines(benchmark::State& state) {
    const std::string bytes = JoinFileLines(ScriptLines(state.range(0)), LineBreak::CrLf);
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitFileLines(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SplitFileLines)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_MergeComments(benchmark::State& state) {
    const Lines lines = ScriptLines(state.range(0));
    const std::string mission = JoinFileLines(lines, LineBreak::CrLf);
    const std::string comments = JoinFileLines(Lines(lines.size(), "// note"), LineBreak::CrLf);
    for (auto _ : state)
        benchmark::DoNotOptimize(MergeComments(mission, comments));
    state.SetBytesProcessed(state.iterations() * (mission.size() + comments.size()));
}
BENCHMARK(BM_MergeComments)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SplitComments(benchmark::State& state) {
    const std::string text = JoinFileLines(ScriptLines(state.range(0)), LineBreak::Lf);
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitComments(text, LineBreak::CrLf));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_SplitComments)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
} // namespace

#include "script/SectionList.h"

#include "check/ScriptChecker.h"

namespace {
// The section list of a long script with a section every 1,000 lines.
void BM_ListSections(benchmark::State& state) {
    Lines lines = ScriptLines(state.range(0));
    for (std::size_t i = 0; i < lines.size(); i += 1000)
        lines[i] = std::string("[").append(std::to_string(i / 1000 + 1)).append("]");
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const ScriptIndex index = IndexScript(views);
    for (auto _ : state)
        benchmark::DoNotOptimize(ListSections(index, views));
}
BENCHMARK(BM_ListSections)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
} // namespace

#include "analysis/DebugMap.h"

namespace {
// A section of 200,000 object lines of every category, most of them with runs of spaces and
// comments to normalise.
void BM_DrawDebugMap(benchmark::State& state) {
    const char* words[] = {"CAR 5 0",     "PED 3 0 0",         "TRIGGER 20 4", "POWERUP 3 0",
                           "OBJECT 41 0", "PARKED_PIXELS 5 0", "BOMBSHOP 0 0", "FUTURECAR 9 0"};
    std::vector<std::string> text = {"[1]", "Bench City, 22, nyc.cmp, 0,", "100 1 1 1 1 0"};
    for (int i = 0; i < state.range(0); ++i) {
        std::string line = std::to_string(i);
        line.append(" (").append(std::to_string(i % 256)).append(",");
        line.append(std::to_string((i / 256) % 256))
            .append(",4)  ")
            .append(words[i % 8])
            .append("  // n");
        text.push_back(std::move(line));
    }
    text.push_back("-1");
    const std::vector<std::string_view> lines(text.begin(), text.end());
    const ScriptIndex index = IndexScript(lines);
    const ScriptSection& section = *ListSections(index, lines).front().section;
    const MapCategorySet all = {true, true, true, true, true, true};
    MapLineTable drawnBy;
    const bool withSideTable = state.range(1) != 0;
    for (auto _ : state) {
        PixelBuffer picture(256, 256);
        DrawDebugMap(picture, lines, section, all, withSideTable ? &drawnBy : nullptr);
        benchmark::DoNotOptimize(picture.bytes().data());
    }
}
// The second argument: 1 also keeps the side table of the lines that drew each pixel.
BENCHMARK(BM_DrawDebugMap)->Args({200'000, 0})->Args({200'000, 1})->Unit(benchmark::kMillisecond);
} // namespace

#include "generators/Generators.h"

namespace {
void BM_GeneratePowerups(benchmark::State& state) {
    for (auto _ : state) {
        RandomSource random;
        GeneratorOutput output;
        GeneratePowerups({static_cast<std::int32_t>(state.range(0)), 0, 0, 0}, random, output);
        benchmark::DoNotOptimize(output.actions.data());
    }
}
BENCHMARK(BM_GeneratePowerups)->Arg(90'000)->Unit(benchmark::kMillisecond);

// The border of a 100,001 x 100,001 block box: 800,004 lines, the interior never visited.
void BM_ExplosionArea(benchmark::State& state) {
    const std::string side = std::to_string(state.range(0));
    for (auto _ : state) {
        GeneratorOutput output;
        GenerateExplosions({"0", "0", side, side, "0", "0", 0, 0, false}, output);
        benchmark::DoNotOptimize(output.actions.data());
    }
}
BENCHMARK(BM_ExplosionArea)->Arg(100'000)->Unit(benchmark::kMillisecond);
} // namespace

namespace {
// A city map file of about 0.6 MB (every block its own column of two stored blocks) read and
// drawn a block a pixel, as the debug map does under a section's objects.
void BM_ReadAndDrawCity(benchmark::State& state) {
    CityFile city = SampleCity();
    for (int y = 0; y < kCitySize; ++y) {
        for (int x = 0; x < kCitySize; ++x) {
            city.columns.push_back({4, {static_cast<std::uint16_t>(1 + (x + y) % 5), 1}});
            city.placed[{x, y}] = city.columns.size() - 1;
        }
    }
    const std::string bytes = city.bytes();
    for (auto _ : state) {
        PixelBuffer picture(kCitySize, kCitySize);
        DrawCity(picture, CityMap::Read(bytes, "bench.cmp"));
        benchmark::DoNotOptimize(picture.bytes().data());
    }
    state.SetLabel(std::to_string(bytes.size() / 1000) + " kB");
}

// A background of 4096 x 4096 pixels decoded, as the debug map reads it: a 24-bit bitmap (0), or
// an 8-bit one run-length encoded (1) in runs of 16 pixels.
void BM_DecodeBitmap(benchmark::State& state) {
    constexpr int kSide = 4096;
    std::string bytes;
    if (state.range(0) == 0) {
        bytes = BitmapHeaders({kSide, kSide, 24, 0, 54, 3 * kSide * kSide});
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                bytes += std::string{char(x), char(y), char(x ^ y)};
    } else {
        bytes = BitmapHeaders({kSide, kSide, 8, 1, 54 + 1024, 0});
        for (int i = 0; i < 256; ++i) // a palette of greys
            bytes += std::string{char(i), char(i), char(i), '\0'};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; x += 16)
                bytes += std::string{16, char(x / 16 + y)};
            bytes += std::string{0, 0}; // the row's end
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeBitmap(bytes).bytes().data());
    state.SetLabel(std::to_string(bytes.size() / 1000) + " kB");
}
} // namespace
BENCHMARK(BM_ReadAndDrawCity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBitmap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {
// A style of the game's size in lid tiles (154) with noisy pictures, a seventh of their pixels
// transparent, and a city whose every square has two lids, turned and remapped at random.
struct TiledCity {
    StyleFile style;
    CityMap map;
};
TiledCity MakeTiledCity() {
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        return seed = seed * 1664525 + 1013904223;
    };
    StyleFileBuilder made = StyleFileBuilder::Plain(154);
    for (StyleFileBuilder::Tile& tile : made.lids) {
        for (std::uint8_t& pixel : tile)
            pixel = static_cast<std::uint8_t>(next() >> 24) % 7 == 0 ? 0 : next() >> 24;
    }
    CityFile file;
    file.blocks = {BlockType::Air};
    file.lids = {{}};
    for (int k = 0; k < 64; ++k) {
        file.blocks.push_back(BlockType::Road);
        file.lids.push_back({static_cast<std::uint8_t>(1 + next() % 153),
                             static_cast<std::uint8_t>(next() % 4),
                             static_cast<std::uint8_t>(next() % 4)});
    }
    for (std::uint16_t k = 0; k < 32; ++k)
        file.columns.push_back(
            {4, {static_cast<std::uint16_t>(1 + 2 * k), static_cast<std::uint16_t>(2 + 2 * k)}});
    for (int y = 0; y < kCitySize; ++y) {
        for (int x = 0; x < kCitySize; ++x)
            file.placed[{x, y}] = next() % 32;
    }
    return {StyleFile::Read(made.bytes(), "STYLE.G24"), CityMap::Read(file.bytes(), "T.CMP")};
}

// The whole city at 8 pixels a block (2048 x 2048), and a 1280 x 800 view at 64, on one thread.
void BM_DrawCityTiles(benchmark::State& state) {
    static const TiledCity city = MakeTiledCity();
    const int scale = static_cast<int>(state.range(0));
    PixelBuffer picture(scale == 8 ? 2048 : 1280, scale == 8 ? 2048 : 800);
    for (auto _ : state) {
        DrawCityTiles(picture, city.map, city.style, scale, scale == 8 ? 0 : 6000,
                      scale == 8 ? 0 : 7000);
        benchmark::DoNotOptimize(picture.bytes().data());
    }
}
BENCHMARK(BM_DrawCityTiles)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);
} // namespace
