#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"
#include "platform/SaveLeftovers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return fd_; }
    // Closes now; false when the last writes did not reach the file.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the second file a copy of the first, both read and written from their start.
bool CopyWholeFile(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) != 0 || ::lseek(to, 0, SEEK_SET) != 0)
        return false;
    std::array<char, 1 << 16> buffer{};
    off_t copied = 0;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 && ::ftruncate(to, copied) == 0 && ::fsync(to) == 0;
        if (!WriteAll(to, {buffer.data(), static_cast<std::size_t>(got)}))
            return false;
        copied += got;
    }
}

// Flushes the folder's entries, so a created, renamed or removed name is on the disk.
void SyncFolder(const std::string& path) {
    Descriptor folder(::open(FolderPart(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

// In a folder everyone may write to and only owners may delete from (/tmp), a link is followed
// only when it belongs to whoever follows it or to the folder's owner, as the kernel's own rule
// for protected links has it: otherwise another user's link could lead a save anywhere.
bool MayFollowLink(const fs::path& link) {
    struct stat linkStatus {};
    struct stat folderStatus {};
    const std::string folder = FolderPart(link.string());
    if (::lstat(link.c_str(), &linkStatus) != 0 || ::stat(folder.c_str(), &folderStatus) != 0)
        return false;
    const bool sharedFolder =
        (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH) != 0;
    return !sharedFolder || linkStatus.st_uid == ::geteuid() ||
           linkStatus.st_uid == folderStatus.st_uid;
}

// The file a save replaces, with every link on the way followed, the last one too (to a file that
// need not exist yet). A link that another user made in a shared folder is not followed, also
// where it stands for a folder of the path.
std::string FollowLinks(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec)
        throw EFCreateError(WithReason(path, ec.value()));
    std::deque<fs::path> parts(absolute.begin(), absolute.end());
    fs::path resolved = parts.front(); // the root
    parts.pop_front();
    for (int links = 0; !parts.empty();) {
        const fs::path part = parts.front();
        parts.pop_front();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            resolved = resolved.parent_path();
            continue;
        }
        const fs::path next = resolved / part;
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            resolved = next;
            continue;
        }
        if (!MayFollowLink(next))
            throw EFCreateError(
                path + ": " +
                (parts.empty() ? std::string("it is") : "it leads through " + next.string() + ",") +
                " a link that another user made in a shared folder, which is "
                "not followed");
        if (++links > 40)
            throw EFCreateError(path + ": too many levels of symbolic links");
        const fs::path target = fs::read_symlink(next, ec);
        if (ec) {
            resolved = next;
            continue;
        }
        std::deque<fs::path> expanded(target.begin(), target.end());
        if (target.is_absolute()) {
            resolved = expanded.front();
            expanded.pop_front();
        }
        parts.insert(parts.begin(), expanded.begin(), expanded.end());
    }
    return resolved.string();
}

// Saves of files in one folder take turns, in this process and any other: two saves of one
// pair at once would leave one's mission beside the other's comments. The folder itself is
// locked, so nothing is left beside the files.
class FolderLocks {
public:
    explicit FolderLocks(const std::vector<std::string>& targets) {
        std::set<std::string> folders;
        for (const std::string& target : targets)
            folders.insert(FolderPart(target));
        for (const std::string& folder : folders) // in one order, so two saves never deadlock
            lock(folder);
    }

private:
    void lock(const std::string& folder) {
        constexpr auto kLongestWait = std::chrono::seconds(10);
        auto& held = held_.emplace_back(std::make_unique<Descriptor>(
            ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
        if (held->get() < 0)
            return; // a folder that cannot be read cannot be locked: the save goes on alone
        const auto until = std::chrono::steady_clock::now() + kLongestWait;
        while (::flock(held->get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (std::chrono::steady_clock::now() > until)
                throw EFCreateError(folder + ": another save of its files has not ended in " +
                                    std::to_string(kLongestWait.count()) + " seconds");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::vector<std::unique_ptr<Descriptor>> held_; // closing a descriptor unlocks it
};

// Gives the new file the extended attributes of the old one, its access control lists among
// them, where the file system keeps them; one it refuses (not supported, not permitted) is left.
void CopyExtendedAttributes(const std::string& from, int to) {
    const ssize_t listSize = ::listxattr(from.c_str(), nullptr, 0);
    if (listSize <= 0)
        return;
    std::vector<char> names(static_cast<std::size_t>(listSize));
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    for (std::size_t at = 0; got > 0 && at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t valueSize = ::getxattr(from.c_str(), name, nullptr, 0);
        if (valueSize < 0)
            continue;
        std::vector<char> value(static_cast<std::size_t>(valueSize));
        if (::getxattr(from.c_str(), name, value.data(), value.size()) == valueSize)
            ::fsetxattr(to, name, value.data(), value.size(), 0);
    }
}

// A new file beside a target, under a short name that fits the file system's name limit whatever
// the target's; removed again unless keep() is called.
class FileBeside {
public:
    // Throws EFCreateError naming shownName when the folder takes no new file.
    FileBeside(const std::string& target, const std::string& shownName, mode_t mode)
        : descriptor_(create(target, shownName, mode)) {}
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;
    ~FileBeside() {
        descriptor_.close();
        if (!path_.empty())
            ::unlink(path_.c_str());
    }

    int fd() const { return descriptor_.get(); }
    const std::string& path() const { return path_; }
    bool close() { return descriptor_.close(); }
    void keep() { path_.clear(); }
    // Gives the file another name in its folder.
    bool rename(const std::string& name) {
        const std::string renamed = FolderPart(path_) + "/" + name;
        if (::rename(path_.c_str(), renamed.c_str()) != 0)
            return false;
        path_ = renamed;
        return true;
    }

private:
    int create(const std::string& target, const std::string& shownName, mode_t mode) {
        const std::string folder = FolderPart(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate = folder + "/" + TemporaryFileName(::getpid(), attempt);
            const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                path_ = candidate;
                return fd;
            }
            if (errno == EACCES || errno == EPERM || errno == EROFS)
                throw EFCreateError(shownName + ": its folder is not writable");
            if (errno == ENOENT)
                throw EFCreateError(shownName + ": its folder does not exist");
            if (errno != EEXIST)
                throw EFCreateError(WithReason(shownName, errno));
        }
        throw EFCreateError(shownName + ": no free name for a new file in its folder");
    }

    std::string path_; // before descriptor_, which create() opens after setting it
    Descriptor descriptor_;
};

// One file's new text, made ready beside it; commit() puts it in place.
class PreparedFile {
public:
    virtual ~PreparedFile() = default;
    virtual void commit() = 0;
    // Whether a commit can be undone, and undoing it: the old text back; false when that fails.
    virtual bool undoable() const { return false; }
    virtual bool undo() { return false; }
};

// The new text in a file of its own, moved over the target's name: the target is never half
// written. The new file has the target's mode, owner and group before its first byte.
class Replacement : public PreparedFile {
public:
    Replacement(const std::string& shownName, std::string path, mode_t mode)
        : shownName_(shownName), path_(std::move(path)), file_(path_, shownName, mode) {}

    // False when the new file cannot have the owner and group of the old one.
    bool takeOwner(const struct stat& old) {
        struct stat created {};
        if (::fstat(file_.fd(), &created) != 0)
            return false;
        if (created.st_uid == old.st_uid && created.st_gid == old.st_gid)
            return true;
        return ::fchown(file_.fd(), old.st_uid, old.st_gid) == 0;
    }

    // oldFile: the file it replaces, whose mode and extended attributes it takes.
    void write(std::string_view bytes, std::optional<mode_t> exactMode,
               const std::string& oldFile = {}) {
        const bool moded = !exactMode || ::fchmod(file_.fd(), *exactMode) == 0;
        if (moded && !oldFile.empty())
            CopyExtendedAttributes(oldFile, file_.fd());
        const bool written = moded && WriteAll(file_.fd(), bytes) && ::fsync(file_.fd()) == 0;
        const int writeError = errno;
        if (!written)
            throw EFCreateError(WithReason(shownName_, writeError));
        if (!file_.close())
            throw EFCreateError(WithReason(shownName_, errno));
    }

    void commit() override {
        if (::rename(file_.path().c_str(), path_.c_str()) != 0)
            throw EFCreateError(WithReason(shownName_, errno));
        file_.keep();
        SyncFolder(path_);
    }

private:
    std::string shownName_;
    std::string path_;
    FileBeside file_;
};

// The new text written into the target itself, which keeps every name, the owner and the group.
// A copy of the old text is safe on disk beside it first; it puts the old text back when the
// write fails, and goes once the new text is complete.
class Rewrite : public PreparedFile {
public:
    Rewrite(const std::string& shownName, const std::string& path, std::string_view bytes)
        : shownName_(shownName), bytes_(bytes), target_(::open(path.c_str(), O_RDWR | O_CLOEXEC)),
          backup_(path, shownName, S_IRUSR | S_IWUSR) {
        struct stat target {};
        if (target_.get() < 0 || ::fstat(target_.get(), &target) != 0 ||
            !CopyWholeFile(target_.get(), backup_.fd()))
            throw EFCreateError(WithReason(shownName_, errno));
        // Complete now: its name says so, and which file it belongs to, should the run end
        // before the new text is.
        if (!backup_.rename(OldTextCopyName(::getpid(), target.st_ino, bytes.size())))
            throw EFCreateError(WithReason(shownName_, errno));
        SyncFolder(path);
    }

    // The file is emptied first, so a write that never ends leaves it shorter than its new text:
    // the sign a later run goes by.
    void commit() override {
        const bool written = ::ftruncate(target_.get(), 0) == 0 &&
                             ::lseek(target_.get(), 0, SEEK_SET) == 0 &&
                             WriteAll(target_.get(), bytes_) && ::fsync(target_.get()) == 0;
        if (written)
            return;
        const int writeError = errno;
        if (!undo()) {
            backup_.keep();
            throw EFCreateError(WithReason(shownName_, writeError) + "; its old text is kept in " +
                                backup_.path());
        }
        throw EFCreateError(WithReason(shownName_, writeError));
    }

    bool undoable() const override { return true; }
    bool undo() override { return CopyWholeFile(backup_.fd(), target_.get()); }

private:
    std::string shownName_;
    std::string_view bytes_;
    Descriptor target_;
    FileBeside backup_;
};

// Replacing a file's name keeps its links, owner and group only when it has one link and the
// process may give a new file that owner and group; otherwise the file is rewritten in place.
std::unique_ptr<PreparedFile> Prepare(const FileContent& file, const std::string& path) {
    RemoveStrayTemporaryFiles(FolderPart(path));
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0) {
        auto created = std::make_unique<Replacement>(file.path, path, 0666);
        created->write(file.bytes, std::nullopt); // the mode a new file gets, umask applied
        return created;
    }
    if (!S_ISREG(old.st_mode))
        throw EFCreateError(file.path + ": not a regular file");
    if ((old.st_mode & 0222) == 0) // read-only, whoever runs the program
        throw EFCreateError(file.path + ": it is read-only");
    const mode_t mode = old.st_mode & 07777;
    if (old.st_nlink == 1) {
        auto replacement = std::make_unique<Replacement>(file.path, path, mode & 0777);
        if (replacement->takeOwner(old)) {
            replacement->write(file.bytes, mode, path);
            return replacement;
        }
    }
    return std::make_unique<Rewrite>(file.path, path, file.bytes);
}
} // namespace

std::string SaveTargetOf(const std::string& path) {
    return FollowLinks(path);
}

void ReplaceFiles(std::span<const FileContent> files) {
    std::vector<std::string> targets;
    for (const FileContent& file : files) {
        if (file.path.empty())
            throw EFCreateError(file.path);
        targets.push_back(FollowLinks(file.path));
    }
    const FolderLocks locks(targets);
    // The files as they were: a complete save supersedes the copies that name them.
    std::vector<std::optional<std::uint64_t>> oldInodes;
    for (const std::string& target : targets) {
        struct stat old {};
        oldInodes.push_back(::stat(target.c_str(), &old) == 0
                                ? std::optional<std::uint64_t>(old.st_ino)
                                : std::nullopt);
    }
    std::vector<std::unique_ptr<PreparedFile>> prepared;
    for (std::size_t at = 0; at < files.size(); ++at)
        prepared.push_back(Prepare(files[at], targets[at]));
    // A rewrite in place can still fail (the disk fills up) and be undone; a move of a complete
    // file can neither. So the rewrites go first, and a failing one undoes those before it.
    std::stable_partition(prepared.begin(), prepared.end(),
                          [](const auto& file) { return file->undoable(); });
    for (auto file = prepared.begin(); file != prepared.end(); ++file) {
        try {
            (*file)->commit();
        } catch (const EFCreateError&) {
            for (auto done = prepared.begin(); done != file; ++done)
                (*done)->undo();
            throw;
        }
    }
    prepared.clear(); // this save's own copies go first
    for (std::size_t at = 0; at < targets.size(); ++at) {
        if (oldInodes[at])
            RemoveSupersededCopies(targets[at], *oldInodes[at]);
    }
}

// The copy is read only as what a save of the file's owner leaves: a regular file of that owner,
// no link, within the input bound, checked on what was opened.
void RestoreInterruptedSave(const std::string& path, const std::string& copyPath) {
    const Descriptor copy(::open(copyPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const Descriptor target(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    struct stat copyStatus {};
    struct stat targetStatus {};
    if (copy.get() < 0 || target.get() < 0 || ::fstat(copy.get(), &copyStatus) != 0 ||
        ::fstat(target.get(), &targetStatus) != 0)
        throw EFCreateError(WithReason(path, errno));
    if (!S_ISREG(copyStatus.st_mode) || copyStatus.st_uid != targetStatus.st_uid ||
        static_cast<std::uint64_t>(copyStatus.st_size) > kMaxInputBytes)
        throw EFCreateError(path + ": " + copyPath + " is no copy that a save of it left");
    if (!CopyWholeFile(copy.get(), target.get()))
        throw EFCreateError(WithReason(path, errno));
    ::unlink(copyPath.c_str());
    SyncFolder(copyPath);
}
