#pragma once

#include "script/Diagnostic.h"

#include <QDockWidget>

#include <cstddef>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The "Problems" list at the bottom of the window: the script's problems in line order; a
// double click or Enter on one asks for a jump to it.
class ProblemsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit ProblemsDock(QWidget* parent = nullptr);

    // total: how many there are; a last row says how many more than those listed.
    void setProblems(const std::vector<Diagnostic>& problems, std::size_t total);
    QTreeWidget* list() const { return list_; }

signals:
    // Line and column from 0.
    void jumpRequested(std::size_t line, std::size_t column);
    // The author closed the list with its own button.
    void closedByAuthor();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void activate(QTreeWidgetItem* item);

    QTreeWidget* list_ = nullptr;
};
