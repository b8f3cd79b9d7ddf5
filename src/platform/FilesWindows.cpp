/*
 * Answers the same questions about files and processes through the Windows API. Paths come in as
 * UTF-8 and are widened for each system call, and the two status functions translate the Windows
 * error into errno, where their callers look for it. The standard input's POSIX name is caught
 * before it reaches the file system, both when its status is asked and when it is opened.
 */
#include "platform/Files.h"
#include "platform/WindowsText.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <io.h>
#include <thread>
#include <windows.h>

namespace {
// 100-nanosecond ticks from 1601 to 1970, when the POSIX clock starts.
constexpr std::int64_t kTicksTo1970 = 116444736000000000LL;

// Windows hands out 64-bit values as two halves; high 1 and low 0 give 4294967296. The high half
// is widened before the shift, which would otherwise exceed its 32 bits.
std::uint64_t Joined(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}
} // namespace

std::string ProgramFile() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that does not fit is cut and reported with the buffer's full size, so that length
    // counts as a failure.
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    return Utf8Of(path);
}

std::optional<FileStatus> StatusOf(const std::string& path) {
    if (path == kStandardInputPath)
        return FileStatus{}; // read as a pipe is, to its end
    // No access asked, so a file another program holds without sharing is seen too; the backup
    // flag opens folders.
    const HANDLE file =
        CreateFileW(WideOf(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = ErrnoOfWindowsError(GetLastError());
        return std::nullopt;
    }
    FileStatus status;
    BY_HANDLE_FILE_INFORMATION info{};
    // A pipe or a console has no such information and keeps the defaults: kind Other, size 0.
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info)) {
        const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        status.kind = folder ? FileStatus::Kind::Folder : FileStatus::Kind::Regular;
        status.device = info.dwVolumeSerialNumber;
        status.inode = Joined(info.nFileIndexHigh, info.nFileIndexLow);
        status.size = Joined(info.nFileSizeHigh, info.nFileSizeLow);
        status.links = info.nNumberOfLinks;
        const auto ticks = static_cast<std::int64_t>(
            Joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
        // A second has 10000000 ticks: 15000000 ticks after 1970 give 1 second and, from the
        // remainder of 5000000 ticks, 500000000 nanoseconds.
        status.modifiedSeconds = (ticks - kTicksTo1970) / 10000000;
        status.modifiedNanoseconds = (ticks - kTicksTo1970) % 10000000 * 100;
        status.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    }
    CloseHandle(file);
    return status;
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    // The stream gets a duplicate of the descriptor, so closing it leaves the program's own
    // standard input open.
    if (path == kStandardInputPath)
        return _fdopen(_dup(_fileno(stdin)), (std::string(mode) + "b").c_str());
    return _wfopen(WideOf(path).c_str(), (WideOf(mode) + L"b").c_str());
}

bool SeekFile(std::FILE* file, std::uint64_t position) {
    return _fseeki64(file, static_cast<__int64>(position), SEEK_SET) == 0;
}

bool RemoveFile(const std::string& path) {
    return DeleteFileW(WideOf(path).c_str()) != 0;
}

void KeepRunningWhenWritesFail() {}

std::uint64_t CurrentProcessId() {
    return GetCurrentProcessId();
}

std::size_t UsableProcessors() {
    DWORD_PTR process = 0, system = 0;
    // Each set bit is one processor, so a mask of 0xF gives 4. The mask is 0 when the process has
    // threads in several processor groups; the count below stands in then.
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<std::size_t>(std::popcount(static_cast<std::uint64_t>(process)));
    return std::max(1U, std::thread::hardware_concurrency());
}

bool IsProcessRunning(std::uint64_t processId) {
    // Process numbers have 32 bits here; the cast below would cut a larger one down to some other
    // process's number.
    if (processId == 0 || processId > 0xFFFFFFFFu)
        return false;
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (process == nullptr)
        return GetLastError() == ERROR_ACCESS_DENIED; // another user's
    DWORD exitCode = 0;
    // A process that has ended can still be opened while someone holds a handle to it, so its exit
    // code decides.
    const bool running = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

std::optional<EntryStatus> EntryStatusOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WideOf(path).c_str(), GetFileExInfoStandard, &data)) {
        errno = ErrnoOfWindowsError(GetLastError());
        return std::nullopt;
    }
    // A reparse point covers symbolic links and junctions, which the attributes describe without
    // following them.
    constexpr DWORD kNotPlain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    return EntryStatus{(data.dwFileAttributes & kNotPlain) == 0,
                       Joined(data.nFileSizeHigh, data.nFileSizeLow), 0};
}

std::uint64_t CurrentUserId() {
    // Equals the owner EntryStatusOf reports here, so a comparison of the two holds for every
    // entry.
    return 0;
}
