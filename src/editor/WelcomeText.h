#pragma once

#include <string>
#include <vector>

// The text the script editor holds at start: a short introduction, then every completion
// entry, one a line.
std::vector<std::string> WelcomeText();
