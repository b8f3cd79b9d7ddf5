/*
 * Shows a title and a three-column list of references, and turns the activation of a row into a
 * jump request. setReferences replaces the whole content. Each row carries its own line and column
 * as data, so activate works from the item alone.
 */
#include "navigation/ReferencesDock.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
enum ReferenceColumn { ReferencePlace, ReferenceField, ReferenceText };
// Both roles are stored on the first column, apart from the text shown there, which counts lines
// from 1.
constexpr int kReferenceLineRole = Qt::UserRole;
constexpr int kReferenceColumnRole = Qt::UserRole + 1;
} // namespace

ReferencesDock::ReferencesDock(QWidget* parent)
    : QDockWidget(tr("References"), parent), title_(new QLabel), list_(new QTreeWidget) {
    setObjectName(QStringLiteral("referencesDock"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    title_->setObjectName(QStringLiteral("referencesTitle"));
    list_->setObjectName(QStringLiteral("referencesList"));
    list_->setAccessibleName(tr("References"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Line"), tr("Field"), tr("Text")});
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionResizeMode(ReferencePlace, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(ReferenceField, QHeaderView::ResizeToContents);
    // The signal's column argument is dropped: activating a row in whichever column leads to the
    // same place.
    connect(list_, &QTreeWidget::itemActivated, this, &ReferencesDock::activate);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 2, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(title_);
    layout->addWidget(list_);
    setWidget(content);
}

void ReferencesDock::setReferences(const QString& title,
                                   const std::vector<ReferenceEntry>& references) {
    title_->setText(title);
    // This deletes the old items, so no pointer to one may be kept across a call.
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const ReferenceEntry& reference : references) {
        auto* item = new QTreeWidgetItem;
        item->setText(ReferencePlace, QString::number(reference.line + 1));
        item->setText(ReferenceField, reference.field);
        item->setText(ReferenceText, reference.text);
        item->setData(ReferencePlace, kReferenceLineRole,
                      QVariant::fromValue<qulonglong>(reference.line));
        item->setData(ReferencePlace, kReferenceColumnRole,
                      QVariant::fromValue<qulonglong>(reference.column));
        items << item;
    }
    // The tree takes ownership of the items here. One call inserts them together instead of row by
    // row.
    list_->addTopLevelItems(items);
    // With a current row, Enter in the list works at once. Making it current does not activate it,
    // so no jump is asked for.
    if (!items.isEmpty())
        list_->setCurrentItem(items.front());
}

void ReferencesDock::activate(QTreeWidgetItem* item) {
    emit jumpRequested(item->data(ReferencePlace, kReferenceLineRole).toULongLong(),
                       item->data(ReferencePlace, kReferenceColumnRole).toULongLong());
}
