#pragma once

#include "script/Diagnostic.h"

#include <QDockWidget>

#include <cstddef>
#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// A mend the window offers for a problem, in the problem's menu.
struct ProblemFix {
    QString title;
    std::function<void()> apply;
};

// The "Problems" list at the bottom of the window: the script's problems in line order; a
// double click or Enter on one asks for a jump to it, its menu (right click, the menu key)
// offers its mends.
class ProblemsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit ProblemsDock(QWidget* parent = nullptr);

    // What mends a problem; none at first.
    void setFixes(std::function<std::vector<ProblemFix>(const Diagnostic&)> fixes) {
        fixes_ = std::move(fixes);
    }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate(QTreeWidgetItem* item);
    void offerFixes(const QPoint& place);

    QTreeWidget* list_ = nullptr;
    std::vector<Diagnostic> problems_; // those listed, by row
    std::function<std::vector<ProblemFix>(const Diagnostic&)> fixes_;
};
