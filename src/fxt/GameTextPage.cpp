/*
 * Shows the loaded game texts in a filtered table and lets the user edit, add, delete and save
 * entries. Each entry change is worked out on copies of the files and pushed as one command on the
 * undo stack, whose redo writes the new entries into the shared GameTexts. The changed signal of
 * GameTexts then rebuilds the language list, the table and the source line and puts the caret
 * back. Making a new file and saving go to GameTexts directly, without a command.
 */
#include "fxt/GameTextPage.h"

#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "errors/RunReportingErrors.h"
#include "fxt/GameTextEdits.h"
#include "fxt/GameTextTable.h"
#include "fxt/GameTexts.h"
#include "settings/Settings.h"
#include "widgets/FileChooser.h"
#include "widgets/FlatButton.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A change to some of the files' entries, kept as their entries before and after.
class EntriesChange : public QUndoCommand {
public:
    // One file's complete entry lists on both sides of the change, with its position in the set.
    // That position must still mean the same file when the command is undone or redone.
    struct Volume {
        std::size_t index = 0;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    EntriesChange(GameTexts* texts, std::vector<Volume> volumes, const QString& text)
        : QUndoCommand(text), texts_(texts), volumes_(std::move(volumes)) {}

    // QUndoStack::push calls redo at once, so creating and pushing a command is what applies the
    // change; nothing is edited before that.
    void redo() override { put(&Volume::after); }
    void undo() override { put(&Volume::before); }

private:
    // The member pointer picks the side to restore. Whole lists are replaced, so undo brings back
    // order and duplicates exactly without having to look up any name.
    void put(std::vector<std::string> Volume::*side) {
        for (const Volume& volume : volumes_) {
            texts_->edit(volume.index).file.entries = volume.*side;
            texts_->edited(volume.index);
        }
    }

    GameTexts* texts_;
    std::vector<Volume> volumes_;
};

// Every file's entries as they are, to be changed by `change` into a command.
template <typename Change>
std::vector<EntriesChange::Volume> ChangedVolumes(const GameTexts& texts, const Change& change) {
    // The callback gets a copy of each file and returns whether it altered it. Files for which it
    // returns false are left out, so undo does not touch them, and the set itself stays as it was
    // until the command runs.
    std::vector<EntriesChange::Volume> volumes;
    for (std::size_t k = 0; k < texts.set().size(); ++k) {
        GameTextFile file = texts.set().volume(k).file;
        if (change(k, file))
            volumes.push_back({k, texts.set().volume(k).file.entries, std::move(file.entries)});
    }
    return volumes;
}
} // namespace

