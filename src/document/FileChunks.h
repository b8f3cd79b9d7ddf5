#pragma once

#include "document/FileBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A part of a file: the bytes from `begin` up to `end`.
struct ByteRange {
    std::uint64_t begin = 0;
    std::uint64_t end = UINT64_MAX;
};

// Reads a file in pieces of about 256 KiB that each end after a line break (the last piece may
// not), so that a long file is walked line by line in little memory; only the bytes of `range`,
// of a file that can seek. Throws EFOpenError as ReadFileBytes does, also for more than maxBytes.
void ForEachLineChunk(const std::string& path, const std::function<void(std::string_view)>& take,
                      std::size_t maxBytes = kMaxInputBytes, ByteRange range = {});

// Where a piece of a file may end: after its last LF, or after its last CR when a byte follows
// that CR (which is then no CR LF); 0 when the bytes hold no such break.
std::size_t CompleteLinesEnd(std::string_view bytes);
