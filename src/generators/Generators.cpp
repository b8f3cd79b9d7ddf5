#include "generators/Generators.h"

#include "script/ScriptIndex.h"

#include "errors/Exceptions.h"
#include "text/ByteText.h"
#include "widgets/ValueRule.h"

#include <algorithm>

namespace {
// Line numbers are worked out in 32-bit signed arithmetic that wraps.
std::int32_t Add(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::string Number(std::int32_t value) {
    return std::to_string(value);
}

std::int32_t DrawValue(const std::vector<std::string>& list, RandomSource& random) {
    const std::size_t index = random.Draw(list.size());
    return FieldValue(index < list.size() ? list[index] : std::string());
}

void AddPowerupChain(std::vector<std::string>& actions, std::int32_t powerup, std::int32_t first) {
    const std::string g = Number(powerup), trigger = Number(Add(powerup, 1));
    actions.push_back(Number(first) + " DISABLE " + trigger + " 0 0 0 0");
    actions.push_back(Number(Add(first, 1)) + " IS_POWERUP_DONE " + g + " 0 " +
                      Number(Add(first, 5)) + " -1 0");
    actions.push_back(Number(Add(first, 2)) + " SURVIVE 0 0 0 500 0");
    actions.push_back(Number(Add(first, 3)) + " GENERAL_ONSCREEN " + g + " " +
                      Number(Add(first, 3)) + " 0 0 0");
    actions.push_back(Number(Add(first, 4)) + " POWERUP_ON " + g + " 0 0 0 0");
    actions.push_back(Number(Add(first, 5)) + " ENABLE " + trigger + " -1 0 0 0");
    actions.emplace_back();
}

void RefuseMoreLinesThanAllowed(long double lines) {
    if (lines > kMaxGeneratedLines)
        throw ETessaryError("these fields would generate more than " +
                            std::to_string(kMaxGeneratedLines) + " lines");
}

// A script's line numbers end at 32767: lines numbered past it would clash or be refused.
void RefuseNumbersPastTheLast(const char* lines, std::int64_t start, long double count) {
    if (count > 0 && start + count - 1 > kLastLineNumber)
        throw ETessaryError(std::string("the ") + lines + " numbered from " +
                            std::to_string(start) + " would pass " +
                            std::to_string(kLastLineNumber) + ": choose a lower start");
}

// Which of the four sides of the box a block lies on, in the order they are written.
std::vector<int> SidesOf(std::int64_t row, std::int64_t column, std::int64_t left, std::int64_t top,
                         std::int64_t right, std::int64_t bottom) {
    std::vector<int> sides;
    if (column == left)
        sides.push_back(0);
    if (column == right)
        sides.push_back(1);
    if (row == top)
        sides.push_back(2);
    if (row == bottom)
        sides.push_back(3);
    return sides;
}
} // namespace

std::size_t RandomSource::Draw(std::size_t count) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<std::size_t>((static_cast<std::uint64_t>(state_) * count) >> 32);
}

std::int32_t FieldValue(const std::string& text) {
    const auto value = ToInteger(text);
    if (!value)
        throw EConvertError(text);
    return *value;
}

std::int32_t FieldPosition(const std::string& text) {
    return ClampToRange(FieldValue(text), kFieldMin, kFieldMax);
}

GeneratorOutput InitialGeneratorOutput() {
    return {{"objects"}, {"actions"}, {"actions 2"}};
}

namespace {
// The header lines of the three boxes and the lines of each powerup.
constexpr std::int64_t kPowerupHeaderLines = 9, kLinesPerPowerup = 11;

// Whether each entry of a list reads as a whole number.
std::vector<bool> WholeNumbers(const std::vector<std::string>& list) {
    std::vector<bool> whole;
    for (const std::string& entry : list)
        whole.push_back(ToInteger(entry).has_value());
    return whole;
}
} // namespace

namespace {
// A press that would write too many lines, or numbers past the last, writes none.
void RefusePowerupPress(const PowerupRequest& request) {
    RefuseMoreLinesThanAllowed(kPowerupHeaderLines +
                               kLinesPerPowerup * static_cast<long double>(request.count));
    RefuseNumbersPastTheLast("object lines", request.startObject, 2.0L * request.count);
    RefuseNumbersPastTheLast("action lines", request.startAction,
                             static_cast<long double>(kPowerupChainLines) * request.count);
    RefuseNumbersPastTheLast("start-up lines", request.startStartup, request.count);
}
} // namespace

