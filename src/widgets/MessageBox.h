#pragma once

class QString;
class QWidget;

// A plain message box with an OK button and the application title as its caption.
void ShowMessage(QWidget* parent, const QString& text);
