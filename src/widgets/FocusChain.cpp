/*
 * Walks the toolkit's circular focus chain from the current focus widget until a control passes
 * TakesTabFocus or the walk is back where it began.
 */
#include "widgets/FocusChain.h"

#include <QWidget>

namespace {
bool TakesTabFocus(const QWidget* widget, const QWidget* window) {
    // A widget with a focus proxy is passed over because setFocus on it would go to the proxy.
    return widget->window() == window && !widget->focusProxy() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled() &&
           widget->isVisible() && !widget->visibleRegion().isEmpty();
}
} // namespace

bool FocusNextShownControl(QWidget* window, bool forward) {
    QWidget* const start = window->focusWidget() ? window->focusWidget() : window;
    for (QWidget* widget = start;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (!widget || widget == start)
            return false;
        if (TakesTabFocus(widget, window)) {
            widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}