void GeneratePowerups(const PowerupRequest& request, RandomSource& random,
                      GeneratorOutput& output) {
    if (request.count == 0)
        return;
    RefusePowerupPress(request);
    output = {};
    output.objects = {"Objects, please modify coordinates for your city:", ""};
    output.actions2 = {"Powerup on's, execute this to turn them on first:", ""};
    std::int32_t object = request.startObject, startup = request.startStartup;
    for (std::int32_t i = 0; i < request.count; ++i) {
        const std::int32_t content = DrawValue(request.contents, random);
        const std::int32_t amount = DrawValue(request.amounts, random);
        output.objects.push_back(Number(object) + " (0,0,3) POWERUP " + Number(content) + " " +
                                 Number(amount));
        output.actions2.push_back(Number(startup) + " POWERUP_ON " + Number(object) + " 0 0 0 0");
        output.objects.push_back(
            Number(Add(object, 1)) + " (0,0,3) TRIGGER " +
            Number(Add(request.startAction, std::int64_t{kPowerupChainLines} * i)) + " 0");
        output.objects.emplace_back();
        object = Add(object, 2);
        startup = Add(startup, 1);
    }
    output.actions = {
        "Actions, for respawnable powerups...", "made with general_onscreen, based on the powerups",
        "tutorial written by the Tessary developers", "see the Tessary project for more", ""};
    for (std::int32_t i = 0; i < request.count; ++i)
        AddPowerupChain(output.actions, Add(request.startObject, 2LL * i),
                        Add(request.startAction, std::int64_t{kPowerupChainLines} * i));
}

namespace {
// The columns of a row that lie on the border of the box: all of them on the top and bottom
// rows, the left and right ones between.
std::vector<std::int64_t> BorderColumns(std::int64_t row, std::int64_t top, std::int64_t bottom,
                                        std::int64_t left, std::int64_t right) {
    std::vector<std::int64_t> columns;
    if (left > right)
        return columns;
    if (row == top || row == bottom || right - left < 2) {
        for (std::int64_t column = left; column <= right; ++column)
            columns.push_back(column);
    } else {
        columns = {left, right};
    }
    return columns;
}

// The lines an explosion box gives: per layer, a DUMMY line for every border block and an
// explosion line for every side a block lies on (each side counts its blocks, so 2W + 2H).
struct ExplosionLines {
    long double dummies = 0;
    long double explosions = 0;
    long double total() const { return dummies + explosions; }
};

ExplosionLines ExplosionLineCount(std::int64_t layers, std::int64_t top, std::int64_t bottom,
                                  std::int64_t left, std::int64_t right) {
    const long double width = right - left + 1, height = bottom - top + 1;
    if (layers <= 0 || width <= 0 || height <= 0)
        return {};
    const long double interior = std::max(0.0L, width - 2) * std::max(0.0L, height - 2);
    return {layers * (width * height - interior), layers * (2 * width + 2 * height)};
}

} // namespace

// Every field is converted when the walk first needs it, as the walk over every block did; the
// size is checked before the first line is written.
void DrawPowerupPress(const PowerupRequest& request, RandomSource& random) {
    try {
        RefusePowerupPress(request);
    } catch (const ETessaryError&) {
        return; // refused before its first draw
    }
    const std::vector<bool> contents = WholeNumbers(request.contents);
    const std::vector<bool> amounts = WholeNumbers(request.amounts);
    const auto drawWholeNumber = [&random](const std::vector<bool>& whole) {
        const std::size_t index = random.Draw(whole.size());
        return index < whole.size() && whole[index];
    };
    for (std::int32_t i = 0; i < request.count; ++i) {
        if (!drawWholeNumber(contents) || !drawWholeNumber(amounts))
            return; // where the press would stop with a conversion error
    }
}

void GenerateExplosions(const ExplosionRequest& request, GeneratorOutput& output) {
    std::int32_t object = request.startObject, action = request.startAction;
    output = {};
    const std::string command = request.explode ? " EXPLODE " : " EXPL_NO_FIRE ";
    const std::int64_t z0 = FieldValue(request.startZ), z1 = FieldValue(request.endZ);
    if (z0 > z1)
        return;
    const std::int64_t top = FieldValue(request.top), bottom = FieldValue(request.bottom);
    if (top > bottom)
        return;
    const std::int64_t left = FieldValue(request.left), right = FieldValue(request.right);
    if (left > right)
        return; // no block in any row: the walk would visit every row and layer for nothing
    const ExplosionLines lines = ExplosionLineCount(z1 - z0 + 1, top, bottom, left, right);
    RefuseMoreLinesThanAllowed(lines.total());
    RefuseNumbersPastTheLast("object lines", request.startObject, lines.dummies);
    RefuseNumbersPastTheLast("action lines", request.startAction, lines.explosions);
    for (std::int64_t z = z0; z <= z1; ++z) {
        for (std::int64_t row = top; row <= bottom; ++row) {
            for (std::int64_t column : BorderColumns(row, top, bottom, left, right)) {
                output.objects.push_back(Number(object) + " (" + std::to_string(row) + "," +
                                         std::to_string(column) + "," + std::to_string(z) +
                                         ") DUMMY 0 0");
                for (int side : SidesOf(row, column, left, top, right, bottom)) {
                    output.actions.push_back(Number(action) + command + Number(object) + " 0 0 " +
                                             std::to_string(side) + " 0");
                    action = Add(action, 1);
                }
                object = Add(object, 1);
            }
        }
    }
}
