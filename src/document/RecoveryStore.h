#pragma once

#include "document/DocumentText.h"
#include "document/RecoveryFile.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// Keeps a modified document in a recovery file of its own, so that a run that ends without a
// save (a crash, a kill, a power cut) loses nothing. A write is due a while after the last
// change, and at least every maxWait while changes keep coming; the document's snapshot is taken
// on the GUI thread and written off it, so typing never waits for the disk. The file is
// guarded by a lock for as long as the store lives: another window never offers, overwrites or
// deletes it.
class LatestWork;

class RecoveryStore : public QObject {
    Q_OBJECT
public:
    struct Timing {
        int idleMs = 2000;
        int maxWaitMs = 10000;
    };
    struct Document {
        std::string fileName; // a path, or "unsaved text"
        std::shared_ptr<const TextSnapshot> text;
        std::optional<DiskState> diskState; // the files as the text last knew them
    };
    using Snapshot = std::function<Document()>;

    // folder: where recovery files live; snapshot: the document as it is when a write is due.
    RecoveryStore(const QString& folder, Snapshot snapshot, Timing timing, QObject* parent);
    ~RecoveryStore() override;

    // The document changed: a write comes when the changes pause, or after maxWait at the latest.
    void documentChanged();
    // Writes the document now (the snapshot here, the file on the worker).
    void writeNow();
    // The document was saved or given up: its recovery file goes.
    void discard();
    // Waits until every write and removal asked for so far is done.
    void waitForWrites();

    QString filePath() const { return path_; }

    // How many windows of the program hold a recovery file of the folder now, in other processes.
    static int OtherWindowsRunning(const QString& folder);

    // This machine's name as a lock file records it: on Windows the toolkit writes COMPUTERNAME,
    // which is not the network name QSysInfo gives.
    static QString LockHostName();

    // A recovery file whose run has ended, held by its lock until it is removed or released.
    struct Orphan {
        QString path;
        RecoveryRecord record;
        std::shared_ptr<QLockFile> lock;
    };
    // The recovery files in the folder whose owner is gone, oldest first.
    std::vector<Orphan> claimOrphans() const;
    static void removeOrphan(Orphan& orphan);

signals:
    // A recovery file could not be written; said once.
    void writeFailed(const QString& message);

private:
    void reportFailure(const QString& message);
    void removeStaleLocks() const;

    QString folder_;
    QString path_;
    QLockFile lock_;
    Snapshot snapshot_;
    Timing timing_;
    QTimer idle_;
    QTimer maxWait_;
    // Writes and removals, one at a time in the order asked: a newer one replaces one not yet
    // begun, as it leaves the file as the document now wants it.
    LatestWork* disk_ = nullptr;
    bool failureReported_ = false;
};
