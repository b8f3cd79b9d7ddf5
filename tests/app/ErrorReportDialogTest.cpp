/*
 * Raises errors inside a running Qt event loop and checks how they are reported: the dialog's
 * content and focus, a second error while it is open, and which handler is in charge as components
 * come and go. The dialog is modal, so a test queues its answer with the ModalWatcher before it
 * causes the error; the answer runs while the dialog is open, copies what it needs and closes it.
 * "Terminate program" would end the test run too, so it is clicked in a second process started
 * from this same executable.
 */
#include "app/ErrorReportDialog.h"

#include "support/Drops.h"
#include "support/ModalWatcher.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"
#include "errors/ErrorReport.h"
#include "errors/RunReportingErrors.h"
#include "widgets/FlatButton.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <stdexcept>

namespace {
// A copy of what the dialog showed, taken while it was open, so that the checks can run after it
// has closed.
struct Report {
    QString caption, label, message;
    QStringList buttons; // object names of the buttons, in creation order
    bool closeHasFocus = false;
    QRect closePlace;
    Qt::WindowFlags flags;
};

Report Read(QWidget* dialog) {
    // The values follow the order of the fields; the empty braces stand for the buttons, which the
    // loop below adds.
    Report report{dialog->windowTitle(),
                  dialog->findChild<QLabel*>("label")->text(),
                  dialog->findChild<QPlainTextEdit*>("message")->toPlainText(),
                  {},
                  dialog->focusWidget() == dialog->findChild<FlatButton*>("close"),
                  dialog->findChild<FlatButton*>("close")->geometry(),
                  dialog->windowFlags()};
    for (FlatButton* button : dialog->findChildren<FlatButton*>())
        report.buttons << button->objectName();
    return report;
}

// Throws from a timer and not from the test itself, where the exception would simply leave the
// test function. The lambda keeps the bare pointer, so the message must live until the loop runs:
// pass a literal.
void ThrowSoon(const char* message) {
    QTimer::singleShot(0, qApp, [message] { throw std::runtime_error(message); });
}

} // namespace

class ErrorReportDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModalWatcher> watcher_;

