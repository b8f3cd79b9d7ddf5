/*
 * Watches the whole application for ShortcutOverride, the event by which Qt lets the focused
 * widget claim a key before shortcuts are tried, and withholds it when the key is one of the given
 * shortcuts.
 */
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
    // Dialogs are windows of their own, so controls inside them can still claim these keys.
    if (!widget || widget->window() != window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Tab comes as Backtab from some window systems.
    const QKeyCombination combination =
        key->key() == Qt::Key_Backtab
            ? QKeyCombination(key->modifiers() | Qt::ShiftModifier, Qt::Key_Tab)
            : key->keyCombination();
    if (!shortcuts_.contains(QKeySequence(combination)))
        return false;
    event->ignore(); // nobody overrides: the shortcut runs
    return true;
}
