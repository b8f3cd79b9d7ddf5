// Reading the script as a program in the window: going to the line a field names and back, the
// References list, the marks on a line's occurrences, and new numbers for a line or a section.
#include "script/LineNumbering.h"

#include "app/MainWindow.h"
#include "check/LiveCheck.h"
#include "check/ProblemMarks.h"
#include "check/ProblemsDock.h"
#include "editor/ScriptEditor.h"
#include "fxt/GameTextPage.h"
#include "generators/CodeGeneratorPage.h"
#include "navigation/OccurrenceMarks.h"
#include "navigation/OutlineDock.h"
#include "navigation/ReferencesDock.h"
#include "navigation/ScriptHover.h"
#include "navigation/ScriptNavigator.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

void MainWindow::createNavigation() {
    navigator_ = new ScriptNavigator(text_, liveCheck_, this);
    occurrences_ = new OccurrenceMarks(text_, liveCheck_);
    problemMarks_->setHelp(
        [hover = ScriptHover(text_, liveCheck_, gameTexts_)](std::size_t line, std::size_t column) {
            return hover.textAt(line, column);
        });
    referencesDock_ = new ReferencesDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, referencesDock_);
    tabifyDockWidget(problemsDock_, referencesDock_);
    referencesDock_->hide();
    connect(navigator_, &ScriptNavigator::status, this, &MainWindow::showStatus);
    connect(navigator_, &ScriptNavigator::referencesFound, this, &MainWindow::showReferences);
    connect(navigator_, &ScriptNavigator::referencesChanged, referencesDock_,
            &ReferencesDock::setReferences);
    connect(referencesDock_, &ReferencesDock::jumpRequested, this, &MainWindow::goToReference);
    createOutline();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (static_cast<Page>(page) == Page::CodeGenerator)
            offerGeneratorNumbers();
    });
}

// The generator numbers its lines on from the section the caret is in, when it is in one.
void MainWindow::offerGeneratorNumbers() {
    const auto model = liveCheck_->currentModel();
    int line = 0, column = 0;
    text_->getCursorPosition(&line, &column);
    const ScriptSection* section = model->index.sectionOf(static_cast<std::size_t>(line));
    // With the caret outside every section, or in one whose number is not given, nothing is
    // offered and the page keeps the numbers it has.
    if (!section || !section->number.given())
        return;
    const FreeNumbers free = NextFreeNumbers(*section);
    generator_->offerStartNumbers(static_cast<int>(free.object), static_cast<int>(free.action));
}

// The outline reads each new model while it is shown, and the model it missed when it opens.
void MainWindow::createOutline() {
    outlineDock_ = new OutlineDock(this);
    addDockWidget(Qt::LeftDockWidgetArea, outlineDock_);
    outlineDock_->hide();
    const auto follow = [this] {
        if (!outlineDock_->isVisible())
            return;
        int line = 0, column = 0;
        text_->getCursorPosition(&line, &column);
        outlineDock_->followLine(static_cast<std::size_t>(line));
    };
    // The script is set before the caret's line is followed, so that the line is looked up in the
    // new outline and not in the one it replaces.
    const auto read = [this, follow] {
        if (outlineDock_->isVisible())
            outlineDock_->setScript(liveCheck_->model());
        follow();
    };
    connect(liveCheck_, &LiveCheck::modelChanged, outlineDock_, read);
    connect(text_, &QsciScintilla::cursorPositionChanged, outlineDock_, follow);
    // The dock can also be closed by its own button, so the menu's check follows the dock's
    // visibility and not only the menu command.
    connect(outlineDock_, &QDockWidget::visibilityChanged, this, [this, read](bool visible) {
        actions_.outline->setChecked(visible);
        if (visible)
            read();
    });
    connect(outlineDock_, &OutlineDock::jumpRequested, this,
            [this](std::size_t line) { goToReference(line, 0); });
}

// A checkable action has already flipped when it triggers, so its check is the wanted state.
// Showing the dock then makes the visibility handler read the current model.
void MainWindow::toggleOutline() {
    outlineDock_->setVisible(actions_.outline->isChecked());
    if (outlineDock_->isVisible())
        outlineDock_->filter()->setFocus();
}

void MainWindow::showReferences(const QString& title, const std::vector<ReferenceEntry>& entries) {
    referencesDock_->setReferences(title, entries);
    if (!referencesDock_->isVisible()) {
        referencesDock_->show();
        fitDockToRows(referencesDock_, referencesDock_->list());
    }
    referencesDock_->raise();
}

// A dock comes up a few rows of its list high, whatever its title, header and tabs take, so
// the script keeps most of the window. The dock's area is measured once laid out, then made up.
void MainWindow::fitDockToRows(QDockWidget* dock, QTreeView* list) {
    constexpr int kRows = 6;
    const int row = std::max(list->sizeHintForRow(0), list->fontMetrics().height() + 2);
    if (!isVisible()) { // nothing is laid out yet: a guess at what the title and header take
        resizeDocks({dock}, {(kRows + 3) * row}, Qt::Vertical);
        return;
    }
    layout()->activate();
    int asked = dock->height();
    for (int pass = 0; pass < 3; ++pass) {
        const int missing = kRows * row - list->viewport()->height();
        if (missing == 0)
            return;
        asked += missing;
        resizeDocks({dock}, {asked}, Qt::Vertical);
        layout()->activate();
    }
}

void MainWindow::goToReference(std::size_t line, std::size_t column) {
    showPage(Page::Script);
    navigator_->jumpTo(line, column);
    text_->setFocus();
}

// A text number's definition is its entry on the game text page.
void MainWindow::goToDefinition() {
    if (currentPage() != Page::Script)
        return;
    if (const std::optional<std::string> name = textNumberAtCaret())
        goToGameText(*name);
    else
        navigator_->goToDefinition();
}

// The keys go on to the list the author asked for. On the game text page, the lines that use
// the entry at its caret.
void MainWindow::findReferences() {
    if (currentPage() == Page::GameText) {
        if (const std::string name = gameTextPage_->currentName(); !name.empty())
            listTextUses(name);
        return;
    }
    if (currentPage() != Page::Script)
        return;
    if (const std::optional<std::string> name = textNumberAtCaret())
        listTextUses(*name);
    else if (navigator_->findReferences())
        referencesDock_->list()->setFocus();
}

void MainWindow::refreshShownReferences() {
    if (referencesDock_->isVisible())
        navigator_->refreshReferences();
}

void MainWindow::goBack() {
    showPage(Page::Script);
    navigator_->goBack();
}

void MainWindow::goForward() {
    showPage(Page::Script);
    navigator_->goForward();
}

// F2 on the game text page edits the text at its caret.
void MainWindow::renameLineNumber() {
    if (currentPage() == Page::GameText)
        return gameTextPage_->editCurrent();
    if (currentPage() != Page::Script)
        return;
    navigator_->renameAtCaret();
    refreshShownReferences();
}

void MainWindow::renumberSection() {
    showPage(Page::Script);
    navigator_->renumberSection();
    refreshShownReferences();
}
