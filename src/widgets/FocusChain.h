#pragma once

class QWidget;

// Moves the keyboard focus from the window's focus widget to the next (or previous) control in
// the window's tab order that the author can see and use: shown, enabled, taking the focus by
// Tab, and not covered (a dock tabbed behind another is still "visible" to the toolkit). False
// when no other control qualifies.
bool FocusNextShownControl(QWidget* window, bool forward);
