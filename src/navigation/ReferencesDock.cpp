#include "navigation/ReferencesDock.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
enum Column { Place, Field, Text };
constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;
} // namespace

ReferencesDock::ReferencesDock(QWidget* parent)
    : QDockWidget(tr("References"), parent), title_(new QLabel), list_(new QTreeWidget) {
    setObjectName(QStringLiteral("referencesDock"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    title_->setObjectName(QStringLiteral("referencesTitle"));
    list_->setObjectName(QStringLiteral("referencesList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Line"), tr("Field"), tr("Text")});
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionResizeMode(Place, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(Field, QHeaderView::ResizeToContents);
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
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const ReferenceEntry& reference : references) {
        auto* item = new QTreeWidgetItem;
        item->setText(Place, QString::number(reference.line + 1));
        item->setText(Field, reference.field);
        item->setText(Text, reference.text);
        item->setData(Place, kLineRole, QVariant::fromValue<qulonglong>(reference.line));
        item->setData(Place, kColumnRole, QVariant::fromValue<qulonglong>(reference.column));
        items << item;
    }
    list_->addTopLevelItems(items);
    if (!items.isEmpty())
        list_->setCurrentItem(items.front());
}

void ReferencesDock::activate(QTreeWidgetItem* item) {
    emit jumpRequested(item->data(Place, kLineRole).toULongLong(),
                       item->data(Place, kColumnRole).toULongLong());
}
