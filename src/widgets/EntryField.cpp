/*
 * Extends the toolkit's line edit with a filter on key presses and a check after key releases,
 * both switched by the same numbers-only flag.
 */
#include "widgets/EntryField.h"

#include <QKeyEvent>

namespace {
bool IsNumberCharacter(QChar c) {
    return c.isDigit() || c == QLatin1Char('-') || c == QChar(8);
}
} // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {}

void EntryField::setFlat(bool flat) {
    flat_ = flat;
    setFrame(!flat);
    setStyleSheet(flat ? QStringLiteral("EntryField { border: 1px solid palette(mid); }")
                       : QString());
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    // Sent before the filter, so listeners also hear of keys that are then dropped.
    emit keyPressed(event);
    const QString typed = event->text();
    // Control characters such as Return, and combinations with Ctrl or Alt, do not count as
    // characters here, so they get past the filter.
    const bool character = typed.size() == 1 && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (numbersOnly_ && character && !IsNumberCharacter(typed[0]))
        return; // dropped
    QLineEdit::keyPressEvent(event);
}

void EntryField::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (numbersOnly_ && text().isEmpty()) {
        setText(QStringLiteral("0"));
        selectAll();
    }
}
