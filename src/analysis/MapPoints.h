#pragma once

#include "analysis/MapLineTable.h"

struct ScriptSection;

#include <string>
#include <string_view>
#include <vector>

// What the debug map shows at a block, for the pointer resting on it: the file line (from 1),
// the script's own line number and the text of the line that drew the block last, then the
// block; for a block no line drew, the block alone. Lines are those the map was drawn from.
std::string DescribeMapPoint(const std::vector<std::string_view>& lines,
                             const MapLineTable& drawnBy, int x, int y);

// The ground's level, where a new object goes when nothing tells otherwise.
inline constexpr int kGroundLevel = 4;

// The level (z) the section places its objects on most often, for a new object line: the most
// frequent z of its object lines' positions that is a block level (0 to 7; pixel positions carry
// the level times 64), the lower one of a tie, and kGroundLevel when it places nothing.
int UsualLevel(const ScriptSection& section, const std::vector<std::string_view>& lines);

// "(x,y,z)", as an object line writes its place.
std::string BlockTriple(int x, int y, int z);

// A line "x y L" for every pixel a line drew, row by row from the top, L being that line's number
// in the file counted from 1 (as the editor numbers lines, not the script's own number).
std::string DrawnLinesText(const MapLineTable& drawnBy);
