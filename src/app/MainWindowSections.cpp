// The toolbar's section list and the go-to step.
#include "adapters/CoreText.h"
#include "analysis/DebugPage.h"
#include "analysis/SectionIndex.h"
#include "analysis/SectionSummary.h"
#include "app/MainWindow.h"
#include "document/LineFile.h"
#include "editor/ScriptEditor.h"
#include "editor/SearchReplace.h"

#include <QComboBox>
#include <QTabWidget>

#include <algorithm>

void MainWindow::refreshSections() {
    refreshSectionList(SectionNotFound::InMessageBox);
}

namespace {
// What each item of the section list keeps beside its caption.
constexpr int kLabelRole = Qt::UserRole;
constexpr int kHeaderRole = Qt::UserRole + 1;
} // namespace

// The list shows "[n] title": titles alone cannot tell apart the sections that share one.
void MainWindow::refreshSectionList(SectionNotFound report) {
    sectionList_->clear();
    for (const SectionEntry& entry :
         SectionEntries(EditorLineViews(text_->bytes()), debugPage_->sectionHeaders())) {
        sectionList_->addItem(Latin1(entry.caption));
        sectionList_->setItemData(sectionList_->count() - 1, Latin1(entry.label), kLabelRole);
        sectionList_->setItemData(sectionList_->count() - 1, Latin1(entry.header), kHeaderRole);
    }
    if (sectionList_->count() > 0)
        sectionList_->setCurrentIndex(0);
    goToChosenSection(report);
    debugPage_->sectionsChanged(); // no map of the script before stays
    focusScriptIfInFront();
}

SectionEntry MainWindow::chosenSection() const {
    return {CoreBytes(sectionList_->currentData(kHeaderRole).toString()),
            CoreBytes(sectionList_->currentData(kLabelRole).toString()),
            CoreBytes(sectionList_->currentText())};
}

void MainWindow::goToChosenSectionFromList() {
    goToChosenSection();
    focusScriptIfInFront();
}

// The go-to step: the caret to the start of the chosen label's line, selecting nothing. The
// anchor line it returns is that line when the label is found, otherwise the line the caret
// was already on.
std::size_t MainWindow::goToChosenSection(SectionNotFound report) {
    const SectionEntry section = chosenSection();
    if (const auto anchor =
            SectionAnchor(EditorLineViews(text_->bytes()), section.header, section.label))
        text_->goToLineStart(anchor->line);
    else if (report == SectionNotFound::InMessageBox)
        showMessage(tr("cannot find section, try refresh button."));
    else
        showStatus(tr("no known section header in %1").arg(document_->displayName()));
    return static_cast<std::size_t>(text_->caretLine());
}

// The section information: the go-to step, then the size of the section below the anchor.
void MainWindow::showSectionInfo() {
    const std::size_t anchor = goToChosenSection();
    const SectionSummary summary = SummariseSection(EditorLineViews(text_->bytes()), anchor);
    QStringList lines;
    for (const std::string& line : SummaryLines(chosenSection().label, summary))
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
