/*
 * Shows findings as rows of a flat tree and turns what the user does on a row into a jump signal
 * or a menu of fixes. setProblems keeps a copy of the findings in the same order as the rows, so a
 * row's index leads offerFixes back to its finding. Activation reads line and column from the
 * item's own data instead. Rows and copy must therefore change together, and the list must stay
 * unsorted.
 */
#include "check/ProblemsDock.h"

#include "adapters/CoreText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>

namespace {
// The order is that of the labels given to setHeaderLabels.
enum Column { Place, Message, Rule };
constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;
} // namespace

ProblemsDock::ProblemsDock(QWidget* parent)
    : QDockWidget(tr("Problems"), parent), list_(new QTreeWidget(this)) {
    // QMainWindow's saveState and restoreState know a dock by this name.
    setObjectName(QStringLiteral("problemsDock"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    list_->setObjectName(QStringLiteral("problemsList"));
    list_->setAccessibleName(tr("Problems"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Line"), tr("Problem"), tr("Rule")});
    // Left on, this would also widen the rule column, which comes last, and take space from the
    // message.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(Message, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(Place, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(Rule, QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemActivated, this, &ProblemsDock::activate);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &ProblemsDock::offerFixes);
    list_->installEventFilter(this);
    setWidget(list_);
}

void ProblemsDock::setProblems(const std::vector<Diagnostic>& problems, std::size_t total) {
    // Indexed by the value of Severity, so the order here must follow that enum.
    const QIcon icons[] = {style()->standardIcon(QStyle::SP_MessageBoxCritical),
                           style()->standardIcon(QStyle::SP_MessageBoxWarning),
                           style()->standardIcon(QStyle::SP_MessageBoxInformation)};
    list_->clear();
    problems_ = problems;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(problems.size()));
    for (const Diagnostic& problem : problems) {
        auto* item = new QTreeWidgetItem;
        item->setIcon(Place, icons[static_cast<std::size_t>(problem.severity)]);
        item->setText(Place, tr("%1:%2").arg(problem.line + 1).arg(problem.beginColumn + 1));
        item->setToolTip(Place, Latin1(SeverityName(problem.severity)));
        item->setText(Message, Latin1(problem.message));
        item->setToolTip(Message, Latin1(problem.message));
        item->setText(Rule, Latin1(problem.rule));
        item->setData(Place, kLineRole, QVariant::fromValue<qulonglong>(problem.line));
        item->setData(Place, kColumnRole, QVariant::fromValue<qulonglong>(problem.beginColumn));
        items << item;
    }
    // With 1200 in total and 1000 listed, the row says 200 more. It gets no line role, which is
    // how activate tells it apart, and it cannot be selected.
    if (total > problems.size()) {
        auto* more = new QTreeWidgetItem;
        more->setText(Message, tr("... and %1 more").arg(total - problems.size()));
        more->setFlags(Qt::ItemIsEnabled);
        items << more;
    }
    list_->addTopLevelItems(items);
}

void ProblemsDock::activate(QTreeWidgetItem* item) {
    if (!item->data(Place, kLineRole).isValid())
        return; // the row that counts the problems not listed
    emit jumpRequested(item->data(Place, kLineRole).toULongLong(),
                       item->data(Place, kColumnRole).toULongLong());
}

void ProblemsDock::offerFixes(const QPoint& place) {
    QTreeWidgetItem* item = list_->itemAt(place);
    if (!item)
        item = list_->currentItem(); // the menu key: the current row
    // The row that counts the rest has index problems_.size(), so the range check turns it away,
    // as it does -1 for no item.
    const int row = item ? list_->indexOfTopLevelItem(item) : -1;
    if (!fixes_ || row < 0 || row >= static_cast<int>(problems_.size()))
        return;
    // A local copy: the menu runs its own event loop, in which the list may be filled anew.
    const std::vector<ProblemFix> fixes = fixes_(problems_[static_cast<std::size_t>(row)]);
    if (fixes.empty())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("problemFixes"));
    for (const ProblemFix& fix : fixes)
        menu.addAction(fix.title);
    // Applied once the menu has closed and given the keys back, so that a fix may take them.
    const QAction* chosen = menu.exec(list_->viewport()->mapToGlobal(place));
    // Actions stand in the order of the fixes; a dismissed menu gives a null action, hence -1.
    const int at = static_cast<int>(menu.actions().indexOf(chosen));
    if (at >= 0)
        fixes[static_cast<std::size_t>(at)].apply();
}

// The menu key and Shift+F10 open the current row's menu under it, whatever the window system
// makes of them.
bool ProblemsDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            // The rectangle is in viewport coordinates, as offerFixes expects for both itemAt and
            // mapToGlobal.
            if (QTreeWidgetItem* item = list_->currentItem())
                offerFixes(list_->visualItemRect(item).center());
            // The key is consumed even with no current row, so the list never handles it as well.
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void ProblemsDock::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    emit closedByAuthor();
}
