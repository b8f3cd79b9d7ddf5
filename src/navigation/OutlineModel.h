#pragma once

#include <QAbstractItemModel>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

struct DeclaredLine;
struct ScriptModel;
struct ScriptSection;

// The sections of a script and, under each, its object lines and then its action lines (number
// and word), read straight from the script model: nothing is copied but for the lines a filter
// keeps, and those only for the sections that are opened.
class OutlineModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kLineRole = Qt::UserRole; // the line of the text an item stands for

    explicit OutlineModel(QObject* parent = nullptr);
    ~OutlineModel() override;

    // A newer model, or a new filter: text that a kept line's number and word hold, in any case.
    void setScript(std::shared_ptr<const ScriptModel> script);
    void setFilter(const QString& filter);

    // The item of the line's section and of the last declaration at or above the line there.
    QModelIndex indexOfLine(std::size_t line) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Shown {
        const ScriptSection* section = nullptr;
        // The places among its declarations (objects first) that the filter keeps; all when
        // there is no filter, and not made until asked for.
        mutable std::optional<std::vector<std::size_t>> kept;
    };

    void rebuild();
    bool keeps(const DeclaredLine& declared) const;
    const std::vector<std::size_t>* keptOf(const Shown& shown) const;
    std::size_t childCount(const Shown& shown) const;
    const DeclaredLine& child(const Shown& shown, std::size_t row) const;
    QString sectionLabel(const ScriptSection& section) const;
    QString lineLabel(const DeclaredLine& declared) const;

    std::shared_ptr<const ScriptModel> script_;
    QByteArray filter_; // Latin-1, upper case
    std::vector<Shown> sections_;
};
