#pragma once

#include <string>
#include <vector>

// The two reference documents the program shows, as lines of HTML (8-bit text).
std::vector<std::string> MissionTemplateDocument(); // "MTD.DOC", windows-1250
std::vector<std::string> PedRemapsDocument();       // "Ped remaps"
