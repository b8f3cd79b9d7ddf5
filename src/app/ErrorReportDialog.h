#pragma once

#include <QObject>

#include <functional>

class QDialog;
class QPlainTextEdit;

// The error report component: while it exists, every error that no handler catches is shown
// in its own small dialog. Errors that arrive while that dialog is open are added to it as
// new lines; with TerminateButton the dialog also offers to end the program at once.
class ErrorReportDialog : public QObject {
    Q_OBJECT
public:
    explicit ErrorReportDialog(QObject* parent = nullptr);
    ~ErrorReportDialog() override;

    void setIgnoreExceptions(bool on) { ignoreExceptions_ = on; }
    void setTerminateButton(bool on) { terminateButton_ = on; }
    // Runs when the author ends the program from the report, before the process ends: the
    // place to keep what would otherwise be lost.
    void setBeforeTerminate(std::function<void()> keepWork) {
        beforeTerminate_ = std::move(keepWork);
    }

    // Reports text exactly as an unhandled error's message is reported.
    void showError(const QString& text);

private:
    void showDialog(const QString& text);
    [[noreturn]] void terminate();

    bool ignoreExceptions_ = false;
    bool terminateButton_ = false;
    std::function<void()> beforeTerminate_;

    // One open report for the whole program.
    static bool showing_;
    static QPlainTextEdit* openMessageBox_;
};
