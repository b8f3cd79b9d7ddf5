#include "platform/SaveLeftovers.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPrefix = ".tessary-";

// The dash-separated numbers of a leftover's name between the prefix and the extension.
std::optional<std::vector<std::uint64_t>> NumbersOf(std::string_view name, std::string_view ext) {
    if (!name.starts_with(kPrefix) || !name.ends_with(ext))
        return std::nullopt;
    name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - ext.size());
    std::vector<std::uint64_t> numbers;
    for (;;) {
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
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

bool IsPlainLeftover(const std::string& entry, std::uint64_t owner) {
    const std::optional<EntryStatus> status = EntryStatusOf(entry);
    return status && status->regularFile && status->owner == owner &&
           status->size <= kMaxInputBytes;
}

void RemoveStrayTemporaryFiles(const std::string& folder) {
    for (const std::string& entry : EntriesOf(folder)) {
        const auto numbers = NumbersOf(FileNamePart(entry), ".tmp");
        if (numbers && numbers->size() == 2 && !IsProcessRunning(numbers->front()) &&
            IsPlainLeftover(entry, CurrentUserId()))
            RemoveFile(entry);
    }
}

namespace {
// The copy an ended run's save left of the file with this inode, named for the run and for the
// file's size once written; none for any other entry, or one that is no save's of the owner.
struct EndedRunsCopy {
    std::uint64_t pid = 0;
    std::uint64_t size = 0;
};
std::optional<EndedRunsCopy> EndedRunsCopyOf(const std::string& candidate, std::uint64_t inode,
                                             std::uint64_t owner) {
    const auto numbers = NumbersOf(FileNamePart(candidate), ".old");
    if (!numbers || numbers->size() != 3 || (*numbers)[1] != inode ||
        IsProcessRunning(numbers->front()) || !IsPlainLeftover(candidate, owner))
        return std::nullopt;
    return EndedRunsCopy{numbers->front(), (*numbers)[2]};
}

// A copy of an ended run's save beside a file, and whether the file is the text it was given.
struct FoundCopy {
    std::uint64_t pid = 0;
    LeftoverCopy leftover;
    bool whole = false;
};

// The file the path leads to, where its copies lie; empty when there is none.
std::string CanonicalFile(const std::string& path) {
    std::error_code ec;
    const std::string file = PathText(fs::canonical(NativePath(path), ec));
    return ec ? std::string() : file;
}

// The copies that ended runs' saves left for the file.
std::vector<FoundCopy> CopiesOf(const std::string& path) {
    std::vector<FoundCopy> found;
    const std::string file = CanonicalFile(path);
    const std::optional<FileStatus> target = file.empty() ? std::nullopt : StatusOf(file);
    const std::optional<EntryStatus> entry = file.empty() ? std::nullopt : EntryStatusOf(file);
    if (!target || !entry || target->kind != FileStatus::Kind::Regular)
        return found;
    for (const std::string& candidate : EntriesOf(FolderPart(file))) {
        const auto copy = EndedRunsCopyOf(candidate, target->inode, entry->owner);
        // A rewrite empties the file, then writes its new text whole: any other length means
        // the run ended before it was done, or before it began with this file.
        if (copy)
            found.push_back({copy->pid, {path, candidate}, target->size == copy->size});
    }
    return found;
}
} // namespace

std::vector<LeftoverCopy> FindInterruptedSave(const std::vector<std::string>& paths) {
    std::vector<FoundCopy> found;
    for (const std::string& path : paths) {
        std::vector<FoundCopy> copies = CopiesOf(path);
        found.insert(found.end(), copies.begin(), copies.end());
    }
    // One save's copies are one: its files go back together, or all its copies go.
    const auto interruptedRun = [&found](std::uint64_t pid) {
        return std::any_of(found.begin(), found.end(),
                           [pid](const FoundCopy& copy) { return copy.pid == pid && !copy.whole; });
    };
    std::optional<std::uint64_t> offered;
    std::vector<LeftoverCopy> interrupted;
    for (const FoundCopy& copy : found) {
        if (!interruptedRun(copy.pid)) {
            RemoveFile(copy.leftover.copy);
            continue;
        }
        if (!offered)
            offered = copy.pid; // another interrupted save, if any, is offered next time
        if (copy.pid == *offered)
            interrupted.push_back(copy.leftover);
    }
    return interrupted;
}

void RemoveSupersededCopies(const std::string& path, std::uint64_t inode) {
    const std::optional<EntryStatus> entry = EntryStatusOf(path);
    if (!entry)
        return;
    for (const std::string& candidate : EntriesOf(FolderPart(path))) {
        if (EndedRunsCopyOf(candidate, inode, entry->owner))
            RemoveFile(candidate);
    }
}
