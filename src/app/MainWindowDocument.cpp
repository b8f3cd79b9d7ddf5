// The document: open, save, new, drops and the window title.
#include "adapters/CoreText.h"
#include "app/MainWindow.h"
#include "document/FileNames.h"
#include "document/LineFile.h"
#include "document/ReplaceFiles.h"
#include "document/SaveLeftovers.h"
#include "editor/ScriptEditor.h"
#include "errors/Exceptions.h"
#include "errors/RunReportingErrors.h"
#include "widgets/FileChooser.h"
#include "widgets/MessageBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QScopeGuard>
#include <QTabWidget>

namespace {
QString CommentsPathOf(const QString& missionPath) {
    return FromCorePath(CommentsFileName(CorePath(missionPath)));
}
} // namespace

// The document's file is kept from the file system's root: a recovery file, the recent files
// and a later save must not depend on the folder the program was started in.
void MainWindow::setCurrentFileName(const QString& path) {
    const bool unsaved = path == kUnsavedText;
    currentFileName_ = unsaved ? path : AbsoluteFilePath(path);
    setWindowTitle(unsaved ? QStringLiteral("Tessary[*]")
                           : QStringLiteral("Tessary: ") + documentName() + QStringLiteral("[*]"));
    setWindowFilePath(unsaved ? QString() : currentFileName_);
    pages_->setTabToolTip(0, unsaved ? tr("the unsaved text") : currentFileName_);
}

// The document as the title and the questions name it.
QString MainWindow::documentName() const {
    return currentFileName_ == kUnsavedText
               ? tr("the unsaved text")
               : FromCorePath(FileNamePart(CorePath(currentFileName_)));
}

void MainWindow::OpenDocument(const QString& path) {
    const auto focus = qScopeGuard([this] { focusScriptIfInFront(); });
    // Opening a pipe would wait for a writer, and a device may never end: regular files only
    // (a folder is refused by the reading itself).
    if (IsExistingPath(path) && !IsRegularFilePath(path) && !IsFolderPath(path))
        throw EFOpenError(CorePath(path) + ": not a regular file");
    offerInterruptedSave(path);
    const OpenedScript opened = files_.Open(CorePath(path));
    if (const auto refusal = EditorRefusal(opened.text))
        throw EFOpenError(CorePath(path) + ": " + *refusal);
    text_->setBytes(EditorTextOf(opened.text));
    setCurrentFileName(path);
    rememberDiskState();
    unreadableComments_ = opened.commentsError ? CommentsPathOf(path) : QString();
    documentSettled();
    showLineBreak();
    rememberRecentFile(path);
    if (opened.commentsError)
        throw ETessaryError(*opened.commentsError);
    refreshSectionList(SectionNotFound::InStatusBar);
}

// A run that ended while it rewrote the file in place left its old text beside it: the author
// may have it back before the half-written text is read.
void MainWindow::offerInterruptedSave(const QString& path) {
    for (const QString& file : {path, CommentsPathOf(path)}) {
        const auto copy = FindInterruptedSave(CorePath(file));
        if (copy &&
            AskToProceed(this,
                         tr("A save of %1 was interrupted; the previous text is in %2; "
                            "restore it?")
                             .arg(FromCorePath(FileNamePart(CorePath(file))), FromCorePath(*copy)),
                         tr("&Restore")))
            RestoreInterruptedSave(CorePath(file), *copy);
    }
}

bool MainWindow::SaveDocument(const QString& path) {
    if (!mayReplaceUnreadableComments(path) || !mayOverwriteChangesOnDisk(path))
        return false;
    files_.Save(CorePath(path), FileTextOf(text_->bytes()));
    unreadableComments_.clear();
    text_->setModified(false);
    setCurrentFileName(path);
    rememberDiskState();
    documentSettled();
    showStatus(tr("saved %1").arg(documentName()));
    rememberRecentFile(path);
    return true;
}

// The comments that Open could not read would be replaced by empty lines: only when the author
// says so.
bool MainWindow::mayReplaceUnreadableComments(const QString& mission) {
    if (unreadableComments_.isEmpty() ||
        !IsSameFilePath(CommentsPathOf(mission), unreadableComments_))
        return true;
    const QString question = tr("The comments file could not be read when %1 was opened; "
                                "replacing it loses its comments.")
                                 .arg(documentName());
    return AskQuestion(this, question, QMessageBox::Save | QMessageBox::Cancel,
                       QMessageBox::Cancel) == QMessageBox::Save;
}

// The mission file Save As writes, or nothing when the author cancels the dialog or declines
// to replace files that are there.
QString MainWindow::chooseSaveName() {
    const auto chosen = saveChooser_->choose();
    if (!chosen)
        return {};
    const QString mission = FromCorePath(MissionFileName(CorePath(*chosen)));
    return mayReplacePair(mission) ? mission : QString();
}

// The save dialog's own overwrite question cannot know the final names, so the pair is checked
// here: files that exist and are not the document's own pair are replaced only when the author
// agrees.
bool MainWindow::mayReplacePair(const QString& mission) {
    if (currentFileName_ != kUnsavedText && IsSameFilePath(mission, currentFileName_))
        return true;
    QStringList existing;
    for (const QString& path : {mission, CommentsPathOf(mission)}) {
        if (IsExistingPath(path))
            existing << FromCorePath(FileNamePart(CorePath(path)));
    }
    if (existing.isEmpty())
        return true;
    const QString question =
        existing.size() == 1 ? tr("%1 already exists.\nDo you want to replace it?").arg(existing[0])
                             : tr("%1 and %2 already exist.\nDo you want to replace them?")
                                   .arg(existing[0], existing[1]);
    return AskQuestion(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void MainWindow::saveFile() {
    saveUnderCurrentName();
}

// Save, or Save As for the unsaved text; false when nothing was saved.
bool MainWindow::saveUnderCurrentName() {
    if (currentFileName_ != kUnsavedText)
        return SaveDocument(currentFileName_);
    const QString name = chooseSaveName();
    return !name.isEmpty() && SaveDocument(name);
}

// Before the document is replaced or the window closes: a modified text is saved or discarded
// as the author says; false when the author cancels or the save does not happen.
bool MainWindow::maySaveChanges() {
    if (!documentModified())
        return true;
    switch (AskQuestion(this, tr("Save changes to %1?").arg(documentName()),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        QMessageBox::Save)) {
    case QMessageBox::Save:
        return saveUnderCurrentName();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::saveFileAs() {
    if (const QString name = chooseSaveName(); !name.isEmpty())
        SaveDocument(name);
}

void MainWindow::newFile() {
    if (!maySaveChanges())
        return;
    setCurrentFileName(kUnsavedText);
    rememberDiskState();
    unreadableComments_.clear();
    text_->setLines({});
    sectionList_->clear(); // the old script's sections are gone with it
    documentSettled();
    focusScriptIfInFront();
}

void MainWindow::openFile() {
    if (!maySaveChanges())
        return;
    if (const auto chosen = openChooser_->choose())
        OpenDocument(*chosen);
}

void MainWindow::openFilesDroppedOnEditor(const QStringList& paths) {
    if (maySaveChanges())
        OpenDocument(paths.constFirst());
}

void MainWindow::openFilesDroppedOnWindow(int, const QStringList& list) {
    if (maySaveChanges())
        OpenDocument(list.constFirst());
}

// Exit, the close box and Alt+F4 all come here; a save that fails keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunReportingErrors([&] { mayClose = maySaveChanges(); });
    if (mayClose) {
        recovery_->discard();
        rememberWindowPlace();
        event->accept();
    } else
        event->ignore();
}
