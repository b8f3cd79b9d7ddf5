#pragma once

#include <QMessageBox>

class QString;
class QWidget;

// A plain message box with an OK button and the application title as its caption.
void ShowMessage(QWidget* parent, const QString& text);

// A question with the given standard buttons and the application title as its caption; Escape
// answers Cancel, or No when there is no Cancel. Returns the button pressed.
QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton);

// A question with one action, captioned proceedCaption ("&Overwrite"), beside Cancel, which is
// the default; true when the author chooses the action.
bool AskToProceed(QWidget* parent, const QString& text, const QString& proceedCaption);
