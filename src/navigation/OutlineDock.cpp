/*
 * Keeps a tree of the script's sections and declarations, with a filter box above it, in step with
 * the script and the caret. A new script and a new filter both reset the model, which makes the
 * tree lose its open sections and its selection, so both paths end in followLine with the last
 * line followed. A click and the Enter key both go through activate, which only emits
 * jumpRequested.
 */
#include "navigation/OutlineDock.h"

#include "navigation/OutlineModel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

OutlineDock::OutlineDock(QWidget* parent)
    : QDockWidget(tr("Outline"), parent), filter_(new QLineEdit), view_(new QTreeView),
      model_(new OutlineModel(this)) {
    setObjectName(QStringLiteral("outlineDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    filter_->setObjectName(QStringLiteral("outlineFilter"));
    filter_->setAccessibleName(tr("Outline filter"));
    filter_->setPlaceholderText(tr("Filter: number or word"));
    filter_->setClearButtonEnabled(true);
    view_->setObjectName(QStringLiteral("outlineView"));
    view_->setAccessibleName(tr("Outline"));
    view_->setHeaderHidden(true);
    view_->setUniformRowHeights(true);
    view_->setModel(model_);
    connect(view_, &QTreeView::clicked, this, &OutlineDock::activate);
    view_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &OutlineDock::refilter);
    // Down from the filter goes to the list, as in a search box.
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        view_->setFocus();
        if (!view_->currentIndex().isValid())
            view_->setCurrentIndex(model_->index(0, 0));
    });
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(filter_);
    layout->addWidget(view_);
    setWidget(content);
}

void OutlineDock::setScript(std::shared_ptr<const ScriptModel> script) {
    // Read before setScript resets the model, since the reset closes every section.
    const QList<int> open = openSections();
    model_->setScript(std::move(script));
    reopen(open);
    followLine(followed_);
}

void OutlineDock::refilter() {
    model_->setFilter(filter_->text());
    // Blanks alone count as no filter, as they do in the model, which trims the text too. With a
    // real filter the sections are opened so that the kept lines show.
    if (!filter_->text().trimmed().isEmpty())
        view_->expandAll();
    followLine(followed_);
}

QList<int> OutlineDock::openSections() const {
    QList<int> rows;
    for (int row = 0, count = model_->rowCount(); row < count; ++row) {
        if (view_->isExpanded(model_->index(row, 0)))
            rows << row;
    }
    return rows;
}

void OutlineDock::reopen(const QList<int>& rows) {
    // A row past the end of the new model gives an invalid index, which expand() ignores.
    for (const int row : rows)
        view_->expand(model_->index(row, 0));
}

void OutlineDock::followLine(std::size_t line) {
    // Kept even when the line has no item now: a later script or filter may bring one, and
    // setScript and refilter then select it.
    followed_ = line;
    const QModelIndex item = model_->indexOfLine(line);
    if (!item.isValid())
        return;
    if (item.parent().isValid())
        view_->expand(item.parent());
    // Set through the selection model, this emits no clicked(), so following the caret asks for no
    // jump.
    view_->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(item);
}

void OutlineDock::activate(const QModelIndex& index) {
    if (index.isValid())
        emit jumpRequested(index.data(OutlineModel::kLineRole).toULongLong());
}

// Enter jumps as a click does; a double click is one click more, not a second jump.
bool OutlineDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activate(view_->currentIndex());
            // The key ends here and does not reach the tree's own handling.
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
