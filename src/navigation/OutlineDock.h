#pragma once

#include <QDockWidget>

#include <cstddef>
#include <memory>

class OutlineModel;
class QLineEdit;
class QTreeView;
struct ScriptModel;

// The "Outline": the script's sections and their object and action lines, with a filter box.
// It shows the line the caret is in; a click or Enter on a line asks for a jump there.
class OutlineDock : public QDockWidget {
    Q_OBJECT
public:
    explicit OutlineDock(QWidget* parent = nullptr);

    void setScript(std::shared_ptr<const ScriptModel> script);
    // Selects the item of the line, opening its section, without asking for a jump.
    void followLine(std::size_t line);

    QTreeView* view() const { return view_; }
    QLineEdit* filter() const { return filter_; }

signals:
    void jumpRequested(std::size_t line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate(const QModelIndex& index);
    void refilter();
    // The sections the author opened, by row, to open again after a rebuild.
    QList<int> openSections() const;
    void reopen(const QList<int>& rows);

    QLineEdit* filter_ = nullptr;
    QTreeView* view_ = nullptr;
    OutlineModel* model_ = nullptr;
    std::size_t followed_ = 0;
};
