/*
 * Drives TVKO_friendlyexception from outside: errors are thrown from timers, a file drop and
 * button clicks, or passed in as text, and the tests look at the resulting dialog or at the
 * handler that receives the message. An answer given to ModalWatcher beforehand reads and closes
 * the dialog. Handlers put in with InstallErrorHandler replace one another, so a test that adds
 * one takes it out again. main doubles as a helper program for the test of "terminate", which has
 * to end a process of its own.
 */
#include "support/Drops.h"
#include "support/ModalWatcher.h"
#include "support/TestMain.h"

#include "app/Application.h"
#include "app/Tini_wnd.h"
#include "editor/ScriptEditor.h"
#include "errors/ErrorReport.h"
#include "errors/RunReportingErrors.h"
#include "errors/TVKO_friendlyexception.h"
#include "widgets/Tavikbtn.h"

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
struct Report {
    QString caption, label, message;
    QStringList buttons; // object names of the buttons, in creation order
    bool closeHasFocus = false;
    QRect closePlace;
    Qt::WindowFlags flags;
};

// Call it while the dialog is open, since focus and geometry are read as they are at that moment.
// "label", "message" and "close" must exist, because the found pointers are used unchecked.
Report Read(QWidget* dialog) {
    Report report{dialog->windowTitle(),
                  dialog->findChild<QLabel*>("label")->text(),
                  dialog->findChild<QPlainTextEdit*>("message")->toPlainText(),
                  {},
                  dialog->focusWidget() == dialog->findChild<TTavikbtn*>("close"),
                  dialog->findChild<TTavikbtn*>("close")->geometry(),
                  dialog->windowFlags()};
    for (TTavikbtn* button : dialog->findChildren<TTavikbtn*>())
        report.buttons << button->objectName();
    return report;
}

// Returns at once; the throw comes when the event loop next runs. The captured pointer must still
// be valid then, which holds for string literals.
void ThrowSoon(const char* message) {
    QTimer::singleShot(0, qApp, [message] { throw std::runtime_error(message); });
}

} // namespace

class FriendlyExceptionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModalWatcher> watcher_;

