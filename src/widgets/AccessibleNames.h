#pragma once

class QWidget;

// Gives every control of the window that a screen reader would announce without a name one:
// a tool button its tooltip (without the key in brackets), one of the program's flat buttons
// its caption; and lets Tab leave every text box, which would otherwise take it as a tab.
// Controls named already keep their names.
void NameControlsForAssistiveTechnology(QWidget* window);
