#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"
#include "platform/SaveLeftovers.h"
#include "platform/WindowsText.h"

#include <cwctype>
#include <memory>
#include <utility>
#include <vector>
#include <windows.h>

// A save on Windows keeps what ReplaceFileW keeps of the file it replaces: its attributes, its
// access control list and its creation time. Windows has no owners, modes or symbolic links for
// a save to keep; a file's other hard links keep its old text.

namespace {
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

private:
    HANDLE handle_;
};

bool InUse(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

EFCreateError Failure(const std::string& shownName, DWORD error) {
    if (InUse(error))
        return EFCreateError(shownName + ": " + std::string(FileNamePart(shownName)) +
                             " is in use by another program");
    return EFCreateError(WithReason(shownName, ErrnoOfWindowsError(error)));
}

// Refuses a target that a save cannot replace: a folder or device, a read-only file, or one
// another program holds open without letting it be deleted (the game, an editor). False for a
// new file.
bool CheckReplaceable(const std::string& path) {
    const std::optional<FileStatus> status = StatusOf(path);
    if (!status)
        return false;
    if (status->kind != FileStatus::Kind::Regular)
        throw EFCreateError(path + ": not a regular file");
    if (status->readOnly)
        throw EFCreateError(path + ": it is read-only");
    const Handle file(CreateFileW(WideOf(path).c_str(), DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        throw Failure(path, GetLastError());
    return true;
}

// The path made absolute: ReplaceFileW is not given relative ones (Wine fails on them).
std::wstring FullPath(const std::string& path) {
    const std::wstring wide = WideOf(path);
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD size =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (size == 0 || size >= full.size())
        return wide;
    full.resize(size);
    return full;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A target's new text, complete on disk in a file of its own beside it before commit() puts it
// in the target's place; removed unless committed.
class Replacement {
public:
    // replaces: whether a file of the target's name is there to be replaced.
    Replacement(const FileContent& file, bool replaces) : target_(file.path), replaces_(replaces) {
        const Handle created(create());
        if (!WriteAll(created.get(), file.bytes) || !FlushFileBuffers(created.get()))
            throw Failure(target_, GetLastError());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() {
        if (!path_.empty())
            DeleteFileW(WideOf(path_).c_str());
    }

    // Puts the new text in the target's place; the target's old file is kept aside until
    // finish() or rollBack().
    void commit() {
        const std::wstring from = FullPath(path_);
        const std::wstring to = FullPath(target_);
        bool replaced = false;
        if (replaces_) {
            CloseHandle(createBeside(backup_)); // the name is kept free for the old file
            const std::wstring backup = FullPath(backup_);
            replaced = ReplaceFileW(to.c_str(), from.c_str(), backup.c_str(),
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        } else {
            replaced = MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
        }
        if (!replaced) {
            const DWORD error = GetLastError();
            removeBackup();
            throw Failure(target_, error);
        }
        path_.clear();
    }

    // Puts the target back as it was before commit(): its old file, or no file.
    void rollBack() {
        if (!path_.empty()) // not committed: the target is as it was
            return;
        if (replaces_)
            MoveFileExW(WideOf(backup_).c_str(), WideOf(target_).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        else
            DeleteFileW(WideOf(target_).c_str());
        backup_.clear();
    }

    void finish() { removeBackup(); }

private:
    HANDLE create() { return createBeside(path_); }

    void removeBackup() {
        if (!backup_.empty())
            DeleteFileW(WideOf(backup_).c_str());
        backup_.clear();
    }

    // A new file of a free temporary name beside the target, its name in path.
    HANDLE createBeside(std::string& path) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate =
                PathBeside(target_, TemporaryFileName(CurrentProcessId(), attempt));
            const HANDLE file = CreateFileW(WideOf(candidate).c_str(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                path = candidate;
                return file;
            }
            const DWORD error = GetLastError();
            if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
                throw EFCreateError(target_ + ": its folder is not writable");
            if (error == ERROR_PATH_NOT_FOUND)
                throw EFCreateError(target_ + ": its folder does not exist");
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                throw Failure(target_, error);
        }
        throw EFCreateError(target_ + ": no free name for a new file in its folder");
    }

    std::string target_;
    bool replaces_;
    std::string path_;   // the new text until it is committed, empty then
    std::string backup_; // the target's old file once the new text is in its place
};
// Saves of files in one folder take turns, in this process and any other of the session: two
// saves of one pair at once would leave one's mission beside the other's comments. A named
// mutex for the folder (its name in small letters, as Windows' names are) stands for the lock.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        std::wstring folderName = WideOf(folder);
        for (wchar_t& c : folderName) // a name holds no backslash past its namespace
            c = c == L'\\' ? L'/' : static_cast<wchar_t>(std::towlower(c));
        const std::wstring name = L"Local\\Tessary save " + folderName;
        mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
        if (!mutex_)
            return; // the save goes on alone
        constexpr DWORD kLongestWaitMs = 10000;
        const DWORD waited = WaitForSingleObject(mutex_, kLongestWaitMs);
        if (waited == WAIT_TIMEOUT) {
            CloseHandle(mutex_);
            throw EFCreateError(folder + ": another save of its files has not ended in 10 seconds");
        }
        owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (owned_)
            ReleaseMutex(mutex_);
        if (mutex_)
            CloseHandle(mutex_);
    }

private:
    HANDLE mutex_ = nullptr;
    bool owned_ = false;
};
} // namespace

std::string SaveTargetOf(const std::string& path) {
    return path;
}

void ReplaceFiles(std::span<const FileContent> files) {
    ReplaceFilesWatched(files, {});
}

void ReplaceFilesWatched(std::span<const FileContent> files,
                         const std::function<void(std::size_t)>& beforeReplacing) {
    // A pair lies in one folder: its lock is the one taken.
    const std::unique_ptr<FolderLock> lock =
        files.empty() ? nullptr : std::make_unique<FolderLock>(FolderPart(files.front().path));
    std::vector<bool> replaces;
    for (const FileContent& file : files) {
        if (file.path.empty())
            throw EFCreateError(file.path);
        replaces.push_back(CheckReplaceable(file.path));
    }
    std::vector<std::unique_ptr<Replacement>> prepared;
    for (std::size_t at = 0; at < files.size(); ++at) {
        RemoveStrayTemporaryFiles(FolderPart(files[at].path));
        prepared.push_back(std::make_unique<Replacement>(files[at], replaces[at]));
    }
    // Either every target gets its new text or none does: when one cannot be replaced (a virus
    // scanner holds its new file open), those already replaced are put back.
    for (std::size_t at = 0; at < prepared.size(); ++at) {
        try {
            if (beforeReplacing)
                beforeReplacing(at);
            prepared[at]->commit();
        } catch (...) {
            for (std::size_t back = at; back-- > 0;)
                prepared[back]->rollBack();
            throw;
        }
    }
    for (const auto& file : prepared)
        file->finish();
}

// No save rewrites a file in place here, so none leaves a copy to put back.
void RestoreInterruptedSave(const std::string& path, const std::string&) {
    throw EFCreateError(path + ": no interrupted save to restore");
}
