/*
 * Shows uncaught errors in one modal dialog at a time. The constructor registers showError as the
 * error handler, and the destructor removes it under the same key, the object's address. The
 * dialog's exec() runs a nested event loop, so more errors can arrive while the first showError
 * call is still on the stack. The static showing_ and openMessageBox_ let those calls, from
 * whichever instance, add to the open message instead of opening a second dialog.
 */
#include "app/ErrorReportDialog.h"

#include "adapters/Named.h"
#include "app/ExceptionGlyph.h"
#include "errors/ErrorReport.h"
#include "widgets/FlatButton.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <cstdlib>

bool ErrorReportDialog::showing_ = false;
QPlainTextEdit* ErrorReportDialog::openMessageBox_ = nullptr;

namespace {
constexpr QSize kDialogSize(373, 170);

QPlainTextEdit* CreateMessageBox(QDialog* dialog, const QString& text) {
    auto* box = Named(new QPlainTextEdit(dialog), "message");
    box->setGeometry(8, 35, 358, 100);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setPlainText(text);
    return box;
}

FlatButton* CreateButton(QDialog* dialog, const char* name, const QString& caption,
                         const QRect& place) {
    auto* button = Named(new FlatButton(caption, dialog), name);
    button->setGeometry(place);
    return button;
}

void CentreOnDesktop(QDialog* dialog) {
    if (const QScreen* screen = dialog->screen()) {
        QRect frame(QPoint(), dialog->size());
        // On an available area of 1920 x 1080 at the origin, the 373 x 170 dialog gets its top
        // left corner at (773, 455).
        frame.moveCenter(screen->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
}
} // namespace

ErrorReportDialog::ErrorReportDialog(QObject* parent) : QObject(parent) {
    InstallErrorHandler(this, [this](const QString& message) { showError(message); });
}

ErrorReportDialog::~ErrorReportDialog() {
    RemoveErrorHandler(this);
}

void ErrorReportDialog::showError(const QString& text) {
    if (showing_) {
        // showing_ turns true before the box is made, so an error raised in between has no place
        // to go and is dropped.
        if (openMessageBox_)
            openMessageBox_->appendPlainText(text);
        return;
    }
    // Tested only after the open report, so errors still join a dialog that is already up when
    // ignoring is switched on.
    if (ignoreExceptions_)
        return;
    showing_ = true;
    try {
        showDialog(text);
    } catch (...) {
        // The report itself failed: nothing more can be said.
    }
    // Reached on success and failure alike. The box died with the dialog in showDialog, so a
    // pointer or flag left set would send the next error to a deleted widget.
    openMessageBox_ = nullptr;
    showing_ = false;
}

// Ends the process at once, without running anything else of the program: an error brought it
// here, so it ends with a failure status.
void ErrorReportDialog::terminate() {
    if (beforeTerminate_) {
        try {
            beforeTerminate_();
        } catch (...) {
            // Ending is what the author asked for; what could not be kept is lost.
        }
    }
    // No destructors run and C streams may stay unflushed, so beforeTerminate_ must have finished
    // its own writing by now.
    std::_Exit(EXIT_FAILURE);
}

void ErrorReportDialog::showDialog(const QString& text) {
    QDialog dialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setObjectName(QStringLiteral("friendlyexception"));
    dialog.setWindowTitle(QCoreApplication::applicationName());
    dialog.setFixedSize(kDialogSize);

    auto* picture = Named(new QLabel(&dialog), "glyph");
    picture->setPixmap(QPixmap::fromImage(TransparentExceptionGlyph()));
    picture->setGeometry(8, 8, 16, 16);
    auto* label =
        Named(new QLabel(QCoreApplication::applicationName() + QStringLiteral(" reported Error : "),
                         &dialog),
              "label");
    label->move(35, 8);
    label->adjustSize();
    openMessageBox_ = CreateMessageBox(&dialog, text);

    // The right edges line up: 287 + 79 = 366 = 8 + 358, the message box's. The terminate button
    // ends at 170 + 110 = 280, 7 pixels short of this one.
    FlatButton* close = CreateButton(&dialog, "close", tr("close"), {287, 142, 79, 22});
    connect(close, &FlatButton::clicked, &dialog, &QDialog::accept);
    if (terminateButton_) {
        FlatButton* terminate =
            CreateButton(&dialog, "terminate", tr("terminate program"), {170, 142, 110, 22});
        // The local button hides the method of the same name, hence this->.
        connect(terminate, &FlatButton::clicked, &dialog, [this] { this->terminate(); });
        // Tab as the dialog reads: the message, then the buttons from left to right.
        QWidget::setTabOrder(openMessageBox_, terminate);
        QWidget::setTabOrder(terminate, close);
    }
    close->setFocus();
    CentreOnDesktop(&dialog);
    dialog.exec();
}
