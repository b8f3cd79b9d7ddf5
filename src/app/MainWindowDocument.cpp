// The document's handlers: open, save, new, drops, the title, the recovery file's problems and
// catching up with the disk. The document decides; the window shows.
#include "analysis/DebugPage.h"
#include "app/ErrorReportDialog.h"
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"
#include "errors/RunReportingErrors.h"
#include "widgets/FileChooser.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>

QString MainWindow::RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

void MainWindow::createDocument() {
    document_ = new ScriptDocument(*text_, *this, RecoveryFolder(), {}, this);
    connect(document_, &ScriptDocument::fileNameChanged, this, &MainWindow::showDocumentName);
    connect(document_, &ScriptDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(document_, &ScriptDocument::saved, this,
            [this] { showStatus(tr("saved %1").arg(document_->displayName())); });
    connect(document_->recovery(), &RecoveryStore::writeFailed, this,
            &MainWindow::showRecoveryProblem);
    connect(text_, &QsciScintilla::textChanged, document_, &ScriptDocument::textChanged);
    connect(text_, &QsciScintilla::modificationChanged, document_,
            &ScriptDocument::modificationChanged);
    errorReport_->setBeforeTerminate([this] { document_->keepUnsavedTextNow(); });
}

void MainWindow::showDocumentName() {
    const bool unsaved = document_->isUnsaved();
    setWindowTitle(unsaved ? QStringLiteral("Tessary[*]")
                           : QStringLiteral("Tessary: ") + document_->displayName() +
                                 QStringLiteral("[*]"));
    setWindowFilePath(unsaved ? QString() : document_->fileName());
    pages_->setTabToolTip(0, unsaved ? tr("the unsaved text") : document_->fileName());
}

void MainWindow::OpenDocument(const QString& path) {
    const auto focus = qScopeGuard([this] { focusScriptIfInFront(); });
    const auto lineBreak = qScopeGuard([this] { showLineBreak(); });
    document_->open(path);
    refreshSectionList(SectionNotFound::InStatusBar);
}

bool MainWindow::SaveDocument(const QString& path) {
    return document_->save(path);
}

void MainWindow::saveFile() {
    document_->saveUnderCurrentName();
}

void MainWindow::saveFileAs() {
    document_->saveAs();
}

void MainWindow::newFile() {
    if (!document_->maySaveChanges())
        return;
    document_->startNew();
    sectionList_->clear(); // the old script's sections are gone with it
    debugPage_->sectionsChanged();
    focusScriptIfInFront();
}

// A file named on the command line that is not there yet: an empty document under its name,
// which Save creates, as code editors do.
void MainWindow::startNewFile(const QString& path) {
    document_->startNewFile(path);
    showStatus(tr("%1 is a new file: Save creates it").arg(document_->displayName()));
}

void MainWindow::openFile() {
    if (!document_->maySaveChanges())
        return;
    if (const auto chosen = openChooser_->choose({}, scriptFolder()))
        OpenDocument(*chosen);
}

void MainWindow::openFilesDroppedOnEditor(const QStringList& paths) {
    if (document_->maySaveChanges())
        OpenDocument(paths.constFirst());
}

void MainWindow::openFilesDroppedOnWindow(int, const QStringList& list) {
    if (document_->maySaveChanges())
        OpenDocument(list.constFirst());
}

// Exit, the close box and Alt+F4 all come here; a save that fails keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunReportingErrors([&] { mayClose = document_->maySaveChanges() && maySaveGameText(); });
    if (mayClose) {
        document_->close();
        rememberWindowPlace();
        event->accept();
    } else
        event->ignore();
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

// A window that comes to the front catches up with its files, if someone else changed them.
void MainWindow::catchUpWithDisk() {
    if (document_->wantsReloadFromDisk())
        RunReportingErrors([this] { reloadDocument(); });
}

// The file read again, the caret kept on its line.
void MainWindow::reloadDocument() {
    int line = 0, column = 0;
    text_->getCursorPosition(&line, &column);
    OpenDocument(document_->fileName());
    text_->setCursorPosition(std::min(line, text_->lines() - 1), 0);
    showStatus(tr("reloaded %1: it changed on disk").arg(document_->displayName()));
}

// The folder of the open script, where the author's dialogs start; empty for an unsaved text.
QString MainWindow::scriptFolder() const {
    return document_->isUnsaved() ? QString() : QFileInfo(document_->fileName()).absolutePath();
}
