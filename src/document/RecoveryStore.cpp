#include "document/RecoveryStore.h"

#include "adapters/LatestWork.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <exception>

namespace {
// Each window's files: <id>.recovery and its lock <id>.lock.
const QString kSuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");

// The path must end with kSuffix, whose length is cut off unchecked.
QString LockPathOf(const QString& recoveryPath) {
    return recoveryPath.chopped(kSuffix.size()) + kLockSuffix;
}

// The unsaved text of a script is its author's alone, whatever the umask says.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Permissions are set on an existing folder too. The owner's execute bit is needed to reach files
// inside it.
bool MakePrivateFolder(const QString& folder) {
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, kOwnerOnly | QFileDevice::ExeOwner);
}

// Writes the file whole or not at all; the error text when it cannot.
QString WriteRecoveryFile(const QString& path, const std::string& head, const std::string& text) {
    QSaveFile file(path);
    // The permissions are narrowed before any text is written. QSaveFile works on a temporary
    // file, so an early return leaves the old recovery file as it was.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly))
        return file.errorString();
    file.write(head.data(), static_cast<qint64>(head.size()));
    file.write(text.data(), static_cast<qint64>(text.size()));
    // A failed write above is remembered by QSaveFile and makes the commit fail, so the writes
    // need no checks of their own.
    return file.commit() ? QString() : file.errorString();
}
} // namespace

RecoveryStore::RecoveryStore(const QString& folder, Snapshot snapshot, Timing timing,
                             QObject* parent)
    : QObject(parent), folder_(folder),
      path_(QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + kSuffix)),
      lock_(LockPathOf(path_)), snapshot_(std::move(snapshot)), timing_(timing),
      disk_(new LatestWork(this)) {
    idle_.setSingleShot(true);
    maxWait_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &RecoveryStore::writeNow);
    connect(&maxWait_, &QTimer::timeout, this, &RecoveryStore::writeNow);
    lock_.setStaleLockTime(0); // held for as long as the window lives
    if (MakePrivateFolder(folder_))
        lock_.tryLock(0);
}

RecoveryStore::~RecoveryStore() {
    disk_->waitUntilDone(); // the last write or removal asked for is the file's last state
}

void RecoveryStore::documentChanged() {
    // Each change restarts this timer but not the other. With the default timing and a change
    // every second, the idle timer never fires and the write comes 10 seconds after the first
    // change.
    idle_.start(timing_.idleMs);
    if (!maxWait_.isActive())
        maxWait_.start(timing_.maxWaitMs);
}

void RecoveryStore::writeNow() {
    idle_.stop();
    maxWait_.stop();
    if (!lock_.isLocked()) {
        reportFailure(tr("the folder %1 cannot be used").arg(QDir::toNativeSeparators(folder_)));
        return;
    }
    Document document = snapshot_();
    const std::string savedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    disk_->request<QString>(
        [path = path_, head = EncodeRecoveryHead(document.fileName, savedAt, document.diskState),
         text = std::move(document.text)](const std::atomic<bool>&) {
            try { // an error comes back to be said once, not as the program's error report
                return WriteRecoveryFile(path, head, text->text);
            } catch (const std::exception& failure) {
                return QString::fromLocal8Bit(failure.what());
            }
        },
        [this](QString error) {
            if (!error.isEmpty())
                reportFailure(error);
        });
}

void RecoveryStore::discard() {
    idle_.stop();
    maxWait_.stop();
    disk_->request<bool>([path = path_](const std::atomic<bool>&) { return QFile::remove(path); },
                         [](bool) {});
}

void RecoveryStore::waitForWrites() {
    disk_->waitUntilDone();
}

void RecoveryStore::reportFailure(const QString& message) {
    if (failureReported_)
        return;
    failureReported_ = true;
    emit writeFailed(message);
}

std::vector<RecoveryStore::Orphan> RecoveryStore::claimOrphans() const {
    removeStaleLocks();
    std::vector<Orphan> orphans;
    const QFileInfoList files =
        QDir(folder_).entryInfoList({"*" + kSuffix}, QDir::Files, QDir::Time);
    // QDir::Time sorts newest first, so walking backwards gives the oldest first.
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        const QString path = file->filePath();
        if (path == path_)
            continue;
        // Leaving the loop body early drops this lock again; a file that can't be opened or
        // decoded stays on disk.
        auto lock = std::make_shared<QLockFile>(LockPathOf(path));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // its window is still open
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = source.readAll();
        if (auto record = DecodeRecovery(std::string_view(bytes.constData(), bytes.size())))
            orphans.push_back({path, std::move(*record), std::move(lock)});
    }
    return orphans;
}

// Locks of runs that ended while their text was unmodified: nothing to offer, only litter.
void RecoveryStore::removeStaleLocks() const {
    for (const QFileInfo& lockFile : QDir(folder_).entryInfoList({"*" + kLockSuffix})) {
        const QString recoveryPath = lockFile.filePath().chopped(kLockSuffix.size()) + kSuffix;
        // A lock with a recovery file beside it is left for claimOrphans to judge.
        if (QFile::exists(recoveryPath) || lockFile.filePath() == lock_.fileName())
            continue;
        QLockFile stale(lockFile.filePath());
        stale.setStaleLockTime(0);
        stale.tryLock(0); // gets it only when its owner is gone; unlocking removes it
    }
}

void RecoveryStore::removeOrphan(Orphan& orphan) {
    // The file goes while the lock is still held, so no other window can claim it in between.
    QFile::remove(orphan.path);
    orphan.lock.reset(); // unlocking removes the lock file
}

QString RecoveryStore::LockHostName() {
#ifdef _WIN32
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

int RecoveryStore::OtherWindowsRunning(const QString& folder) {
    int running = 0;
    for (const QFileInfo& lockFile : QDir(folder).entryInfoList({"*" + kLockSuffix}, QDir::Files)) {
        qint64 pid = 0;
        QString host, application;
        // This process's own window is no other.
        if (QLockFile(lockFile.filePath()).getLockInfo(&pid, &host, &application) &&
            host == LockHostName() && pid > 0 && pid != QCoreApplication::applicationPid() &&
            IsProcessRunning(static_cast<std::uint64_t>(pid)))
            ++running;
    }
    return running;
}
