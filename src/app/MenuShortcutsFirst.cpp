#include "app/MenuShortcutsFirst.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

MenuShortcutsFirst::MenuShortcutsFirst(QWidget* window, QList<QKeySequence> shortcuts)
    : QObject(window), window_(window), shortcuts_(std::move(shortcuts)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    if (!shortcuts_.contains(pressed))
        return false;
    event->ignore(); // nobody overrides: the shortcut runs
    return true;
}