GameTextPage::GameTextPage(GameTexts* texts, Links links, QWidget* parent)
    : QWidget(parent), texts_(texts), links_(std::move(links)), undo_(new QUndoStack(this)) {
    // Made before createBar runs, which connects the filter field to this table.
    table_ = new GameTextTable(texts_, this);
    view_ = Named(new QTableView(this), "gameTextTable");
    view_->setAccessibleName(tr("the game text"));
    view_->setModel(table_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    // This sets the mode of all columns, so the exception for column 0 has to follow it; the other
    // way round it would be overwritten.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    view_->installEventFilter(this);
    connect(table_, &GameTextTable::textEdited, this, &GameTextPage::editText);
    // The caret stays on its entry, or where the entry stood when it is gone.
    connect(texts_, &GameTexts::changed, this, [this] {
        // Name and place are read before refresh, which may give the rows other entries.
        // Afterwards only the old row and column numbers are used.
        const std::string current = currentName();
        const QModelIndex place = view_->currentIndex();
        fillLanguages();
        table_->refresh();
        view_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        // With the last of six rows deleted, the old row 5 is cut to 4, the new last row. An empty
        // table gives -1, which the test below turns away.
        const int row =
            table_->rowOf(current).value_or(std::min(place.row(), table_->rowCount() - 1));
        // Without an earlier caret none is set. Column 0 is raised to 1, so the caret lands on a
        // text and not on the name.
        if (row >= 0 && place.isValid())
            view_->setCurrentIndex(table_->index(row, std::max(1, place.column())));
        showSource();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(createBar());
    layout->addWidget(view_, 1);
    source_ = Named(new QLabel(this), "gameTextSource");
    source_->setWordWrap(true);
    layout->addWidget(source_);
    // The changed signal reports later changes only, so the list and the source line are filled
    // once by hand.
    fillLanguages();
    showSource();
}

QWidget* GameTextPage::createBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    filter_ = Named(new QLineEdit(bar), "gameTextFilter");
    filter_->setPlaceholderText(tr("filter: a number or words"));
    filter_->setAccessibleName(tr("filter the entries"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, table_, &GameTextTable::setFilter);
    language_ = Named(new QComboBox(bar), "gameTextLanguage");
    language_->setAccessibleName(tr("the language shown"));
    // activated fires only for a choice by the user. The clearing and refilling in fillLanguages
    // therefore does not write the setting, as it would through currentIndexChanged.
    connect(language_, &QComboBox::activated, this,
            [this](int at) { Settings::shared().setGameTextLanguage(language_->itemText(at)); });
    // Each call also appends the button to the row, so the order of the calls is the order on
    // screen. A caption 100 wide gets a minimum of 112, one 60 wide gets 80.
    const auto button = [bar, row](const QString& caption, const char* name) {
        auto* made = Named(new FlatButton(caption, bar), name);
        made->setFixedHeight(23);
        made->setMinimumWidth(std::max(80, made->contentWidth() + 12)); // a caption in full
        row->addWidget(made);
        return made;
    };
    row->addWidget(new QLabel(tr("language:"), bar));
    row->addWidget(language_);
    row->addWidget(filter_, 1);
    addButton_ = button(tr("add entry"), "gameTextAdd");
    deleteButton_ = button(tr("delete entry"), "gameTextDelete");
    usesButton_ = button(tr("lines using it"), "gameTextUses");
    saveButton_ = button(tr("save game text"), "gameTextSave");
    newFileButton_ = button(tr("new text file..."), "gameTextNewFile");
    ConnectReportingErrors(newFileButton_, &FlatButton::clicked, this, &GameTextPage::newFile);
    connect(usesButton_, &FlatButton::clicked, this, [this] {
        // With no entry at the caret the name is empty and no request goes out.
        if (!currentName().empty())
            emit usesRequested(currentName());
    });
    ConnectReportingErrors(addButton_, &FlatButton::clicked, this, &GameTextPage::addEntry);
    ConnectReportingErrors(deleteButton_, &FlatButton::clicked, this, &GameTextPage::deleteEntry);
    ConnectReportingErrors(saveButton_, &FlatButton::clicked, this, [this] { save(); });
    return bar;
}

// Items are added in the set's order, so a position in the box is also a file's index and
// shownIndex can select it directly. An empty set selects nothing.
void GameTextPage::fillLanguages() {
    const GameTextSet& set = texts_->set();
    language_->clear();
    for (std::size_t k = 0; k < set.size(); ++k)
        language_->addItem(Latin1(set.volume(k).language));
    language_->setCurrentIndex(set.empty() ? -1 : static_cast<int>(set.shownIndex()));
}

void GameTextPage::showSource() {
    const GameTextSet& set = texts_->set();
    if (set.empty()) {
        source_->setText(tr("No game text: choose the game's folder (File > Game folder...), "
                            "load a text file on Find && fix, or make a new text file."));
        return;
    }
    QStringList files;
    for (std::size_t k = 0; k < set.size(); ++k)
        files << QDir::toNativeSeparators(FromCorePath(set.volume(k).path)) +
                     (texts_->isModified(k) ? tr(" (changed)") : QString());
    source_->setText(files.join(QStringLiteral(", ")));
}

// Defined here, where FileChooser is a complete type, as a unique_ptr needs to delete one.
GameTextPage::~GameTextPage() = default;

void GameTextPage::newFile() {
    // The dialog is made at the first use and kept for later ones.
    if (!newFileChooser_)
        newFileChooser_ = std::make_unique<FileChooser>(
            this,
            FileChooser::Kind{"newGameTextDialog", tr("*.fxt (*.fxt)"), QFileDialog::AcceptSave,
                              QFileDialog::AnyFile, Settings::Folder::Fxt});
    // A cancelled dialog gives no path, and nothing is added. The new file is not on the undo
    // stack, so undo does not take it away.
    if (const std::optional<QString> path = newFileChooser_->choose()) {
        texts_->addNewFile(*path);
        emit status(tr("%1 is written by \"save game text\"").arg(QDir::toNativeSeparators(*path)));
    }
}

bool GameTextPage::showEntry(const std::string& name) {
    // Clearing the field runs the table's setFilter before clear returns, so the second lookup
    // sees the unfiltered rows. If the entry is missing there too, the result is false and the
    // filter stays cleared.
    if (!table_->rowOf(name))
        filter_->clear();
    const std::optional<int> row = table_->rowOf(name);
    if (!row)
        return false;
    const QModelIndex index = table_->index(*row, 1);
    view_->setCurrentIndex(index);
    view_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    view_->setFocus();
    return true;
}

// Returned by value, so callers can go on using the name after a change has rebuilt the table.
// They take an empty name to mean that no entry is selected.
std::string GameTextPage::currentName() const {
    return table_->nameAt(view_->currentIndex().row());
}

void GameTextPage::editText(std::size_t volume, const std::string& name, const std::string& text) {
    // Only the file the edit came from changes; the same entry in other languages keeps its text.
    // If that file lacks the entry, it is inserted in number order, so a text can be given to an
    // entry that only another file has.
    auto volumes = ChangedVolumes(*texts_, [&](std::size_t k, GameTextFile& file) {
        if (k != volume)
            return false;
        if (!SetEntryText(file, name, text))
            InsertEntry(file, name, text);
        return true;
    });
    undo_->push(
        new EntriesChange(texts_, std::move(volumes), tr("edit entry %1").arg(Latin1(name))));
}

void GameTextPage::editCurrent() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid())
        return;
    // Editing from the name column moves to the text beside it.
    const QModelIndex text = current.column() == 0 ? current.sibling(current.row(), 1) : current;
    view_->setCurrentIndex(text);
    view_->edit(text);
}

void GameTextPage::addEntry() {
    if (texts_->set().empty()) {
        emit status(tr("no game text to add an entry to"));
        return;
    }
    const GameTextEntries& shown = texts_->set().entries(texts_->set().shownIndex());
    // Counting starts above the highest number the script names, so the proposal does not take one
    // the script already refers to. With 1200 highest and 1201 in the shown file, 1202 is
    // proposed. Only the shown file is asked; addEntryNamed deals with the others.
    const std::int64_t next = NextFreeTextNumber(shown, links_.highestSectionNumber());
    bool ok = false;
    const QString typed =
        QInputDialog::getText(this, tr("Add entry"), tr("The new entry's number:"),
                              QLineEdit::Normal, QString::number(next), &ok)
            .trimmed();
    // The proposal can be overtyped with any text, and a name that is no number goes after the
    // last numbered entry.
    if (ok && !typed.isEmpty())
        addEntryNamed(CoreBytes(typed));
}

void GameTextPage::addEntryNamed(const std::string& name) {
    if (texts_->set().empty())
        return;
    // A name already in the shown file is not added again; the caret goes to the existing entry
    // and no command is pushed.
    if (texts_->set().entries(texts_->set().shownIndex()).find(name)) {
        emit status(tr("entry %1 is there already").arg(Latin1(name)));
        showEntry(name);
        return;
    }
    // The entry goes into each file that lacks it, with an empty text. If a file not shown has
    // 1201 already, its text stays and only the others get "[1201]". It is all one command, so a
    // single undo removes every entry added here.
    auto volumes = ChangedVolumes(*texts_, [&](std::size_t, GameTextFile& file) {
        if (GameTextEntries(file).find(name))
            return false;
        InsertEntry(file, name, "");
        return true;
    });
    undo_->push(
        new EntriesChange(texts_, std::move(volumes), tr("add entry %1").arg(Latin1(name))));
    // The push has already run redo, so the entry exists and can be looked up.
    showEntry(name);
    // Its text is edited once the page that may just have come to the front is laid out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The page is the context object of this queued call, so Qt drops the call if the page
            // is destroyed first.
            view_->setFocus();
            editCurrent();
        },
        Qt::QueuedConnection);
}

