#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How many files the recent-files list keeps.
inline constexpr std::size_t kMaxRecentFiles = 10;

// The list with path in front, most recent first: an earlier entry of the same path moves up,
// and the oldest entries beyond the limit drop off.
std::vector<std::string> WithRecentFile(std::vector<std::string> recent, const std::string& path);

// The list without path.
std::vector<std::string> WithoutRecentFile(std::vector<std::string> recent,
                                           const std::string& path);
