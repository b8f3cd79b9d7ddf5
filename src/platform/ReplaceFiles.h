#pragma once

#include <functional>
#include <span>
#include <string>

struct FileContent {
    std::string path;
    std::string bytes;
};

// Replaces the files with the given contents, all or none: each new content is first made
// complete on disk beside its target, and only then are the targets changed, in order. A target
// keeps its mode, owner, group, links and symbolic links (a link's target gets the content). A
// target that cannot be written throws EFCreateError naming it; nothing on disk has changed then,
// unless an earlier target of the final step was already changed (on Windows, such a target is
// put back as it was).
void ReplaceFiles(std::span<const FileContent> files);

#ifdef _WIN32
// ReplaceFiles, calling beforeReplacing(i) once every new content is on disk, just before the
// i-th target is replaced: the moment at which another program may still take hold of a file.
void ReplaceFilesWatched(std::span<const FileContent> files,
                         const std::function<void(std::size_t)>& beforeReplacing);
#endif

// Puts the text of copyPath back into path, in place so that every link keeps it (the copy an
// interrupted rewrite left, see SaveLeftovers.h), and removes the copy. Throws EFCreateError when
// that cannot be done; the copy stays then.
void RestoreInterruptedSave(const std::string& path, const std::string& copyPath);

// The file a save of path writes: every link on the way followed, the last one too. A link that
// another user made in a folder everyone may write to and only owners delete from (/tmp) is not
// followed, wherever it stands in the path, as the kernel's rule for protected links has it:
// EFCreateError says so. On Windows, the path as it is.
std::string SaveTargetOf(const std::string& path);
