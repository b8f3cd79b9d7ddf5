// The game text beside the script: its files and page, what the text number at the caret says,
// going to its entry and listing the lines that use one.
#include "script/LineFields.h"

#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "app/MainWindow.h"
#include "check/LiveCheck.h"
#include "check/ProblemsDock.h"
#include "editor/ScriptEditor.h"
#include "errors/RunReportingErrors.h"
#include "fxt/FixerPage.h"
#include "fxt/GameTextEdits.h"
#include "fxt/GameTextPage.h"
#include "fxt/GameTexts.h"
#include "fxt/TextNumbers.h"
#include "navigation/ReferencesDock.h"
#include "navigation/ScriptNavigator.h"
#include "platform/Paths.h"
#include "text/LineFile.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QMessageBox>
#include <QTreeWidget>

// Runs from createPages once text_ and fixer_ exist, as it connects to both. gameTexts_ comes
// first because the page is built on it.
void MainWindow::createGameText() {
    gameTexts_ = new GameTexts(this);
    // Asks fixer_ for the words on each call, so no copy is kept here that could fall behind.
    gameTexts_->setCommandWordSource([this] { return fixer_->commandWords(); });
    connect(fixer_, &FixerPage::gameTextLoaded, gameTexts_, &GameTexts::useLoadedFile);
    connect(gameTexts_, &GameTexts::unreadable, this, &MainWindow::showStatus);
    const GameTextPage::Links links = {
        [this] { return highestTextNumberOfSection(); },
        [this](const QString& fileName) {
            return askToOverwriteChangeOnDisk(QDir::toNativeSeparators(fileName));
        },
    };
    gameTextPage_ = Named(new GameTextPage(gameTexts_, links), "gameTextPage");
    connect(gameTextPage_, &GameTextPage::status, this, &MainWindow::showStatus);
    connect(gameTextPage_, &GameTextPage::usesRequested, this, &MainWindow::listTextUses);
    connect(text_, &QsciScintilla::cursorPositionChanged, this, &MainWindow::showTypedTextNumber);
    // Asks textNumberChoices about the line and column; its empty result stands for a place that
    // is no text number field.
    text_->setFieldChoices([this](std::string_view line, std::size_t column) {
        return textNumberChoices(line, column);
    });
}

// A text number that the game text lacks gets its entry on the page.
std::vector<ProblemFix> MainWindow::gameTextFixes(const Diagnostic& problem) {
    // Other rules get no fix from here, and without a game text there is nothing to add an entry
    // to.
    if (problem.rule != "missing-text" || gameTexts_->set().empty())
        return {};
    const auto model = liveCheck_->currentModel();
    if (problem.line >= model->lines.size())
        return {};
    const std::string_view line = model->lines[problem.line];
    // A copy, because the fix runs later, when the model that line points into may be gone.
    // Columns 4 to 8 give the four characters from 4 to 7.
    const std::string name(
        line.substr(problem.beginColumn, problem.endColumn - problem.beginColumn));
    return {{tr("Add entry %1 to the game text").arg(Latin1(name)), [this, name] {
                 RunReportingErrors([&] { addGameTextEntry(name); });
             }}};
}

// In a text number field, Ctrl+Space lists the shown file's entries that the digits or the word
// typed match, each with its text; choosing one writes its number.
std::optional<CompletionChoices> MainWindow::textNumberChoices(std::string_view line,
                                                               std::size_t column) const {
    if (gameTexts_->set().empty() || !TypingTextNumber(line, column, gameTexts_->commandWords()))
        return std::nullopt;
    // The list is worked out on each call from what is typed so far and from the file shown at
    // that moment.
    return CompletionChoices([this](std::string_view typed) {
        const GameTextSet& set = gameTexts_->set();
        const GameTextEntries& entries = set.entries(set.shownIndex());
        std::vector<CompletionChoice> choices;
        for (const std::size_t k : entries.matching(typed)) {
            // Taken without a check, which relies on matching() giving only entries that can be
            // split into name and text.
            const EntryParts parts = *EntryPartsOf(entries.file().entries[k]);
            // The first string is what the list shows, the name and up to 70 characters of its
            // text; the second is what gets written into the script.
            choices.push_back({std::string(parts.name) + "  " + OneLineText(parts.text, 70),
                               std::string(parts.name)});
        }
        return choices;
    });
}

