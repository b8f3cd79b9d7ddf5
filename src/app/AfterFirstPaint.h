#pragma once

#include <functional>

class QWidget;

// Runs action once, as soon as the widget's first paint is done: for work the first sight of
// the window does not need.
void RunAfterFirstPaint(QWidget* widget, std::function<void()> action);
