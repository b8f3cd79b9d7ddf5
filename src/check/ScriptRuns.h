#pragma once

#include "document/FileChunks.h"
#include "document/ScriptFiles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one run of a reading in runs reads: whole sections of the mission, and the line after them
// (the next run's header, which ends the run's last section); and where the comments line of the
// run's first line starts. A run takes as many comments lines as it has mission lines.
struct ScriptRun {
    ByteRange mission;
    std::uint64_t commentsFrom = 0;
};

// Up to `runs` runs that each start at a section's first line near an equal share of a mission of
// `size` bytes (one run when its size is not known), the first at the start of the file.
std::vector<ScriptRun> PlanRuns(const ScriptPaths& paths, std::optional<std::uint64_t> size,
                                std::size_t runs);
