#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class GameTexts;

// The game text as a table: a row for each named entry of the shown file that the filter keeps,
// its name, its text there and the same entry's text in the other files. Texts are edited in
// place: an edit is handed on as `textEdited`, which the page makes an undoable change of.
class GameTextTable : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GameTextTable(const GameTexts* texts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Keeps the entries whose name starts with a number typed, or that hold every word typed.
    void setFilter(const QString& filter);
    const QString& filter() const { return filter_; }
    // Reads the files again, after a change to them.
    void refresh();

    // The entry's name of a row, and the row of a name; none when the filter hides it.
    std::string nameAt(int row) const;
    std::optional<int> rowOf(const std::string& name) const;

signals:
    // The text of `name` in file `volume` (an index of the game text set) is to become `text`.
    void textEdited(std::size_t volume, const std::string& name, const std::string& text);

private:
    // The file a column shows: the shown one first, then the others in their order.
    std::size_t volumeOfColumn(int column) const;

    const GameTexts* texts_;
    QString filter_;
    std::vector<std::string> names_; // of the rows
};
