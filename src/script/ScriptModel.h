#pragma once

#include "script/ScriptIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A text and its index, as one reading made them: what every feature reads the script by. A
// model is never changed once made: a newer text gets a model of its own.
struct ScriptModel {
    std::uint64_t generation = 0; // the editor's change count when the text was taken
    std::shared_ptr<const std::string> text;
    std::vector<std::string_view> lines; // views into text, as the editor counts its lines
    ScriptIndex index;
};
