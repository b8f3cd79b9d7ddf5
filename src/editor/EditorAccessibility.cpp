#include "editor/EditorAccessibility.h"

#include "editor/ScriptEditor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {
QAccessibleInterface* PlainWhileInactive(const QString&, QObject* object) {
    return ScriptEditorAccessible(object, QAccessible::isActive());
}

// Installs the factory, which is asked before the editor component's because it comes later, and
// drops the script editors' interfaces when an assistive technology starts or stops.
class EditorAccessibility : public QAccessible::ActivationObserver {
public:
    EditorAccessibility() {
        QAccessible::installFactory(PlainWhileInactive);
        QAccessible::installActivationObserver(this);
    }

private:
    void accessibilityActiveChanged(bool) override {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!qobject_cast<ScriptEditor*>(widget))
                continue;
            if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
};
} // namespace

QAccessibleInterface* ScriptEditorAccessible(QObject* object, bool assistiveTechnologyActive) {
    auto* editor = qobject_cast<ScriptEditor*>(object);
    if (!editor || assistiveTechnologyActive)
        return nullptr;
    return new QAccessibleWidget(editor, QAccessible::EditableText);
}

void KeepEditorAccessibilityForAssistiveTechnology() {
    static EditorAccessibility installed;
}
