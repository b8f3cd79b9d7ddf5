#pragma once

#include "document/DiskState.h"
#include "document/DocumentText.h"
#include "document/RecoveryStore.h"
#include "document/ScriptFiles.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// What the document asks the author. The window answers with dialogs; tests answer as they
// please. Each question is given the names it is about, never a text to show.
class DocumentQuestions {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    enum class RestoreAnswer { Restore, Discard, Later };

    virtual ~DocumentQuestions() = default;

    // A modified document is about to go.
    virtual SaveAnswer askToSaveChanges(const QString& documentName) = 0;
    // The mission file Save As is to write, as chosen; nothing when the author cancels.
    virtual std::optional<QString> askForSaveName() = 0;
    // Save As onto files that are there (one or two file names).
    virtual bool askToReplaceFiles(const QStringList& fileNames) = 0;
    // A save would replace the comments file that could not be read when the document opened.
    virtual bool askToReplaceUnreadableComments(const QString& documentName) = 0;
    // The document's files changed on disk since they were opened or saved.
    virtual bool askToOverwriteChangeOnDisk(const QString& documentName) = 0;
    virtual bool askToReloadChangeOnDisk(const QString& documentName) = 0;
    // A save of fileName ("mission.ini and mission.comments" for a pair) that a run did not
    // finish left the old text in copyPath (for a pair, both copies, apart by ", ").
    virtual bool askToRestoreInterruptedSave(const QString& fileName, const QString& copyPath) = 0;
    // A run that ended without a save left this text.
    virtual RestoreAnswer askToRestore(const RecoveryRecord& record) = 0;

protected:
    DocumentQuestions() = default;
    DocumentQuestions(const DocumentQuestions&) = default;
    DocumentQuestions& operator=(const DocumentQuestions&) = default;
};

// The open script: its file name, whether it differs from its files, the comments file that
// could not be read, what its files were like on disk, its recovery file, the recent files, and
// the snapshots of its text that work on other threads reads. The text itself lives in the
// control it is edited in. Operations that fail throw, leaving the document as it was.
class ScriptDocument : public QObject {
    Q_OBJECT
public:
    // The file name of a text that belongs to no file yet.
    static const QString kUnsavedText;

    ScriptDocument(DocumentText& text, DocumentQuestions& questions, const QString& recoveryFolder,
                   RecoveryStore::Timing recoveryTiming = {}, QObject* parent = nullptr);

    // A path from the file system's root, or kUnsavedText.
    QString fileName() const { return fileName_; }
    bool isUnsaved() const { return fileName_ == kUnsavedText; }
    // The document as questions and messages name it: its file's name, or "the unsaved text".
    QString displayName() const;
    bool isModified() const;
    // The line break Save writes.
    LineBreak lineBreak() const { return files_.lineBreak(); }
    RecoveryStore* recovery() const { return recovery_; }
    std::shared_ptr<const TextSnapshot> snapshot() { return snapshots_.current(); }

    // The text is replaced by the mission file's, its comments merged in. A comments file that
    // cannot be read is thrown as an error after the mission text is in.
    void open(const QString& path);
    // Saves the pair under path; false when the author declined a question on the way.
    bool save(const QString& path);
    // Save, or Save As for the unsaved text; false when nothing was saved.
    bool saveUnderCurrentName();
    // Asks for a name, then saves; false when nothing was saved.
    bool saveAs();
    // Before the document goes: a modified text is saved or discarded as the author says; false
    // when the author cancels or the save does not happen.
    bool maySaveChanges();
    // An empty unsaved text.
    void startNew();
    // An empty text under the name of a file that is not there yet, which Save creates.
    void startNewFile(const QString& path);
    // The window is closing: the recovery file goes.
    void close();

    // The texts of runs that ended without a save, each offered in turn; true when one became
    // the document.
    bool offerRecoveredTexts();
    // Whether the document is the restored text of that file (which then needs no opening).
    bool isRestored(const QString& path) const;
    // The process is about to end at once: the text goes to the recovery file first.
    void keepUnsavedTextNow();

    // Whether the document's files changed on disk so that it should be read again: at once for
    // an unmodified text, when the author says so for a modified one (asked once a change).
    bool wantsReloadFromDisk();

    // A recent file that is gone leaves the list and is thrown as a file that cannot be opened.
    void requireRecentFile(const QString& path);
    void clearRecentFiles();

    // The control tells of each change and of each change of its modified state.
    void textChanged();
    void modificationChanged();

signals:
    void fileNameChanged();
    void modifiedChanged(bool modified);
    void saved();

private:
    void setFileName(const QString& path);
    void settled();
    void rememberDiskState();
    std::optional<DiskState> changeOnDisk(const QString& path) const;
    bool mayOverwriteChangesOnDisk(const QString& path);
    bool mayReplaceUnreadableComments(const QString& mission);
    bool mayReplacePair(const QString& mission);
    void offerInterruptedSave(const QString& path);
    void offerRecoveredText(RecoveryStore::Orphan& orphan, bool& restored);
    void restore(RecoveryStore::Orphan& orphan);
    void rememberRecentFile(const QString& path);

    DocumentText& text_;
    DocumentQuestions& questions_;
    TextSnapshots snapshots_;
    ScriptFiles files_;
    QString fileName_ = kUnsavedText;
    QString unreadableComments_;         // the comments file that open could not read, until a save
    bool restoredUnsaved_ = false;       // a recovered text that is on no disk yet
    std::optional<DiskState> diskState_; // the files as last opened or saved
    std::optional<DiskState> declinedDiskState_; // a change the author chose not to reload
    RecoveryStore* recovery_ = nullptr;
};

// The file a restored text belongs to. A text whose place is not known for sure (a name kept
// relative to a folder of its run, a folder that is gone) has none: Save asks where it goes.
QString RestoredFileName(const QString& recordedName);
