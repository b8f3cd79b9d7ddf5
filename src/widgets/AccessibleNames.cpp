/*
 * Goes through a window's child widgets type by type and fills in missing accessible names from
 * the text, tooltip or caption a control already has. Only children that exist at the time of the
 * call are reached.
 */
#include "widgets/AccessibleNames.h"

#include "widgets/CaptionedField.h"
#include "widgets/FlatButton.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

namespace {
// "open (Ctrl+O)" is announced as "open": the key is the action's shortcut already.
QString WithoutKey(QString text) {
    // Cuts at the first space and bracket, index 4 in "open (Ctrl+O)"; a text without one stays
    // whole but for its access-key marks and outer spaces.
    const qsizetype bracket = text.indexOf(QLatin1String(" ("));
    return (bracket < 0 ? text : text.left(bracket)).remove(QLatin1Char('&')).trimmed();
}

void NameIfUnnamed(QWidget* control, const QString& name) {
    if (control->accessibleName().isEmpty() && !name.isEmpty())
        control->setAccessibleName(name);
}
} // namespace

void NameControlsForAssistiveTechnology(QWidget* window) {
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        // With a default action the tooltip comes from the action, not the button.
        const QString tip =
            button->defaultAction() ? button->defaultAction()->toolTip() : button->toolTip();
        NameIfUnnamed(button, WithoutKey(button->text().isEmpty() ? tip : button->text()));
    }
    for (FlatButton* button : window->findChildren<FlatButton*>())
        NameIfUnnamed(button, WithoutKey(button->caption()));
    for (CaptionedField* field : window->findChildren<CaptionedField*>())
        NameIfUnnamed(field, WithoutKey(field->caption()));
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        box->setTabChangesFocus(true);
}
