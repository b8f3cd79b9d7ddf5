#pragma once

class QAccessibleInterface;
class QObject;

// The editor component's accessible interface works out where the caret stands by counting every
// character before it, each time the caret moves or the view is painted: on line 200,000 of a
// script that is most of a key's time, and it is done even when no assistive technology listens.
// So while none is active a script editor gets a plain accessible interface (a widget that
// takes text), and the component's own, with its text, once one is: the interfaces made so far
// are dropped whenever that changes, and are made again as asked for.
void KeepEditorAccessibilityForAssistiveTechnology();

// The interface a script editor gets, or nothing for the editor component's own; nothing for
// any other object.
QAccessibleInterface* ScriptEditorAccessible(QObject* object, bool assistiveTechnologyActive);
