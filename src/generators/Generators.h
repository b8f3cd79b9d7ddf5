#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program's one pseudo-random source: state 0 at start, never reseeded.
class RandomSource {
public:
    // An index from 0 to count - 1 (0 when count is 0).
    std::size_t Draw(std::size_t count);

private:
    std::uint32_t state_ = 0;
};

// The three output boxes of the "Code generator" page.
struct GeneratorOutput {
    std::vector<std::string> objects;  // out_obj
    std::vector<std::string> actions;  // out_act
    std::vector<std::string> actions2; // out_act2
};

// The action lines of each powerup's chain, numbered on from the start action.
inline constexpr std::int32_t kPowerupChainLines = 6;

struct PowerupRequest {
    std::int32_t count = 0;                                // N
    std::int32_t startObject = 0;                          // O
    std::int32_t startAction = 0;                          // A
    std::int32_t startStartup = 0;                         // B
    std::vector<std::string> contents{"1", "2", "3", "4"}; // as the page ships them
    std::vector<std::string> amounts{"99", "22", "88"};
};

// The draws of a press whose lines are not wanted (an earlier press, for tessary-cli --press):
// the random source ends as GeneratePowerups leaves it, also where that would stop at a list
// entry that is not a whole number; nothing is built and nothing thrown.
void DrawPowerupPress(const PowerupRequest& request, RandomSource& random);

// Respawning powerups: for each, a POWERUP and a TRIGGER object line, a POWERUP_ON start-up line
// and a chain of six action lines. With a count of 0 nothing changes; a count whose lines would
// pass kMaxGeneratedLines throws ETessaryError and changes nothing; otherwise the output is
// replaced. A list line that is not a whole number throws EConvertError, the lines written so
// far staying in the output.
void GeneratePowerups(const PowerupRequest& request, RandomSource& random, GeneratorOutput& output);

struct ExplosionRequest {
    std::string left, top, right, bottom, startZ, endZ; // the fields' texts
    std::int32_t startObject = 0;                       // O
    std::int32_t startAction = 0;                       // A
    bool explode = false;                               // EXPLODE instead of EXPL_NO_FIRE
};

// No generator writes more lines than this (all boxes together); asked for more, it throws
// ETessaryError before it writes any.
inline constexpr std::int64_t kMaxGeneratedLines = 1'000'000;

// A DUMMY object line for every block on the border of the box, layer by layer, and an
// explosion line for every side of the box the block lies on. Each field is converted when its
// step comes (EConvertError for one that is not a whole number, the lines so far kept).
void GenerateExplosions(const ExplosionRequest& request, GeneratorOutput& output);

// The text of a whole number field, as the generators convert it.
std::int32_t FieldValue(const std::string& text);

// The page as it starts. Its numeric fields (the start numbers and the amount) hold a whole
// number from kFieldMin to kFieldMax, starting at kFieldMin.
inline constexpr std::int32_t kFieldMin = 0;
inline constexpr std::int32_t kFieldMax = 100000;

// The value a numeric field takes from a text: the whole number, clamped into the fields' range.
std::int32_t FieldPosition(const std::string& text);

// The output boxes before the first press.
GeneratorOutput InitialGeneratorOutput();
