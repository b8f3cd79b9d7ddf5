#pragma once

#include <QWidget>

#include <utility>

// Stores a new value of a self-painted control's property and repaints the control.
template <typename T, typename V> void SetAndRepaint(QWidget* control, T& property, V&& value) {
    property = std::forward<V>(value);
    control->update();
}
