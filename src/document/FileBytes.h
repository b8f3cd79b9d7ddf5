#pragma once

#include "text/LineFile.h"

#include <cstddef>
#include <string>

// The whole file; throws EFOpenError when it cannot be read or holds more than maxBytes (a
// regular file is refused before it is read, anything else, a pipe or a device, when the limit
// is passed).
std::string ReadFileBytes(const std::string& path, std::size_t maxBytes = kMaxInputBytes);
