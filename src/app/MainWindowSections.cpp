// The toolbar's section list and the go-to step.
#include "script/SectionList.h"

#include "adapters/CoreText.h"
#include "analysis/DebugPage.h"
#include "analysis/SectionSummary.h"
#include "app/MainWindow.h"
#include "check/LiveCheck.h"
#include "editor/ScriptEditor.h"
#include "text/LineFile.h"
#include "text/SearchReplace.h"

#include <QComboBox>
#include <QTabWidget>

#include <algorithm>

void MainWindow::refreshSections() {
    refreshSectionList(SectionNotFound::InMessageBox);
}

// The list shows each section by its name, "[n] title", as every list of sections does.
void MainWindow::refreshSectionList(SectionNotFound report) {
    sectionList_->clear();
    const std::shared_ptr<const ScriptModel> model = liveCheck_->currentModel();
    for (const ListedSection& listed : ListSections(model->index, model->lines))
        sectionList_->addItem(Latin1(listed.name));
    if (sectionList_->count() > 0)
        sectionList_->setCurrentIndex(0);
    goToChosenSection(report);
    debugPage_->sectionsChanged(); // no map of the script before stays
    focusScriptIfInFront();
}

// The section the list shows as chosen, found in the model by its place and name.
const ScriptSection* MainWindow::chosenSection(const ScriptModel& model) const {
    const std::vector<ListedSection> sections = ListSections(model.index, model.lines);
    const ListedSection* listed = FindListedSection(
        sections, static_cast<std::size_t>(std::max(sectionList_->currentIndex(), 0)),
        CoreBytes(sectionList_->currentText()));
    return listed ? listed->section : nullptr;
}

void MainWindow::goToChosenSectionFromList() {
    goToChosenSection();
    focusScriptIfInFront();
}

// The go-to step: the caret to the start of the chosen section's title line, selecting nothing.
const ScriptSection* MainWindow::goToChosenSection(const ScriptModel& model,
                                                   SectionNotFound report) {
    const ScriptSection* section = sectionList_->count() > 0 ? chosenSection(model) : nullptr;
    if (section)
        text_->goToLineStart(TitleOrHeaderLine(*section));
    else if (report == SectionNotFound::InMessageBox)
        showMessage(tr("cannot find section, try refresh button."));
    else
        showStatus(tr("no section header in %1").arg(document_->displayName()));
    return section;
}

void MainWindow::goToChosenSection(SectionNotFound report) {
    goToChosenSection(*liveCheck_->currentModel(), report);
}

// The section the section commands work on: the chosen one, after the go-to step; when that
// cannot be found, once the author is told, the one that holds the caret.
const ScriptSection* MainWindow::goToSectionForCommand(const ScriptModel& model) {
    if (const ScriptSection* chosen = goToChosenSection(model, SectionNotFound::InMessageBox))
        return chosen;
    return model.index.sectionOf(static_cast<std::size_t>(text_->caretLine()));
}

// The section information: the go-to step, then the size of the section.
void MainWindow::showSectionInfo() {
    const std::shared_ptr<const ScriptModel> model = liveCheck_->currentModel();
    const ScriptSection* section = goToSectionForCommand(*model);
    const SectionSummary summary =
        section ? SummariseSection(*section, model->lines) : SectionSummary{};
    QStringList lines;
    for (const std::string& line : SummaryLines(CoreBytes(sectionList_->currentText()), summary))
        lines << Latin1(line);
    showMessage(lines.join(QLatin1Char('\n')));
    focusScriptIfInFront();
}

// The script page, the caret at the start of a line of the script (the last line for a line
// the text no longer has), nothing selected.
void MainWindow::showScriptLine(std::size_t line) {
    showPage(Page::Script);
    const int lastLine = std::max(text_->lines() - 1, 0);
    text_->goToLineStart(std::min(line, static_cast<std::size_t>(lastLine)));
    focusScriptIfInFront();
}

// A double click on a broken reference: the script page, and the caret at the start of the
// first line where the listed text stands (at the start of the text when it stands nowhere).
void MainWindow::goToReportedLine(const QByteArray& lineText) {
    showPage(Page::Script);
    text_->setCursorPosition(0, 0);
    if (lineText.isEmpty())
        return;
    const std::string text = lineText.toStdString();
    if (const auto match = FindFirstNoCase(EditorLineViews(text_->bytes()), text))
        text_->goToLineStart(match->line);
    focusScriptIfInFront();
}
