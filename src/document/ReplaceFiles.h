#pragma once

#include <span>
#include <string>

struct FileContent {
    std::string path;
    std::string bytes;
};

// Replaces the files with the given contents, all or none: each content is first written in
// full to a temporary file in its target's folder, and the temporaries are moved over the
// targets, in order, only once all are complete. A target that cannot be written throws
// EFCreateError naming it; nothing on disk has changed then, unless an earlier move of the
// final step already went through.
void ReplaceFiles(std::span<const FileContent> files);
