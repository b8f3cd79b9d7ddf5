// Unsaved work kept for recovery: the window's recovery file, and the texts of runs that ended
// without a save, offered back at start-up.
#include "adapters/CoreText.h"
#include "app/Tini_wnd.h"
#include "document/FileNames.h"
#include "document/RecoveryStore.h"
#include "editor/ScriptEditor.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

QString Tini_wnd::RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

void Tini_wnd::createRecovery() {
    recovery_ = new RecoveryStore(
        RecoveryFolder(),
        [this] {
            return RecoveryStore::Document{CorePath(currentFileName_), std::string(text_->bytes())};
        },
        {}, this);
    connect(recovery_, &RecoveryStore::writeFailed, this, &Tini_wnd::showRecoveryProblem);
    connect(text_, &QsciScintilla::textChanged, this, [this] {
        if (documentModified())
            recovery_->documentChanged();
    });
    connect(text_, &QsciScintilla::modificationChanged, this, &Tini_wnd::followModification);
}

// Whether the document is the restored text of that file (which then needs no opening).
bool Tini_wnd::isRestored(const QString& path) const {
    return restoredUnsaved_ && currentFileName_ != kUnsavedText &&
           IsSameFilePath(path, currentFileName_);
}

bool Tini_wnd::documentModified() const {
    return text_->isModified() || restoredUnsaved_;
}

// The title's mark and the recovery file follow whether the document differs from its file;
// one that no longer does (saved, or undone back to the saved text) needs no recovering.
void Tini_wnd::followModification() {
    setWindowModified(documentModified());
    if (!documentModified())
        recovery_->discard();
}

// The document was saved, replaced or given up.
void Tini_wnd::documentSettled() {
    restoredUnsaved_ = false;
    followModification();
}

// Typing goes on; the author hears of the problem once, without a dialog in the way.
void Tini_wnd::showRecoveryProblem(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                tr("Unsaved changes cannot be kept for recovery: %1").arg(message),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("recoveryProblem"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

// Each text left by a run that ended without a save is offered in turn.
void Tini_wnd::offerRecoveredTexts() {
    for (RecoveryStore::Orphan& orphan : recovery_->claimOrphans())
        offerRecoveredText(orphan);
}

void Tini_wnd::offerRecoveredText(RecoveryStore::Orphan& orphan) {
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

Tini_wnd::RestoreAnswer Tini_wnd::askToRestore(const RecoveryRecord& record) {
    const QString name = record.fileName == CorePath(kUnsavedText)
                             ? tr("the unsaved text")
                             : FromCorePath(FileNamePart(record.fileName));
    const QString when = QDateTime::fromString(QString::fromStdString(record.savedAt), Qt::ISODate)
                             .toLocalTime()
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QMessageBox question(QMessageBox::Question, QCoreApplication::applicationName(),
                         tr("Restore the unsaved text of %1 from %2?").arg(name, when),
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
void Tini_wnd::restore(RecoveryStore::Orphan& orphan) {
    text_->setBytes(orphan.record.text);
    setCurrentFileName(FromCorePath(orphan.record.fileName)); // a path, or "unsaved text"
    unreadableComments_.clear();
    restoredUnsaved_ = true;
    followModification();
    recovery_->writeNow();
    RecoveryStore::removeOrphan(orphan);
    btn_freshlistClick(); // the section list, as after Open
}
