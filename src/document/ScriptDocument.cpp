#include "document/ScriptDocument.h"

#include "adapters/CoreText.h"
#include "document/FileNames.h"
#include "document/RecentFiles.h"
#include "errors/Exceptions.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"
#include "platform/SaveLeftovers.h"
#include "settings/Settings.h"
#include "text/LineFile.h"

#include <QDir>

const QString ScriptDocument::kUnsavedText = QStringLiteral("unsaved text");

namespace {
QString CommentsPathOf(const QString& missionPath) {
    return FromCorePath(CommentsFileName(CorePath(missionPath)));
}

QString FileNameOf(const QString& path) {
    return FromCorePath(FileNamePart(CorePath(path)));
}

std::vector<std::string> CoreList(const QStringList& paths) {
    std::vector<std::string> list;
    for (const QString& path : paths)
        list.push_back(CorePath(path));
    return list;
}

QStringList PathList(const std::vector<std::string>& list) {
    QStringList paths;
    for (const std::string& path : list)
        paths << FromCorePath(path);
    return paths;
}
} // namespace

ScriptDocument::ScriptDocument(DocumentText& text, DocumentQuestions& questions,
                               const QString& recoveryFolder, RecoveryStore::Timing recoveryTiming,
                               QObject* parent)
    : QObject(parent), text_(text), questions_(questions), snapshots_(text) {
    recovery_ = new RecoveryStore(
        recoveryFolder,
        [this] {
            return RecoveryStore::Document{CorePath(fileName_), snapshot(), diskState_};
        },
        recoveryTiming, this);
}

// The file is kept from the file system's root: a recovery file, the recent files and a later
// save must not depend on the folder the program was started in.
void ScriptDocument::setFileName(const QString& path) {
    fileName_ = path == kUnsavedText ? path : AbsoluteFilePath(path);
    emit fileNameChanged();
}

QString ScriptDocument::displayName() const {
    return isUnsaved() ? tr("the unsaved text") : FileNameOf(fileName_);
}

bool ScriptDocument::isModified() const {
    return text_.isModified() || restoredUnsaved_;
}

void ScriptDocument::open(const QString& chosenPath) {
    const QString path = QDir::toNativeSeparators(chosenPath); // as messages name it
    // Opening a pipe would wait for a writer, and a device may never end: regular files only
    // (a folder is refused by the reading itself).
    if (IsExistingPath(path) && !IsRegularFilePath(path) && !IsFolderPath(path))
        throw EFOpenError(CorePath(path) + ": not a regular file");
    offerInterruptedSave(path);
    const OpenedScript opened = files_.Open(CorePath(path));
    if (const auto refusal = EditorRefusal(opened.text))
        throw EFOpenError(CorePath(path) + ": " + *refusal);
    text_.setBytes(EditorTextOf(opened.text));
    setFileName(path);
    rememberDiskState();
    unreadableComments_ = opened.commentsError ? CommentsPathOf(path) : QString();
    settled();
    rememberRecentFile(path);
    if (opened.commentsError)
        throw ETessaryError(*opened.commentsError);
}

// A run that ended while it rewrote the file in place left its old text beside it: the author
// may have it back before the half-written text is read.
// A save of the pair goes back as a pair: the author is asked once.
void ScriptDocument::offerInterruptedSave(const QString& path) {
    const std::vector<LeftoverCopy> copies =
        FindInterruptedSave({CorePath(path), CorePath(CommentsPathOf(path))});
    if (copies.empty())
        return;
    QStringList files, copyPaths;
    for (const LeftoverCopy& copy : copies) {
        files << FileNameOf(FromCorePath(copy.file));
        copyPaths << FromCorePath(copy.copy);
    }
    if (!questions_.askToRestoreInterruptedSave(files.join(tr(" and ")), copyPaths.join(", ")))
        return;
    for (const LeftoverCopy& copy : copies)
        RestoreInterruptedSave(copy.file, copy.copy);
}

bool ScriptDocument::save(const QString& path) {
    if (!mayReplaceUnreadableComments(path) || !mayOverwriteChangesOnDisk(path))
        return false;
    files_.Save(CorePath(path), FileTextOf(text_.bytes()));
    unreadableComments_.clear();
    text_.setModified(false);
    setFileName(path);
    rememberDiskState();
    settled();
    emit saved();
    rememberRecentFile(path);
    return true;
}

// The comments that open could not read would be replaced by empty lines: only when the author
// says so.
bool ScriptDocument::mayReplaceUnreadableComments(const QString& mission) {
    return unreadableComments_.isEmpty() ||
           !IsSameFilePath(CommentsPathOf(mission), unreadableComments_) ||
           questions_.askToReplaceUnreadableComments(displayName());
}

bool ScriptDocument::saveUnderCurrentName() {
    return isUnsaved() ? saveAs() : save(fileName_);
}

bool ScriptDocument::saveAs() {
    const auto chosen = questions_.askForSaveName();
    if (!chosen)
        return false;
    const QString mission = FromCorePath(MissionFileName(CorePath(*chosen)));
    return mayReplacePair(mission) && save(mission);
}

// The save dialog's own overwrite question cannot know the final names, so the pair is checked
// here: files that exist and are not the document's own pair are replaced only when the author
// agrees.
bool ScriptDocument::mayReplacePair(const QString& mission) {
    if (!isUnsaved() && IsSameFilePath(mission, fileName_))
        return true;
    QStringList existing;
    for (const QString& path : {mission, CommentsPathOf(mission)}) {
        if (IsExistingPath(path))
            existing << FileNameOf(path);
    }
    return existing.isEmpty() || questions_.askToReplaceFiles(existing);
}

