#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The files a save makes beside its target, named so that what a killed save left behind can be
// told apart and dealt with later:
//   .tessary-PID-N.tmp                a new text being written, or a copy of an old one being made
//   .tessary-PID-INODE-SIZE.old       the complete old text of the file INODE of that folder,
//                                     which is being rewritten in place with SIZE bytes
std::string TemporaryFileName(std::uint64_t pid, int attempt);
std::string OldTextCopyName(std::uint64_t pid, std::uint64_t inode, std::uint64_t size);

// Removes the temporary files that runs which have ended left in the folder.
void RemoveStrayTemporaryFiles(const std::string& folder);

// The copy of the file's old text that a save, ended while it rewrote the file in place, left
// beside it: the file is shorter than the text that save was writing. A copy of a save that did
// finish is removed. Nothing when there is none. RestoreInterruptedSave (ReplaceFiles.h) puts it
// back.
std::optional<std::string> FindInterruptedSave(const std::string& path);
