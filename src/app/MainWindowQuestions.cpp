// The document's questions, asked with message boxes and the save dialog.
#include "adapters/CoreText.h"
#include "app/MainWindow.h"
#include "platform/Paths.h"
#include "widgets/FileChooser.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>

// Turns choices that could lose the author's text into questions over the window and hands back
// plain answers; acting on an answer is left to the caller. Simple questions go through the shared
// message helpers and come back as a bool or an enum value, while the restore question builds its
// own box because it needs a button of its own. In the save question, any reply but Save or
// Discard counts as Cancel.
DocumentQuestions::SaveAnswer MainWindow::askToSaveChanges(const QString& documentName) {
    switch (AskQuestion(this, tr("Save changes to %1?").arg(documentName),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

std::optional<QString> MainWindow::askForSaveName() {
    return saveChooser_->choose({}, scriptFolder());
}

// The list must hold one or two names: any size but one takes the plural text, which reads both
// the first and the second entry. No is the default button, so a stray Enter replaces nothing.
bool MainWindow::askToReplaceFiles(const QStringList& fileNames) {
    const QString question =
        fileNames.size() == 1
            ? tr("%1 already exists.\nDo you want to replace it?").arg(fileNames[0])
            : tr("%1 and %2 already exist.\nDo you want to replace them?")
                  .arg(fileNames[0], fileNames[1]);
    return AskQuestion(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// Only an explicit Save gives true; Cancel is the default button.
bool MainWindow::askToReplaceUnreadableComments(const QString& documentName) {
    const QString question = tr("The comments file could not be read when %1 was opened; "
                                "replacing it loses its comments.")
                                 .arg(documentName);
    return AskQuestion(this, question, QMessageBox::Save | QMessageBox::Cancel,
                       QMessageBox::Cancel) == QMessageBox::Save;
}

bool MainWindow::askToOverwriteChangeOnDisk(const QString& documentName) {
    return AskToProceed(
        this,
        tr("%1 changed on disk since it was opened. Overwrite it, or cancel?").arg(documentName),
        tr("&Overwrite"));
}

bool MainWindow::askToReloadChangeOnDisk(const QString& documentName) {
    return AskToProceed(
        this, tr("%1 changed on disk. Reload it and lose your changes?").arg(documentName),
        tr("&Reload"));
}

// Both names go into one arg call, which fills the places in a single pass, so a "%2" inside a
// file name is left as it stands.
bool MainWindow::askToRestoreInterruptedSave(const QString& fileName, const QString& copyPath) {
    return AskToProceed(this,
                        tr("A save of %1 was interrupted; the previous text is in %2; restore it?")
                            .arg(fileName, copyPath),
                        tr("&Restore"));
}

DocumentQuestions::RestoreAnswer MainWindow::askToRestore(const RecoveryRecord& record) {
    // A time recorded in UTC is shown on the author's clock: 2024-05-01T12:00:00Z reads 2024-05-01
    // 14:00 where local time is two hours ahead.
    const QString when = QDateTime::fromString(QString::fromStdString(record.savedAt), Qt::ISODate)
                             .toLocalTime()
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString path = FromCorePath(record.fileName);
    const QString text =
        path == ScriptDocument::kUnsavedText
            ? tr("Restore the unsaved text from %1?").arg(when)
            : tr("Restore the unsaved text of %1 in %2 from %3?")
                  .arg(FromCorePath(FileNamePart(record.fileName)), FolderOfPath(path), when);
    QMessageBox question(QMessageBox::Question, QCoreApplication::applicationName(), text,
                         QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("restoreQuestion"));
    QPushButton* restoreButton = question.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    question.setDefaultButton(restoreButton);
    // Escape or closing the box counts as Cancel, which ends as Later below, so dismissing the
    // question never discards the text.
    question.setEscapeButton(QMessageBox::Cancel);
    question.exec();
    // The added button has a role but no standard button value, so it is recognised by its
    // pointer.
    if (question.clickedButton() == restoreButton)
        return RestoreAnswer::Restore;
    return question.standardButton(question.clickedButton()) == QMessageBox::Discard
               ? RestoreAnswer::Discard
               : RestoreAnswer::Later;
}