void GameTextPage::deleteEntry() {
    const std::string name = currentName();
    if (name.empty())
        return;
    // Removes the first entry of that name from each file that has one, whatever language is
    // shown. As one command, a single undo restores them all at their old places.
    auto volumes = ChangedVolumes(
        *texts_, [&](std::size_t, GameTextFile& file) { return RemoveEntry(file, name); });
    undo_->push(
        new EntriesChange(texts_, std::move(volumes), tr("delete entry %1").arg(Latin1(name))));
    emit status(tr("entry %1 deleted").arg(Latin1(name)));
}

bool GameTextPage::save() {
    // True means that nothing is left unsaved, so having no changes counts as success.
    if (!texts_->isModified()) {
        emit status(tr("the game text has no changes to save"));
        return true;
    }
    // After a failed or refused save the undo stack keeps its old clean mark; setClean is reached
    // only once the files are written.
    if (!texts_->save(links_.overwriteChanged))
        return false;
    undo_->setClean();
    emit status(tr("game text saved"));
    return true;
}

// Delete removes the entry at the caret while the table has the keys (a text being edited has
// them itself).
bool GameTextPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Delete with a modifier goes on to the view. Returning true keeps the plain key from it,
        // even when no entry is selected.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            RunReportingErrors([this] { deleteEntry(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
