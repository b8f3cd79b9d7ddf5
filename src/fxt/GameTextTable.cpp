/*
 * Presents the open game text files to a table view, a row for each entry name and a column for
 * each file after the name's own. The rows are a list of names taken from the shown file through
 * the filter; the texts are not copied but looked up by name whenever the view asks. An edit
 * changes nothing here: setData() emits a signal, and whoever makes the change must call refresh()
 * afterwards so that the rows match the files again.
 */
#include "fxt/GameTextTable.h"

#include "adapters/CoreText.h"
#include "fxt/GameTexts.h"

#include <QBrush>
#include <QPalette>

GameTextTable::GameTextTable(const GameTexts* texts, QObject* parent)
    : QAbstractTableModel(parent), texts_(texts) {
    refresh();
}

int GameTextTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

int GameTextTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1 + static_cast<int>(texts_->set().size());
}

// Puts the shown volume first and closes the gap it leaves among the others. With volume 2 of four
// shown, columns 1, 2, 3 and 4 give volumes 2, 0, 1 and 3. Column 0 holds the names and must not
// be passed in.
std::size_t GameTextTable::volumeOfColumn(int column) const {
    const std::size_t shown = texts_->set().shownIndex();
    const auto place = static_cast<std::size_t>(column - 1);
    if (place == 0)
        return shown;
    return place <= shown ? place - 1 : place;
}

QVariant GameTextTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::string& name = names_[static_cast<std::size_t>(index.row())];
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(Latin1(name)) : QVariant();
    const std::optional<std::string_view> text =
        texts_->set().entries(volumeOfColumn(index.column())).textOf(name);
    switch (role) {
    case Qt::DisplayRole:
        // The placeholder is for display only; the editor of a missing entry opens empty, so the
        // placeholder cannot be taken over as its text.
        return text ? Latin1(*text) : tr("(no entry)");
    case Qt::EditRole:
        return text ? Latin1(*text) : QString();
    case Qt::ForegroundRole:
        return text ? QVariant() : QBrush(QPalette().color(QPalette::Disabled, QPalette::Text));
    case Qt::ToolTipRole:
        return text ? Latin1(*text) : QVariant();
    default:
        return {};
    }
}

QVariant GameTextTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return tr("entry");
    const GameTextSet::Volume& volume = texts_->set().volume(volumeOfColumn(section));
    return Latin1(volume.language);
}

Qt::ItemFlags GameTextTable::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() > 0 ? flags | Qt::ItemIsEditable : flags;
}

bool GameTextTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() == 0 || index.row() >= rowCount())
        return false;
    const std::string text = CoreBytes(value.toString());
    const std::string& name = names_[static_cast<std::size_t>(index.row())];
    const std::optional<std::string_view> old =
        texts_->set().entries(volumeOfColumn(index.column())).textOf(name);
    // Leaving the editor without a change must not emit, or it would hand on an edit that does
    // nothing.
    if (old && *old == text)
        return false;
    emit textEdited(volumeOfColumn(index.column()), name, text);
    return true;
}

void GameTextTable::setFilter(const QString& filter) {
    filter_ = filter;
    refresh();
}

// Rebuilds the rows inside a model reset, since any number of them may come or go; indexes a view
// held before are invalid afterwards. Without files the table has no rows. Taking the name
// straight from the entry's parts relies on matching() giving only entries that have one.
void GameTextTable::refresh() {
    beginResetModel();
    names_.clear();
    const GameTextSet& set = texts_->set();
    if (!set.empty()) {
        const GameTextEntries& shown = set.entries(set.shownIndex());
        for (const std::size_t k : shown.matching(CoreBytes(filter_)))
            names_.emplace_back(EntryPartsOf(shown.file().entries[k])->name);
    }
    endResetModel();
}

std::string GameTextTable::nameAt(int row) const {
    return row >= 0 && row < rowCount() ? names_[static_cast<std::size_t>(row)] : std::string();
}

std::optional<int> GameTextTable::rowOf(const std::string& name) const {
    for (std::size_t row = 0; row < names_.size(); ++row) {
        if (names_[row] == name)
            return static_cast<int>(row);
    }
    return std::nullopt;
}
