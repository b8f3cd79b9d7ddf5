// The script checker in the window: its marks in the editor, the Problems list, the count in the
// status bar, and going from problem to problem.
#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "analysis/DebugPage.h"
#include "app/MainWindow.h"
#include "check/LiveCheck.h"
#include "check/ProblemMarks.h"
#include "check/ProblemsDock.h"
#include "check/TextReferenceWarnings.h"
#include "city/CityCache.h"
#include "document/ScriptDocument.h"
#include "editor/ScriptEditor.h"
#include "fxt/FixerPage.h"
#include "settings/Settings.h"
#include "text/LineFile.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

void MainWindow::createProblems() {
    liveCheck_ = new LiveCheck(text_, [this] { return document_->snapshot(); });
    problemMarks_ = new ProblemMarks(text_);
    problemsDock_ = new ProblemsDock(this);
    problemsDock_->setFixes([this](const Diagnostic& problem) { return gameTextFixes(problem); });
    addDockWidget(Qt::BottomDockWidgetArea, problemsDock_);
    problemStatus_ = Named(new QLabel, "problemStatus");
    problemStatus_->setToolTip(tr("The script's problems: F8 goes to the next"));
    statusBar()->addPermanentWidget(problemStatus_);

    connect(liveCheck_, &LiveCheck::checked, this, &MainWindow::showProblems);
    connect(liveCheck_, &LiveCheck::modelChanged, debugPage_, &DebugPage::modelRead);
    useGameCities();
    connect(fixer_, &FixerPage::referencesListed, this, &MainWindow::takeTextWarnings);
    connect(text_, &ScriptEditor::textReplaced, this, [this] {
        textWarnings_.clear();
        showProblems();
    });
    connect(problemsDock_, &ProblemsDock::jumpRequested, this, &MainWindow::goToProblem);
    connect(problemsDock_, &ProblemsDock::closedByAuthor, this,
            [] { Settings::shared().setProblemsShown(false); });

    // The menu's checks, the live check and the dock follow the settings, which the menu changes.
    const Settings& settings = Settings::shared();
    connect(&settings, &Settings::liveCheckingChanged, this, &MainWindow::followLiveChecking);
    connect(&settings, &Settings::problemsShownChanged, this, &MainWindow::followProblemsShown);
    followLiveChecking(settings.liveChecking());
    followProblemsShown(settings.problemsShown());
}

// The checker's off-street rule reads the city each section names in the game folder. The cache
// lives as long as the reading that asks it, which may outlast the window on its worker thread.
void MainWindow::useGameCities() {
    auto cities = std::make_shared<CityCache>();
    cities->setFolder(Settings::shared().gameFolder());
    liveCheck_->setCities([cities](std::string_view title) { return cities->cityFor(title); });
    connect(&Settings::shared(), &Settings::gameFolderChanged, this, [this, cities] {
        cities->setFolder(Settings::shared().gameFolder());
        liveCheck_->readAllAgain();
    });
}

void MainWindow::followLiveChecking(bool live) {
    actions_.liveCheck->setChecked(live);
    liveCheck_->setEnabled(live);
}

void MainWindow::followProblemsShown(bool shown) {
    actions_.problems->setChecked(shown);
    showProblemsDock(shown);
}

// Shown, it comes to the front of the docks it shares its place with.
void MainWindow::showProblemsDock(bool shown) {
    const bool wasShown = problemsDock_->isVisible();
    problemsDock_->setVisible(shown);
    if (!shown)
        return;
    problemsDock_->raise();
    if (!wasShown)
        fitDockToRows(problemsDock_, problemsDock_->list());
}

void MainWindow::takeTextWarnings() {
    const Lines lines = text_->scriptLines();
    textWarnings_ = TextReferenceWarnings({lines.begin(), lines.end()}, fixer_->brokenReferences());
    showProblems();
}

// A text that is no script at all can have a problem on every line: the first few thousand are
// marked and listed, which keeps the window responsive; the count and F8 take them all. A text
// without a section header is said to be none in the status bar alone, once the author has
// opened or typed it: the untouched welcome text and a new empty document stay quiet.
void MainWindow::showProblems() {
    constexpr std::size_t kMostShown = 5000;
    problems_ = MergedInLineOrder(liveCheck_->diagnostics(), textWarnings_);
    const bool noScript = std::erase_if(problems_, [](const Diagnostic& problem) {
                              return problem.rule == "no-section";
                          }) > 0;
    const std::vector<Diagnostic> shown(problems_.begin(),
                                        problems_.begin() + std::min(problems_.size(), kMostShown));
    problemMarks_->show(shown);
    problemsDock_->setProblems(shown, problems_.size());
    if (noScript) {
        problemStatus_->setText(tr("no section header found: not a mission script?"));
        problemStatus_->setVisible(!document_->isUnsaved() || document_->isModified());
        return;
    }
    const auto count = [this](Severity severity) {
        return std::count_if(problems_.begin(), problems_.end(), [severity](const auto& problem) {
            return problem.severity == severity;
        });
    };
    const auto errors = count(Severity::Error);
    const auto warnings = count(Severity::Warning);
    const auto notes = count(Severity::Note);
    problemStatus_->setText((errors == 1 ? tr("1 error") : tr("%1 errors").arg(errors)) +
                            QStringLiteral(", ") +
                            (warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(warnings)) +
                            (notes == 0   ? QString()
                             : notes == 1 ? tr(", 1 note")
                                          : tr(", %1 notes").arg(notes)));
    problemStatus_->setVisible(!problems_.empty());
}

void MainWindow::toggleLiveCheck() {
    Settings::shared().setLiveChecking(actions_.liveCheck->isChecked());
}

void MainWindow::toggleProblems() {
    Settings::shared().setProblemsShown(actions_.problems->isChecked());
}

void MainWindow::goToProblem(std::size_t line, std::size_t column) {
    showPage(Page::Script);
    text_->goToPlace(line, column);
    text_->setFocus();
}

// From the caret, wrapping round at either end.
void MainWindow::goToNeighbourProblem(bool next) {
    if (problems_.empty()) {
        showStatus(tr("No problems"));
        return;
    }
    int line = 0, column = 0;
    text_->getCursorPosition(&line, &column);
    Diagnostic caret;
    caret.line = static_cast<std::size_t>(line);
    caret.beginColumn = static_cast<std::size_t>(column);
    const Diagnostic* target = nullptr;
    if (next) {
        const auto after = std::upper_bound(problems_.begin(), problems_.end(), caret, ComesBefore);
        target = after == problems_.end() ? &problems_.front() : &*after;
    } else {
        const auto before =
            std::lower_bound(problems_.begin(), problems_.end(), caret, ComesBefore);
        target = before == problems_.begin() ? &problems_.back() : &*std::prev(before);
    }
    goToProblem(target->line, target->beginColumn);
    showStatus(Latin1(target->message));
}

void MainWindow::goToNextProblem() {
    goToNeighbourProblem(true);
}

void MainWindow::goToPreviousProblem() {
    goToNeighbourProblem(false);
}
