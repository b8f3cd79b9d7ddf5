#pragma once

#include "navigation/ScriptNavigator.h"

#include <QDockWidget>

#include <cstddef>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The "References" list, beside Problems: the declaration of a line and every field that names
// it, with the line's text and the field's name; a double click or Enter asks for a jump there.
class ReferencesDock : public QDockWidget {
    Q_OBJECT
public:
    explicit ReferencesDock(QWidget* parent = nullptr);

    void setReferences(const QString& title, const std::vector<ReferenceEntry>& references);
    QTreeWidget* list() const { return list_; }

signals:
    // Line and column from 0.
    void jumpRequested(std::size_t line, std::size_t column);

private:
    void activate(QTreeWidgetItem* item);

    QLabel* title_ = nullptr;
    QTreeWidget* list_ = nullptr;
};
