#pragma once

#include "platform/ReplaceFiles.h"

#include <ostream>
#include <vector>

// What a command writes, each output under its path: "-" is the standard output `out`. Two
// outputs that name one file are refused before anything is written. Regular files are replaced
// all together or not at all (ReplaceFiles); a pipe or device among the targets (another user's
// link in a shared folder leading to none) is written into after them, and an error there says
// which files were written already. A folder is refused.
void WriteOutputFiles(const std::vector<FileContent>& outputs, std::ostream& out);

// Writes the bytes into a pipe or device, which is never replaced by a file.
void WriteIntoSpecialFile(const std::string& path, std::string_view bytes);
