// The status bar: the caret's place, the selection, the line break Save writes, and the
// program's short messages.
#include "adapters/Named.h"
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int kMessageMilliseconds = 10000;
} // namespace

void MainWindow::createStatusBar() {
    caretStatus_ = Named(new QLabel, "caretStatus");
    selectionStatus_ = Named(new QLabel, "selectionStatus");
    lineBreakStatus_ = Named(new QLabel, "lineBreakStatus");
    lineBreakStatus_->setToolTip(tr("The line breaks Save writes"));
    statusBar()->addPermanentWidget(selectionStatus_);
    statusBar()->addPermanentWidget(caretStatus_);
    statusBar()->addPermanentWidget(lineBreakStatus_);
    connect(text_, &QsciScintilla::cursorPositionChanged, this, &MainWindow::showCaretPlace);
    connect(text_, &QsciScintilla::selectionChanged, this, &MainWindow::showCaretPlace);
    // Typing over a selection may leave the caret where it was, and no selection change is told
    // while a call tip shows: the text's change says so.
    connect(text_, &QsciScintilla::textChanged, this, &MainWindow::showCaretPlace);
    showCaretPlace();
    showLineBreak();
}

// Lines and columns count from 1, a column being one character (one byte of the script; a tab
// is one too), as every column the program reports.
void MainWindow::showCaretPlace() {
    int line = 0, column = 0;
    text_->getCursorPosition(&line, &column);
    caretStatus_->setText(tr("Ln %1, Col %2").arg(line + 1).arg(column + 1));
    const long selected = text_->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND) -
                          text_->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    selectionStatus_->setText(selected > 0 ? tr("%1 selected").arg(selected) : QString());
    selectionStatus_->setVisible(selected > 0);
}

void MainWindow::showLineBreak() {
    lineBreakStatus_->setText(document_->lineBreak() == LineBreak::CrLf ? QStringLiteral("CRLF")
                                                                        : QStringLiteral("LF"));
}

void MainWindow::showStatus(const QString& message) {
    statusBar()->showMessage(message, kMessageMilliseconds);
}

// Back from a dialog that closed over the toolbar, a button the mouse has left since may still
// believe it is under the mouse and keep its hover frame: it is told that the mouse left.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    for (QToolButton* button : toolbar_->findChildren<QToolButton*>()) {
        if (!button->underMouse() || button->rect().contains(button->mapFromGlobal(QCursor::pos())))
            continue;
        button->setAttribute(Qt::WA_UnderMouse, false);
        QEvent left(QEvent::Leave);
        QApplication::sendEvent(button, &left);
        button->update();
    }
    // After the activation is done: the question it may ask is a dialog of its own.
    QMetaObject::invokeMethod(this, &MainWindow::catchUpWithDisk, Qt::QueuedConnection);
}

// Whenever the script page is in front, typing goes to the script.
void MainWindow::focusScriptIfInFront() {
    if (currentPage() == Page::Script)
        text_->setFocus();
}
