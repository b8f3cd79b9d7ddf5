#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The files a save makes beside its target, named so that what a killed save left behind can be
// told apart and dealt with later:
//   .tessary-PID-N.tmp                a new text being written, or a copy of an old one being made
//   .tessary-PID-INODE-SIZE.old       the complete old text of the file INODE of that folder,
//                                     which is being rewritten in place with SIZE bytes
std::string TemporaryFileName(std::uint64_t pid, int attempt);
std::string OldTextCopyName(std::uint64_t pid, std::uint64_t inode, std::uint64_t size);

// Removes the temporary files that runs of this user which have ended left in the folder.
void RemoveStrayTemporaryFiles(const std::string& folder);

// A file and the copy of its old text that a save left beside it.
struct LeftoverCopy {
    std::string file;
    std::string copy;
    bool operator==(const LeftoverCopy&) const = default;
};

// The copies that one save of these files (a mission file and its comments file) left when its
// run ended before the save was whole: one for every file that save rewrote in place, when any
// of them is not as long as the text that save was giving it. The copies of saves that finished
// are removed. Only a regular file, not a link, of the file's own owner, named for that file and
// within the input bound is taken for a copy: anything else is left where it is. None when there
// is nothing to restore. RestoreInterruptedSave (ReplaceFiles.h) puts each copy back.
std::vector<LeftoverCopy> FindInterruptedSave(const std::vector<std::string>& paths);

// A complete save of the file, which was the file `inode` of its folder before: the copies of
// ended runs that name it tell of nothing any more, and go.
void RemoveSupersededCopies(const std::string& path, std::uint64_t inode);

// Whether the entry is what a save of this user's program could have left for a file of that
// owner: a regular file of the owner, not a link, within the input bound.
bool IsPlainLeftover(const std::string& entry, std::uint64_t owner);