bool ScriptDocument::maySaveChanges() {
    if (!isModified())
        return true;
    switch (questions_.askToSaveChanges(displayName())) {
    case DocumentQuestions::SaveAnswer::Save:
        return saveUnderCurrentName();
    case DocumentQuestions::SaveAnswer::Discard:
        return true;
    case DocumentQuestions::SaveAnswer::Cancel:
        return false;
    }
    return false;
}

void ScriptDocument::startNew() {
    startNewFile(kUnsavedText);
}

void ScriptDocument::startNewFile(const QString& path) {
    text_.setBytes({});
    setFileName(path);
    rememberDiskState();
    unreadableComments_.clear();
    settled();
}

void ScriptDocument::close() {
    recovery_->discard();
}

// The control's modified state and the restored text together make the document's.
void ScriptDocument::modificationChanged() {
    const bool modified = isModified();
    emit modifiedChanged(modified);
    if (!modified) // saved, or undone back to the saved text: nothing to recover
        recovery_->discard();
}

void ScriptDocument::textChanged() {
    if (isModified())
        recovery_->documentChanged();
}

// The document was saved, replaced or given up.
void ScriptDocument::settled() {
    restoredUnsaved_ = false;
    modificationChanged();
}

void ScriptDocument::keepUnsavedTextNow() {
    if (!isModified())
        return;
    recovery_->writeNow();
    recovery_->waitForWrites();
}

bool ScriptDocument::isRestored(const QString& path) const {
    return restoredUnsaved_ && !isUnsaved() && IsSameFilePath(path, fileName_);
}

QString RestoredFileName(const QString& recordedName) {
    if (recordedName == ScriptDocument::kUnsavedText || !QDir::isAbsolutePath(recordedName) ||
        !IsFolderPath(FolderOfPath(recordedName)))
        return ScriptDocument::kUnsavedText;
    return recordedName;
}

bool ScriptDocument::offerRecoveredTexts() {
    bool restored = false;
    for (RecoveryStore::Orphan& orphan : recovery_->claimOrphans())
        offerRecoveredText(orphan, restored);
    return restored;
}

void ScriptDocument::offerRecoveredText(RecoveryStore::Orphan& orphan, bool& restored) {
    switch (questions_.askToRestore(orphan.record)) {
    case DocumentQuestions::RestoreAnswer::Restore:
        if (maySaveChanges()) {
            restore(orphan);
            restored = true;
        }
        return;
    case DocumentQuestions::RestoreAnswer::Discard:
        RecoveryStore::removeOrphan(orphan);
        return;
    case DocumentQuestions::RestoreAnswer::Later: // the file stays for the next start
        return;
    }
}

// The recovered text becomes the document, modified under its file name: nothing is written to
// the mission file until the author saves. The document's own recovery file takes it over.
void ScriptDocument::restore(RecoveryStore::Orphan& orphan) {
    text_.setBytes(orphan.record.text);
    setFileName(RestoredFileName(FromCorePath(orphan.record.fileName)));
    // A save asks before it replaces what another program wrote since the text was last read or
    // saved, as it would have in the run that ended.
    diskState_ = isUnsaved() ? std::nullopt : orphan.record.diskState;
    unreadableComments_.clear();
    restoredUnsaved_ = true;
    modificationChanged();
    recovery_->writeNow();
    RecoveryStore::removeOrphan(orphan);
}

// What the document's files are like now that the text and the disk agree.
void ScriptDocument::rememberDiskState() {
    diskState_ = isUnsaved() ? std::nullopt : std::optional(DiskStateOf(CorePath(fileName_)));
    declinedDiskState_.reset();
}

// The document's files as they are now, when path is the document's own file and they changed
// since they were opened or last saved; nothing otherwise.
std::optional<DiskState> ScriptDocument::changeOnDisk(const QString& path) const {
    if (!diskState_ || isUnsaved() || !IsSameFilePath(path, fileName_))
        return std::nullopt;
    DiskState now = DiskStateOf(CorePath(fileName_));
    return now != *diskState_ ? std::optional(std::move(now)) : std::nullopt;
}

bool ScriptDocument::mayOverwriteChangesOnDisk(const QString& path) {
    const std::optional<DiskState> now = changeOnDisk(path);
    if (!now)
        return true;
    declinedDiskState_ = now; // seen: not asked again
    return questions_.askToOverwriteChangeOnDisk(displayName());
}

// An unmodified text follows its file without asking, as code editors do; a modified one is
// reloaded only when the author says so, and a change the author chose to keep is not asked
// about again.
bool ScriptDocument::wantsReloadFromDisk() {
    const std::optional<DiskState> now = changeOnDisk(fileName_);
    if (!now || !now->mission || now == declinedDiskState_)
        return false; // a file that is gone comes back with the next save
    if (!isModified())
        return true;
    declinedDiskState_ = now;
    return questions_.askToReloadChangeOnDisk(displayName());
}

void ScriptDocument::rememberRecentFile(const QString& path) {
    Settings::shared().setRecentFiles(PathList(WithRecentFile(
        CoreList(Settings::shared().recentFiles()), CorePath(AbsoluteFilePath(path)))));
}

void ScriptDocument::requireRecentFile(const QString& path) {
    if (IsRegularFilePath(path))
        return;
    Settings::shared().setRecentFiles(
        PathList(WithoutRecentFile(CoreList(Settings::shared().recentFiles()), CorePath(path))));
    throw EFOpenError(CorePath(path));
}

void ScriptDocument::clearRecentFiles() {
    Settings::shared().setRecentFiles({});
}
