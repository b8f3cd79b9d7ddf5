/*
 * Keeps a most-recent-first list of paths, compared as exact strings.
 */
#include "document/RecentFiles.h"

#include <algorithm>

std::vector<std::string> WithRecentFile(std::vector<std::string> recent, const std::string& path) {
    // Removing first avoids duplicates and lets a path already in a full list return without
    // pushing out another.
    recent = WithoutRecentFile(std::move(recent), path);
    recent.insert(recent.begin(), path);
    if (recent.size() > kMaxRecentFiles)
        recent.resize(kMaxRecentFiles);
    return recent;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> recent,
                                           const std::string& path) {
    std::erase(recent, path);
    return recent;
}