private slots:
    // Qt Test calls this before each test function, so the recorded names start empty every time.
    void init() { watcher_ = std::make_unique<ModalWatcher>(); }

    void errorInAHandler_reachesTheDialog() {
        // No ErrorReportDialog is made here: the one the program sets up for itself has to answer.
        MainWindow window;
        window.show();
        QTemporaryDir dir;
        Report report;
        watcher_->answerNext([&report](QWidget* dialog) {
            report = Read(dialog);
            QTest::mouseClick(dialog->findChild<FlatButton*>("close"), Qt::LeftButton, {}, {5, 5});
        });
        // A folder cannot be opened as a script, so the drop handler throws. The call comes back
        // after the dialog has been answered, and the report is filled by then.
        DropFiles(window.findChild<ScriptEditor*>("text_")->viewport(), {dir.path()});
        QCOMPARE(watcher_->objectNames, QStringList({"friendlyexception"}));
        QCOMPARE(report.caption, QStringLiteral("Tessary"));
        QCOMPARE(report.label, QStringLiteral("Tessary reported Error : "));
        QCOMPARE(report.message, "Cannot open file " + ShownPath(dir.path()) + ": it is a folder");
        QCOMPARE(report.buttons, QStringList({"close", "terminate"}));
        QVERIFY(report.closeHasFocus);
        // Without the title bar's close button the dialog is left through its own buttons.
        QVERIFY(!(report.flags & Qt::WindowCloseButtonHint));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Tab walks the dialog as it reads: the message, then the buttons left to right.
    void tab_walksTheMessageThenTheButtonsLeftToRight() {
        ErrorReportDialog component;
        component.setTerminateButton(true);
        QStringList walked;
        watcher_->answerNext([&walked](QWidget* dialog) {
            // Keys follow the application's focus widget, which is dependable only once the dialog
            // is active.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // The name is noted before each Tab, so the walk begins at "close", which has the
            // focus on opening, and the fourth name shows that the round of three closes.
            for (int step = 0; step < 4; ++step) {
                walked << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            static_cast<QDialog*>(dialog)->accept();
        });
        component.showError(QStringLiteral("walk"));
        QCOMPARE(walked, QStringList({"close", "message", "terminate", "close"}));
    }

    void secondErrorWhileOpen_isAppendedToTheSameDialog() {
        ErrorReportDialog component;
        QString message;
        watcher_->answerNext([&message](QWidget* dialog) {
            // Both timers run in the open dialog's own event loop, after this answer has returned:
            // the error at once, the reading 50 ms later, when the text has been appended.
            ThrowSoon("second");
            // With the dialog as its context, the timer is dropped should the dialog go first.
            QTimer::singleShot(50, dialog, [dialog, &message] {
                message = Read(dialog).message;
                static_cast<QDialog*>(dialog)->accept();
            });
        });
        ThrowSoon("first\nline two");
        // Nothing has happened yet at this point; the waiting turns the event loop, which throws
        // the first error and opens the dialog.
        QTRY_COMPARE(message, QStringLiteral("first\nline two\nsecond"));
        QCOMPARE(watcher_->objectNames.size(), 1);
    }

    void withoutTerminateButton_onlyCloseIsThere() {
        ErrorReportDialog component;
        Report report;
        watcher_->answerNext([&report](QWidget* dialog) {
            report = Read(dialog);
            static_cast<QDialog*>(dialog)->accept();
        });
        component.showError(QStringLiteral("shown"));
        QCOMPARE(report.buttons, QStringList({"close"}));
        // Pins the place the button takes when it has no neighbour.
        QCOMPARE(report.closePlace, QRect(287, 142, 79, 22));
        QCOMPARE(report.message, QStringLiteral("shown"));
    }

    void ignoreExceptions_showsNothing_andTheLoopGoesOn() {
        ErrorReportDialog component;
        component.setIgnoreExceptions(true);
        bool later = false;
        ThrowSoon("dropped");
        // Due after the error's zero timer, so it shows that the loop outlived the exception.
        QTimer::singleShot(20, qApp, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(watcher_->objectNames.isEmpty());
    }

    void destroyingTheComponent_putsTheReplacedHandlerBack_inAnyOrder() {
        QString seen;
        // Stands for a handler installed before the components. It is registered under this test
        // object, which is also the key for its removal.
        InstallErrorHandler(this, [&seen](const QString& m) { seen = m; });
        {
            auto first = std::make_unique<ErrorReportDialog>();
            auto second = std::make_unique<ErrorReportDialog>();
            // Silent on purpose: if the second were no longer in charge, the error would show up
            // in seen or in a dialog.
            second->setIgnoreExceptions(true);
            first.reset(); // not the last installed: the second still reports
            ThrowSoon("ignored by the second");
            // Turns the loop long enough for the error to be thrown while the second component
            // still exists.
            QTest::qWait(20);
            QCOMPARE(seen, QString());
            QVERIFY(watcher_->objectNames.isEmpty());
        }
        // The second component went at the end of the block, and with both gone the first handler
        // is in charge again.
        ThrowSoon("back to the old handler");
        QTRY_COMPARE(seen, QStringLiteral("back to the old handler"));
        // The handler refers to a local variable, so it must be gone before the test returns.
        RemoveErrorHandler(this);
    }

    // Running out of memory is one of them: reported in words, and the program goes on.
    void commandErrors_areReportedWhereTheyArise_andTheControlGoesOn_data() {
        // Qt Test runs the function without the "_data" ending once for each row here, and QFETCH
        // reads the columns by name.
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<QString>("message");
        QTest::newRow("error") << false << "no good";
        QTest::newRow("out of memory") << true << "Out of memory";
    }

    void commandErrors_areReportedWhereTheyArise_andTheControlGoesOn() {
        QFETCH(bool, outOfMemory);
        QFETCH(QString, message);
        QStringList seen;
        // Takes the dialog's place, so that the error is noted without a modal window in the
        // middle of the click.
        InstallErrorHandler(this, [&seen](const QString& m) { seen << m; });
        FlatButton button(QStringLiteral("go"));
        ConnectReportingErrors(&button, &FlatButton::clicked, &button, [outOfMemory] {
            if (outOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("no good");
        });
        bool releasedAfterwards = false;
        // Would not be reached if the command's exception unwound through the button's release
        // handling.
        connect(&button, &FlatButton::mouseReleased, this, [&] { releasedAfterwards = true; });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton, {}, {5, 5});
        // Compared right after the click, without waiting: the report is made during the click,
        // not later from the loop.
        QCOMPARE(seen, QStringList({message}));
        QVERIFY(releasedAfterwards); // the release went on past the failing command
        QVERIFY(!button.isDown());
        RemoveErrorHandler(this);
    }

    // Ending on an error is no success: the status says so.
    void terminateProgram_endsTheProcessAtOnceWithAFailureStatus() {
        QProcess helper;
        // Starts this program again with the argument that main() turns into TerminateHelper().
        helper.start(QCoreApplication::applicationFilePath(), {"--terminate-helper"});
        QVERIFY(helper.waitForFinished(30000));
        // NormalExit tells a deliberate end from a crash; the code below then tells which end it
        // was.
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), EXIT_FAILURE);
        QCOMPARE(WithLfLineEnds(helper.readAllStandardOutput()), QByteArray("before\n"));
    }
};

// Shows a report with "terminate program" and clicks it; nothing after the click may run.
int TerminateHelper() {
    ErrorReportDialog component;
    component.setTerminateButton(true);
    ModalWatcher watcher;
    watcher.answerNext([](QWidget* dialog) {
        // std::endl flushes, so the word reaches the pipe even though the process ends during the
        // next call.
        std::cout << "before" << std::endl;
        QTest::mouseClick(dialog->findChild<FlatButton*>("terminate"), Qt::LeftButton, {}, {5, 5});
    });
    component.showError(QStringLiteral("end it"));
    std::cout << "after" << std::endl;
    // A status of its own: if the click came back, the parent would see 3 and the word "after"
    // where it expects EXIT_FAILURE.
    return 3;
}

int main(int argc, char* argv[]) {
    QTemporaryDir data;
    // Comes before Application, so that the program starts with the temporary folder as its data
    // folder. The folder object is declared first and so outlives the application.
    UseTemporaryDataFolder(data);
    Application app(argc, argv);
    // Asked before qExec, which would refuse the argument as an unknown option, but after
    // Application, which the dialog needs.
    if (argc > 1 && QByteArray(argv[1]) == "--terminate-helper")
        return TerminateHelper();
    ErrorReportDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ErrorReportDialogTest.moc"