private slots:
    // A new watcher for each test function and data row keeps the dialog names of one out of the
    // next.
    void init() { watcher_ = std::make_unique<ModalWatcher>(); }

    void errorInAHandler_reachesTheDialog() {
        Tini_wnd window;
        window.show();
        QTemporaryDir dir;
        Report report;
        // Must come before the drop, because the dialog is modal and holds up the code that opened
        // it until something closes it.
        watcher_->answerNext([&report](QWidget* dialog) {
            report = Read(dialog);
            QTest::mouseClick(dialog->findChild<TTavikbtn*>("close"), Qt::LeftButton, {}, {5, 5});
        });
        DropFiles(window.findChild<ScriptEditor*>("text_")->viewport(), {dir.path()});
        QCOMPARE(watcher_->objectNames, QStringList({"friendlyexception"}));
        QCOMPARE(report.caption, QStringLiteral("Tessary"));
        QCOMPARE(report.label, QStringLiteral("Tessary reported Error : "));
        QCOMPARE(report.message, "Cannot open file " + dir.path() + ": it is a folder");
        QCOMPARE(report.buttons, QStringList({"close", "terminate"}));
        QVERIFY(report.closeHasFocus);
        QVERIFY(!(report.flags & Qt::WindowCloseButtonHint));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Tab walks the dialog as it reads: the message, then the buttons left to right.
    void tab_walksTheMessageThenTheButtonsLeftToRight() {
        TVKO_friendlyexception component;
        component.setTerminateButton(true);
        QStringList walked;
        watcher_->answerNext([&walked](QWidget* dialog) {
            // Until the window is active QApplication::focusWidget() may be null, and the loop
            // would dereference it.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // Three stops and one more step: close, message, terminate and close again, which
            // shows that the order is a ring.
            for (int step = 0; step < 4; ++step) {
                walked << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            static_cast<QDialog*>(dialog)->accept();
        });
        component.DisplayException(QStringLiteral("walk"));
        QCOMPARE(walked, QStringList({"close", "message", "terminate", "close"}));
    }

    void secondErrorWhileOpen_isAppendedToTheSameDialog() {
        TVKO_friendlyexception component;
        QString message;
        watcher_->answerNext([&message](QWidget* dialog) {
            // Queued from inside the open dialog, so the throw happens while the first report is
            // still showing.
            ThrowSoon("second");
            QTimer::singleShot(50, dialog, [dialog, &message] {
                message = Read(dialog).message;
                static_cast<QDialog*>(dialog)->accept();
            });
        });
        ThrowSoon("first\nline two");
        // Keeps processing events until the text arrives; without that the zero timer above would
        // not fire.
        QTRY_COMPARE(message, QStringLiteral("first\nline two\nsecond"));
        QCOMPARE(watcher_->objectNames.size(), 1);
    }

    void withoutTerminateButton_onlyCloseIsThere() {
        TVKO_friendlyexception component;
        Report report;
        watcher_->answerNext([&report](QWidget* dialog) {
            report = Read(dialog);
            static_cast<QDialog*>(dialog)->accept();
        });
        component.DisplayException(QStringLiteral("shown"));
        QCOMPARE(report.buttons, QStringList({"close"}));
        QCOMPARE(report.closePlace, QRect(287, 142, 79, 22));
        QCOMPARE(report.message, QStringLiteral("shown"));
    }

    void ignoreExceptions_showsNothing_andTheLoopGoesOn() {
        TVKO_friendlyexception component;
        component.setIgnoreExceptions(true);
        bool later = false;
        ThrowSoon("dropped");
        // Due 20 ms later, after the zero timer's throw, so reaching it shows that the loop
        // outlived the error.
        QTimer::singleShot(20, qApp, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(watcher_->objectNames.isEmpty());
    }

    void destroyingTheComponent_putsTheReplacedHandlerBack_inAnyOrder() {
        QString seen;
        InstallErrorHandler(this, [&seen](const QString& m) { seen = m; });
        {
            // Creation order matters: second is installed after first, so destroying first takes a
            // handler out of the middle, and the test's own must still come back when second goes.
            auto first = std::make_unique<TVKO_friendlyexception>();
            auto second = std::make_unique<TVKO_friendlyexception>();
            second->setIgnoreExceptions(true);
            first.reset(); // not the last installed: the second still reports
            ThrowSoon("ignored by the second");
            QTest::qWait(20);
            QCOMPARE(seen, QString());
            QVERIFY(watcher_->objectNames.isEmpty());
        }
        ThrowSoon("back to the old handler");
        QTRY_COMPARE(seen, QStringLiteral("back to the old handler"));
        // The installed lambda refers to seen, which ends with this function.
        RemoveErrorHandler(this);
    }

    // Running out of memory is one of them: reported in words, and the program goes on.
    void commandErrors_areReportedWhereTheyArise_andTheControlGoesOn_data() {
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<QString>("message");
        QTest::newRow("error") << false << "no good";
        // The expected words are fixed ones, since the what() text of std::bad_alloc is left to
        // the implementation.
        QTest::newRow("out of memory") << true << "Out of memory";
    }

    void commandErrors_areReportedWhereTheyArise_andTheControlGoesOn() {
        QFETCH(bool, outOfMemory);
        QFETCH(QString, message);
        QStringList seen;
        InstallErrorHandler(this, [&seen](const QString& m) { seen << m; });
        TTavikbtn button(QStringLiteral("go"));
        // The exception is to be reported where the command raised it, so that it does not unwind
        // through the button's mouse handling.
        ConnectReportingErrors(&button, &TTavikbtn::OnClick, &button, [outOfMemory] {
            if (outOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("no good");
        });
        bool releasedAfterwards = false;
        connect(&button, &TTavikbtn::OnMouseUp, this, [&] { releasedAfterwards = true; });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(seen, QStringList({message}));
        QVERIFY(releasedAfterwards); // the release went on past the failing command
        QVERIFY(!button.Down());
        RemoveErrorHandler(this);
    }

    // Ending on an error is no success: the status says so.
    void terminateProgram_endsTheProcessAtOnceWithAFailureStatus() {
        QProcess helper;
        helper.start(QCoreApplication::applicationFilePath(), {"--terminate-helper"});
        QVERIFY(helper.waitForFinished(30000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        // A helper that survived the click would return 3 and print "after", so this check and the
        // output check would both fail.
        QCOMPARE(helper.exitCode(), EXIT_FAILURE);
        QCOMPARE(helper.readAllStandardOutput(), QByteArray("before\n"));
    }
};

// Shows a report with "terminate program" and clicks it; nothing after the click may run.
int TerminateHelper() {
    TVKO_friendlyexception component;
    component.setTerminateButton(true);
    ModalWatcher watcher;
    watcher.answerNext([](QWidget* dialog) {
        // Flushed by std::endl, because text still buffered could be lost when the process ends at
        // the click.
        std::cout << "before" << std::endl;
        QTest::mouseClick(dialog->findChild<TTavikbtn*>("terminate"), Qt::LeftButton, {}, {5, 5});
    });
    component.DisplayException(QStringLiteral("end it"));
    std::cout << "after" << std::endl;
    return 3;
}

int main(int argc, char* argv[]) {
    QTemporaryDir data;
    UseTemporaryDataFolder(data);
    // Built after the data folder is redirected and before the helper branch, which shows widgets
    // and so needs it. It is destroyed before data, which was declared first.
    TApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--terminate-helper")
        return TerminateHelper();
    FriendlyExceptionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FriendlyExceptionTest.moc"