// Looks through the section that holds the caret, or through the whole script when the caret is in
// none.
std::int64_t MainWindow::highestTextNumberOfSection() const {
    const auto model = liveCheck_->currentModel();
    int line = 0, column = 0;
    text_->getCursorPosition(&line, &column);
    const ScriptSection* section = model->index.sectionOf(static_cast<std::size_t>(line));
    if (!section)
        return HighestTextNumber(model->lines, gameTexts_->commandWords());
    const auto first = model->lines.begin() + static_cast<std::ptrdiff_t>(section->begin);
    const auto last = model->lines.begin() +
                      static_cast<std::ptrdiff_t>(std::min(section->end, model->lines.size()));
    return HighestTextNumber({first, last}, gameTexts_->commandWords());
}

// Reads the line from the editor itself, not from the checked model, so it sees the text as it
// stands.
std::optional<std::string> MainWindow::textNumberAtCaret() const {
    int line = 0, column = 0;
    text_->getCursorPosition(&line, &column);
    std::string lineText = CoreBytes(text_->text(line));
    // The editor returns the line with its line break, which must not count as part of the last
    // field; "\r\n" takes two rounds.
    while (!lineText.empty() && (lineText.back() == '\n' || lineText.back() == '\r'))
        lineText.pop_back();
    const std::optional<Field> field =
        TextNumberFieldAt(lineText, static_cast<std::size_t>(column), gameTexts_->commandWords());
    if (!field)
        return std::nullopt;
    return std::string(field->text);
}

// While the caret stands in a text number, the status bar says what the entry says.
void MainWindow::showTypedTextNumber() {
    if (gameTexts_->set().empty())
        return;
    // A field that holds a word and not a number leaves the status bar as it was.
    if (const std::optional<std::string> name = textNumberAtCaret();
        name && ParseWholeNumber(*name)) {
        const std::string said = gameTexts_->set().describe(*name);
        // Only the first line fits the status bar. Without a line break find gives npos, and
        // substr then keeps the whole text.
        showStatus(Latin1(std::string_view(said).substr(0, said.find('\n'))));
    }
}

void MainWindow::goToGameText(const std::string& name) {
    if (gameTexts_->set().empty()) {
        showStatus(tr("No game text: choose the game's folder (File > Game folder...) or load a "
                      "text file on Find && fix"));
        return;
    }
    showPage(Page::GameText);
    // The page is already in front here, so a missing number leaves the author where the entry can
    // be added.
    if (!gameTextPage_->showEntry(name))
        showStatus(tr("%1 has no entry %2: \"add entry\" makes one")
                       .arg(Latin1(FileNamePart(
                                gameTexts_->set().volume(gameTexts_->set().shownIndex()).path)),
                            Latin1(name)));
}

// Finds the uses in the current model and lists each with its line, the column where its field
// begins and the trimmed line. A number used nowhere gives an empty list titled with 0 lines.
void MainWindow::listTextUses(const std::string& name) {
    const auto model = liveCheck_->currentModel();
    std::vector<ReferenceEntry> entries;
    for (const TextNumberUse& use : TextNumberUses(model->lines, name, gameTexts_->commandWords()))
        entries.push_back({use.line, use.field.begin, Latin1(model->lines[use.line]).trimmed(),
                           tr("text %1").arg(Latin1(name))});
    const QString title = entries.size() == 1
                              ? tr("1 line uses text %1").arg(Latin1(name))
                              : tr("%1 lines use text %2").arg(entries.size()).arg(Latin1(name));
    showReferences(title, entries);
    showStatus(title);
    // Moves the focus into the list, so the arrow keys work there at once.
    referencesDock_->list()->setFocus();
}

void MainWindow::addGameTextEntry(const std::string& name) {
    showPage(Page::GameText);
    gameTextPage_->addEntryNamed(name);
}

// Closing with changed game text asks, as the script's changes do.
bool MainWindow::maySaveGameText() {
    // Called by closeEvent after the script's own question; false keeps the window open.
    if (!gameTexts_->isModified())
        return true;
    const QMessageBox::StandardButton answer = AskQuestion(
        this, tr("Save the changes to the game text?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    // Discard ends the test before save() is reached. For Save the result of saving decides, so a
    // failed save also stops the closing.
    return answer == QMessageBox::Discard || gameTextPage_->save();
}
