// Unsaved work kept for recovery: the window's recovery file, and the texts of runs that ended
// without a save, offered back at start-up.
#include "adapters/CoreText.h"
#include "app/MainWindow.h"
#include "document/FileNames.h"
#include "document/RecoveryStore.h"
#include "editor/ScriptEditor.h"
#include "errors/ErrorReportDialog.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

QString MainWindow::RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

void MainWindow::createRecovery() {
    recovery_ = new RecoveryStore(
        RecoveryFolder(),
        [this] {
            return RecoveryStore::Document{CorePath(currentFileName_), std::string(text_->bytes())};
        },
        {}, this);
    connect(recovery_, &RecoveryStore::writeFailed, this, &MainWindow::showRecoveryProblem);
    connect(text_, &QsciScintilla::textChanged, this, [this] {
        if (documentModified())
            recovery_->documentChanged();
    });
    connect(text_, &QsciScintilla::modificationChanged, this, &MainWindow::followModification);
    errorReport_->setBeforeTerminate([this] { keepUnsavedTextNow(); });
}

// The process is about to end at once: the text typed since the last write goes to the recovery
// file first, so the next start offers it.
void MainWindow::keepUnsavedTextNow() {
    if (!documentModified())
        return;
    recovery_->writeNow();
    recovery_->waitForWrites();
}

// Whether the document is the restored text of that file (which then needs no opening).
bool MainWindow::isRestored(const QString& path) const {
    return restoredUnsaved_ && currentFileName_ != kUnsavedText &&
           IsSameFilePath(path, currentFileName_);
}

bool MainWindow::documentModified() const {
    return text_->isModified() || restoredUnsaved_;
}

// The title's mark and the recovery file follow whether the document differs from its file;
// one that no longer does (saved, or undone back to the saved text) needs no recovering.
void MainWindow::followModification() {
    setWindowModified(documentModified());
    if (!documentModified())
        recovery_->discard();
}

// The document was saved, replaced or given up.
void MainWindow::documentSettled() {
    restoredUnsaved_ = false;
    followModification();
}

// Typing goes on; the author hears of the problem once, without a dialog in the way.
void MainWindow::showRecoveryProblem(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                tr("Unsaved changes cannot be kept for recovery: %1").arg(message),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("recoveryProblem"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

// The file a restored text belongs to. A text whose place is not known for sure (a name kept
// relative to a folder of its run, a folder that is gone) has none: Save asks where it goes.
QString MainWindow::RestoredFileName(const QString& recordedName) {
    if (recordedName == kUnsavedText || !QDir::isAbsolutePath(recordedName) ||
        !IsFolderPath(FolderOfPath(recordedName)))
        return kUnsavedText;
    return recordedName;
}

// Each text left by a run that ended without a save is offered in turn.
void MainWindow::offerRecoveredTexts() {
    for (RecoveryStore::Orphan& orphan : recovery_->claimOrphans())
        offerRecoveredText(orphan);
}

void MainWindow::offerRecoveredText(RecoveryStore::Orphan& orphan) {
    switch (askToRestore(orphan.record)) {
    case RestoreAnswer::Restore:
        if (maySaveChanges())
            restore(orphan);
        return;
    case RestoreAnswer::Discard:
        RecoveryStore::removeOrphan(orphan);
        return;
    case RestoreAnswer::Later: // the file stays for the next start
        return;
    }
}

MainWindow::RestoreAnswer MainWindow::askToRestore(const RecoveryRecord& record) {
    const QString when = QDateTime::fromString(QString::fromStdString(record.savedAt), Qt::ISODate)
                             .toLocalTime()
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString path = FromCorePath(record.fileName);
    const QString text =
        record.fileName == CorePath(kUnsavedText)
            ? tr("Restore the unsaved text from %1?").arg(when)
            : tr("Restore the unsaved text of %1 in %2 from %3?")
                  .arg(FromCorePath(FileNamePart(record.fileName)), FolderOfPath(path), when);
    QMessageBox question(QMessageBox::Question, QCoreApplication::applicationName(), text,
                         QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("restoreQuestion"));
    QPushButton* restoreButton = question.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    question.setDefaultButton(restoreButton);
    question.setEscapeButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() == restoreButton)
        return RestoreAnswer::Restore;
    return question.standardButton(question.clickedButton()) == QMessageBox::Discard
               ? RestoreAnswer::Discard
               : RestoreAnswer::Later;
}

// The recovered text becomes the document, modified under its file name: nothing is written to
// the mission file until the author saves. The window's own recovery file takes it over.
void MainWindow::restore(RecoveryStore::Orphan& orphan) {
    text_->setBytes(orphan.record.text);
    setCurrentFileName(RestoredFileName(FromCorePath(orphan.record.fileName)));
    diskState_.reset(); // not read from disk: its files are whatever they are now
    unreadableComments_.clear();
    restoredUnsaved_ = true;
    followModification();
    recovery_->writeNow();
    RecoveryStore::removeOrphan(orphan);
    refreshSections(); // the section list, as after Open
}
