#include "check/ProblemsDock.h"

#include "adapters/CoreText.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {
enum Column { Place, Message, Rule };
constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;
} // namespace

ProblemsDock::ProblemsDock(QWidget* parent)
    : QDockWidget(tr("Problems"), parent), list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("problemsDock"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    list_->setObjectName(QStringLiteral("problemsList"));
    list_->setAccessibleName(tr("Problems"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Line"), tr("Problem"), tr("Rule")});
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(Message, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(Place, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(Rule, QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemActivated, this, &ProblemsDock::activate);
    setWidget(list_);
}

void ProblemsDock::setProblems(const std::vector<Diagnostic>& problems, std::size_t total) {
    const QIcon icons[] = {style()->standardIcon(QStyle::SP_MessageBoxCritical),
                           style()->standardIcon(QStyle::SP_MessageBoxWarning),
                           style()->standardIcon(QStyle::SP_MessageBoxInformation)};
    list_->clear();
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

void ProblemsDock::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    emit closedByAuthor();
}
