#include "document/SaveLeftovers.h"

#include "document/FileNames.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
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

bool IsRunning(std::uint64_t pid) {
    if (pid == 0 || pid > static_cast<std::uint64_t>(INT32_MAX))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::vector<fs::path> EntriesOf(const std::string& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    return entries;
}
} // namespace

std::string TemporaryFileName(pid_t pid, int attempt) {
    return std::string(kPrefix) + std::to_string(pid) + "-" + std::to_string(attempt) + ".tmp";
}

std::string OldTextCopyName(pid_t pid, std::uint64_t inode, std::uint64_t size) {
    return std::string(kPrefix) + std::to_string(pid) + "-" + std::to_string(inode) + "-" +
           std::to_string(size) + ".old";
}

void RemoveStrayTemporaryFiles(const std::string& folder) {
    for (const fs::path& entry : EntriesOf(folder)) {
        const auto numbers = NumbersOf(entry.filename().string(), ".tmp");
        if (numbers && numbers->size() == 2 && !IsRunning(numbers->front()))
            ::unlink(entry.c_str());
    }
}

std::optional<std::string> FindInterruptedSave(const std::string& path) {
    struct stat target {};
    std::error_code ec;
    const fs::path file = fs::canonical(path, ec); // the copy lies beside the file links lead to
    if (ec || ::stat(file.c_str(), &target) != 0)
        return std::nullopt;
    for (const fs::path& entry : EntriesOf(FolderPart(file.string()))) {
        const auto numbers = NumbersOf(entry.filename().string(), ".old");
        if (!numbers || numbers->size() != 3 || (*numbers)[1] != target.st_ino ||
            IsRunning(numbers->front()))
            continue;
        if (static_cast<std::uint64_t>(target.st_size) < (*numbers)[2])
            return entry.string();
        ::unlink(entry.c_str()); // that save finished before its run ended
    }
    return std::nullopt;
}
