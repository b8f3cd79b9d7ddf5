// Reading the script as a program in the window: going to the line a field names and back, the
// References list, the marks on a line's occurrences, and new numbers for a line or a section.
#include "navigation/OccurrenceMarks.h"
#include "navigation/ReferencesDock.h"
#include "navigation/ScriptNavigator.h"

#include "app/MainWindow.h"
#include "check/LiveCheck.h"
#include "check/ProblemsDock.h"
#include "editor/ScriptEditor.h"

#include <QStatusBar>

void MainWindow::createNavigation() {
    navigator_ = new ScriptNavigator(text_, liveCheck_, this);
    occurrences_ = new OccurrenceMarks(text_, liveCheck_);
    referencesDock_ = new ReferencesDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, referencesDock_);
    tabifyDockWidget(problemsDock_, referencesDock_);
    referencesDock_->hide();
    connect(navigator_, &ScriptNavigator::status, this, &MainWindow::showStatus);
    connect(navigator_, &ScriptNavigator::referencesFound, this, &MainWindow::showReferences);
    connect(referencesDock_, &ReferencesDock::jumpRequested, this, &MainWindow::goToReference);
}

void MainWindow::showReferences(const QString& title, const std::vector<ReferenceEntry>& entries) {
    referencesDock_->setReferences(title, entries);
    referencesDock_->show();
    referencesDock_->raise();
}

void MainWindow::goToReference(std::size_t line, std::size_t column) {
    showPage(Page::Script);
    navigator_->jumpTo(line, column);
    text_->setFocus();
}

void MainWindow::goToDefinition() {
    if (currentPage() == Page::Script)
        navigator_->goToDefinition();
}

void MainWindow::findReferences() {
    if (currentPage() == Page::Script)
        navigator_->findReferences();
}

void MainWindow::goBack() {
    showPage(Page::Script);
    navigator_->goBack();
}

void MainWindow::goForward() {
    showPage(Page::Script);
    navigator_->goForward();
}

void MainWindow::renameLineNumber() {
    if (currentPage() == Page::Script)
        navigator_->renameAtCaret();
}

void MainWindow::renumberSection() {
    showPage(Page::Script);
    navigator_->renumberSection();
}
