#pragma once

#include "script/ScriptIndex.h"

#include <string>
#include <string_view>
#include <vector>

// The flow of a section as a Graphviz graph in the DOT language: a box for each action line
// (its number and word), an ellipse for each object line that starts one (a trigger's [line],
// MPHONES), an arrow for each way one leads to another, labelled with the field or "next", and
// a dashed box for a number no line declares. The lines nothing reaches, and the triggers that
// start nothing, are grey. `lines`: the text the index was made of.
std::string SectionFlowDot(const ScriptSection& section,
                           const std::vector<std::string_view>& lines);
