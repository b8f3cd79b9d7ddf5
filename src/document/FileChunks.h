#pragma once

#include "document/LineFile.h"

#include <functional>
#include <string>
#include <string_view>

// Reads a file in pieces of about a MiB that each end after a line break (the last piece may
// not), so that a long file is walked line by line in little memory. Throws EFOpenError as
// ReadFileBytes does, also for more than maxBytes.
void ForEachLineChunk(const std::string& path, const std::function<void(std::string_view)>& take,
                      std::size_t maxBytes = kMaxInputBytes);

// Where a piece of a file may end: after its last LF, or after its last CR when a byte follows
// that CR (which is then no CR LF); 0 when the bytes hold no such break.
std::size_t CompleteLinesEnd(std::string_view bytes);
