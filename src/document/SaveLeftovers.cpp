/*
 * Builds and parses the names of a save's leftovers, so that a later run can judge them from name
 * and file status alone. The cleanup and the search both list a folder, parse each name back into
 * numbers and pass over files whose process still runs. The search also compares inode and size
 * with the target, and may delete copies as it goes.
 */
#include "document/SaveLeftovers.h"

#include "document/FileNames.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <charconv>
#include <filesystem>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPrefix = ".tessary-";

// The dash-separated numbers of a leftover's name between the prefix and the extension.
std::optional<std::vector<std::uint64_t>> NumbersOf(std::string_view name, std::string_view ext) {
    // The prefix and an extension such as ".tmp" cannot overlap, so the length below never wraps
    // around.
    if (!name.starts_with(kPrefix) || !name.ends_with(ext))
        return std::nullopt;
    name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - ext.size());
    std::vector<std::uint64_t> numbers;
    for (;;) {
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // An empty, signed or overflowing number rejects the whole name, a trailing dash too;
        // ".tessary-812-3.tmp" gives 812 and 3.
        if (error != std::errc() || end == name.data())
            return std::nullopt;
        numbers.push_back(number);
        name.remove_prefix(static_cast<std::size_t>(end - name.data()));
        if (name.empty())
            return numbers;
        if (name.front() != '-')
            return std::nullopt;
        name.remove_prefix(1);
    }
}

// Listed in full first, so callers can remove files while looping; an error ends the list early
// without throwing.
std::vector<std::string> EntriesOf(const std::string& folder) {
    std::vector<std::string> entries;
    std::error_code ec;
    for (fs::directory_iterator it(NativePath(folder), ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(PathText(it->path()));
    return entries;
}
} // namespace

std::string TemporaryFileName(std::uint64_t pid, int attempt) {
    return std::string(kPrefix) + std::to_string(pid) + "-" + std::to_string(attempt) + ".tmp";
}

std::string OldTextCopyName(std::uint64_t pid, std::uint64_t inode, std::uint64_t size) {
    return std::string(kPrefix) + std::to_string(pid) + "-" + std::to_string(inode) + "-" +
           std::to_string(size) + ".old";
}

void RemoveStrayTemporaryFiles(const std::string& folder) {
    for (const std::string& entry : EntriesOf(folder)) {
        const auto numbers = NumbersOf(FileNamePart(entry), ".tmp");
        if (numbers && numbers->size() == 2 && !IsProcessRunning(numbers->front()))
            RemoveFile(entry);
    }
}

std::optional<std::string> FindInterruptedSave(const std::string& path) {
    std::error_code ec;
    // The copy lies beside the file links lead to.
    const std::string file = PathText(fs::canonical(NativePath(path), ec));
    const std::optional<FileStatus> target = ec ? std::nullopt : StatusOf(file);
    if (!target)
        return std::nullopt;
    for (const std::string& entry : EntriesOf(FolderPart(file))) {
        const auto numbers = NumbersOf(FileNamePart(entry), ".old");
        // Rewriting in place keeps the inode, which ties a copy to its file.
        if (!numbers || numbers->size() != 3 || (*numbers)[1] != target->inode ||
            IsProcessRunning(numbers->front()))
            continue;
        // With 500 in the name, a target of 300 bytes returns the copy; one of 500 removes it.
        if (target->size < (*numbers)[2])
            return entry;
        RemoveFile(entry); // that save finished before its run ended
    }
    return std::nullopt;
}
