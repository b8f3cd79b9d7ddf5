#include "support/ModalWatcher.h"
#include "support/QtPosixFixtures.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/WindowTestBed.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "document/RecoveryStore.h"
#include "editor/ScriptEditor.h"
#include "errors/ErrorReport.h"
#include "widgets/FlatButton.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>

#include <iostream>
#include <memory>
#include <sys/stat.h>

namespace {
// The file has CRLF line ends while the editor's bytes are compared with LF, so a restored and
// saved text also shows that the line ends are put back.
const QByteArray kMission = "[1]\r\n1 (118,129,4) PLAYER 0 256\r\n";

// The pattern leaves out the lock files in the same folder, so the counts below are of recovery
// files alone.
QStringList RecoveryFiles() {
    return QDir(MainWindow::RecoveryFolder()).entryList({"*.recovery"}, QDir::Files);
}

// Waits until the window's recovery file holds the editor's text.
bool WaitForRecoveryFile(const MainWindow& window, const QByteArray& typed) {
    // Polls with the event loop running, which lets the timers that start a write fire. After 15
    // seconds without the text it returns false.
    return QTest::qWaitFor(
        [&] { return ReadAll(window.document()->recovery()->filePath()).contains(typed); }, 15000);
}

ModalWatcher::Answer Click(const QString& caption) {
    return ModalWatcher::click(caption);
}

// The program in another process, as a helper of this test: it opens the file, types, waits
// until the recovery file is written, says "ready", and then either waits to be killed or types
// on and ends itself through the error report's "terminate program".
int RecoveryHelper(const QString& mode, const QString& mission) {
    // The first entry stands for the program's name, as on a command line, and the file to open
    // follows it.
    MainWindow window({QStringLiteral("tessary"), mission});
    window.show();
    auto* text = window.findChild<ScriptEditor*>(QStringLiteral("text_"));
    text->setFocus();
    QTest::keyClicks(text, "typed ");
    if (!WaitForRecoveryFile(window, "typed"))
        return 2;
    // Standard output is a pipe here and would be buffered, so endl's flush is needed for the
    // parent to see the word while this process goes on running.
    std::cout << "ready" << std::endl;
    if (mode == QLatin1String("--terminate")) {
        QTest::keyClicks(text, "later "); // not yet in the recovery file
        ModalWatcher watcher;
        // The answer is queued first because ReportError() runs its dialog before returning. The
        // click on "terminate" ends the process inside that call, and the exit code of 3 would
        // tell the parent that it came back instead.
        watcher.answerNext([](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<FlatButton*>(QStringLiteral("terminate")),
                              Qt::LeftButton, {}, {5, 5});
        });
        ReportError(QStringLiteral("the end"));
        return 3; // not reached
    }
    // In the other mode the event loop keeps the window open until the parent kills the process.
    return QApplication::exec();
}
} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestBed> bed_;
    // This and watcher_ point into bed_, which owns both. They are set anew in init() along with
    // it, so none of them may be kept from one test to the next.
    QTemporaryDir* dir_ = nullptr;
    ModalWatcher* watcher_ = nullptr;
    QString mission_;

    // Runs the helper until it is ready, then kills it or lets it terminate itself. The helper
    // runs in folder and is given the mission as named there.
    void runHelper(const QString& mode, const QString& folder = {},
                   const QString& missionArgument = {}) {
        QProcess helper;
        if (!folder.isEmpty())
            helper.setWorkingDirectory(folder);
        // The helper is drawn where the test is (Wine hands a Windows program no QT_ variable).
        helper.start(QCoreApplication::applicationFilePath(),
                     {mode, missionArgument.isEmpty() ? mission_ : missionArgument, "-platform",
                      QGuiApplication::platformName()});
        QVERIFY(helper.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return helper.readAllStandardOutput().contains("ready"); },
                                30000));
        if (mode == QLatin1String("--kill"))
            helper.kill(); // SIGKILL: nothing of the program runs after it
        QVERIFY(helper.waitForFinished(30000));
        if (mode == QLatin1String("--terminate")) {
            QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.exitCode(), EXIT_FAILURE); // ended on an error: no success
        }
        QCOMPARE(RecoveryFiles().size(), 1);
    }

    // Opens the same mission again, as the author would. The restore question is modal, so its
    // answer must already be queued with answerNext() when this is called.
    std::unique_ptr<MainWindow> startAgain() {
        auto window = std::make_unique<MainWindow>(QStringList{"tessary", mission_});
        window->show();
        return window;
    }

private slots:
    void init() {
        bed_ = std::make_unique<WindowTestBed>();
        dir_ = &bed_->files;
        watcher_ = &bed_->watcher;
        mission_ = ShownPath(dir_->filePath("mission.ini"));
        WriteAll(mission_, kMission);
    }

    void endedWithoutSave_isRestored_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("typed");
        QTest::newRow("killed") << "--kill" << QByteArray("typed ");
        // What was typed after the last write is kept too, before the process ends.
        QTest::newRow("terminate program") << "--terminate" << QByteArray("typed later ");
    }

    void endedWithoutSave_isRestored() {
        QFETCH(QString, mode);
        QFETCH(QByteArray, typed);
        runHelper(mode);
        watcher_->answerNext(Click("Restore"));
        auto window = startAgain();
        QCOMPARE(watcher_->objectNames, QStringList({"restoreQuestion"}));
        QVERIFY(watcher_->texts.value(0).startsWith("Restore the unsaved text of mission.ini in " +
                                                    ShownPath(dir_->path()) + " from "));
        auto* text = window->findChild<ScriptEditor*>("text_");
        QCOMPARE(QByteArray(text->bytes().data(), text->bytes().size()),
                 "[1]\n" + typed + "1 (118,129,4) PLAYER 0 256");
        QCOMPARE(window->document()->fileName(), mission_);
        QVERIFY(window->isWindowModified());
        QCOMPARE(ReadAll(mission_), kMission);          // nothing written until the author saves
        QVERIFY(WaitForRecoveryFile(*window, "typed")); // its own now
        QCOMPARE(RecoveryFiles().size(), 1);

        window->saveFile();
        QCOMPARE(ReadAll(mission_), "[1]\r\n" + typed + "1 (118,129,4) PLAYER 0 256\r\n");
        QVERIFY(!window->isWindowModified());
        window->document()->recovery()->waitForWrites();
        QVERIFY(RecoveryFiles().isEmpty());
    }

    // The helper opens "mission.ini" as named in its own folder; this run starts in another
    // folder that holds another mod's mission.ini, which must stay untouched.
    void textOpenedByARelativeName_isSavedWhereItCameFrom() {
        QTemporaryDir otherMod;
        const QByteArray otherText = "[7]\r\nanother mod's script\r\n";
        WriteAll(otherMod.filePath("mission.ini"), otherText);
        runHelper("--kill", dir_->path(), "mission.ini");
        const QString startFolder = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(startFolder); });
        QDir::setCurrent(otherMod.path());
        watcher_->answerNext(Click("Restore"));
        MainWindow window;
        window.show();
        QVERIFY(watcher_->texts.value(0).contains(ShownPath(dir_->path())));
        QCOMPARE(window.document()->fileName(), mission_);
        window.saveFile();
        QCOMPARE(ReadAll(otherMod.filePath("mission.ini")), otherText);
        QVERIFY(!QFile::exists(otherMod.filePath("mission.comments")));
        QVERIFY(ReadAll(mission_).contains("typed"));
    }

    // A text whose folder is gone has no file to go back to: Save asks where.
    void textWhoseFolderIsGone_isRestoredAsUnsavedText() {
        QTemporaryDir gone;
        const QString mission = gone.filePath("mission.ini");
        WriteAll(mission, kMission);
        runHelper("--kill", {}, mission);
        // The folder goes only after the helper has ended, so the recovery file still names a path
        // that no longer exists.
        QVERIFY(gone.remove());
        watcher_->answerNext(Click("Restore"));
        MainWindow window;
        window.show();
        QCOMPARE(window.document()->fileName(), ScriptDocument::kUnsavedText);
        QVERIFY(window.isWindowModified());
        QVERIFY(window.findChild<ScriptEditor*>("text_")->text().contains("typed"));
    }

    void discard_deletesTheRecoveryFile_andCancelKeepsIt() {
        runHelper("--kill");
        watcher_->answerNext(Click("Cancel"));
        // The returned window is destroyed at the end of this statement. That frees the recovery
        // file, which Cancel left in place, to be offered again to the next start.
        startAgain();
        QCOMPARE(RecoveryFiles().size(), 1);
        watcher_->answerNext(Click("Discard"));
        auto window = startAgain();
        QCOMPARE(watcher_->objectNames, QStringList({"restoreQuestion", "restoreQuestion"}));
        QCOMPARE(ReadAll(mission_), kMission);
        QVERIFY(RecoveryFiles().isEmpty());
        startAgain();
        // The watcher's list grows over the whole test, so a size still at 2 means that the third
        // start asked nothing.
        QCOMPARE(watcher_->objectNames.size(), 2); // nothing more to offer
    }

    // Unsaved text is private: folder 0700 and files 0600 whatever the umask, and a folder that an
    // earlier version made open to all is closed.
    void recoveryFilesAreReadableByTheirOwnerOnly() {
        QSKIP_WITHOUT_POSIX_FIXTURES("no modes; the local application data's access list is the "
                                     "user's alone");
        QDir().mkpath(MainWindow::RecoveryFolder());
        QFile::setPermissions(MainWindow::RecoveryFolder(), QFileDevice::Permissions(0x7755));
        const mode_t oldMask = ::umask(0);
        const auto back = qScopeGuard([oldMask] { ::umask(oldMask); });
        MainWindow window({"tessary", mission_});
        window.show();
        window.findChild<ScriptEditor*>("text_")->append(QStringLiteral("secret"));
        window.document()->recovery()->writeNow();
        QVERIFY(WaitForRecoveryFile(window, "secret"));
        struct stat folder {
        }, file{};
        QCOMPARE(::stat(QFile::encodeName(MainWindow::RecoveryFolder()).constData(), &folder), 0);
        QCOMPARE(
            ::stat(QFile::encodeName(window.document()->recovery()->filePath()).constData(), &file),
            0);
        QCOMPARE(folder.st_mode & 07777, mode_t(0700));
        QCOMPARE(file.st_mode & 07777, mode_t(0600));
    }

    void locksOfEndedRunsWithNothingToOffer_areCleanedUp() {
        QDir().mkpath(MainWindow::RecoveryFolder());
        const QString stale = MainWindow::RecoveryFolder() + "/ended.lock";
        WriteAll(stale, "2147483000\nrecovery_tests\n" + RecoveryStore::LockHostName().toUtf8() +
                            "\n"); // a process that does not run
        MainWindow window;
        window.show();
        QVERIFY(!QFile::exists(stale));
        QVERIFY(watcher_->objectNames.isEmpty());
    }

    // Both windows live in one process, so a running owner alone cannot be what tells them apart.
    // The second must leave the first one's file alone and ask nothing.
    void anOpenWindowsFile_isNotOfferedToAnother() {
        MainWindow first({"tessary", mission_});
        first.show();
        first.findChild<ScriptEditor*>("text_")->append(QStringLiteral("edit"));
        first.document()->recovery()->writeNow();
        QVERIFY(WaitForRecoveryFile(first, "edit"));
        MainWindow second;
        second.show();
        QVERIFY(watcher_->objectNames.isEmpty());
        QCOMPARE(RecoveryFiles().size(), 1);
    }

    void unmodifiedText_leavesNoRecoveryFile() {
        MainWindow window({"tessary", mission_});
        window.show();
        auto* text = window.findChild<ScriptEditor*>("text_");
        QTest::keyClicks(text, "edit");
        window.document()->recovery()->writeNow();
        QVERIFY(WaitForRecoveryFile(window, "edit"));
        // Undo makes the text equal to the file again, so there is nothing left to recover. The
        // second half reaches the same end by closing the window and discarding the edit.
        text->undo(); // back to the text on disk
        QVERIFY(!text->isModified());
        window.document()->recovery()->waitForWrites();
        QVERIFY(RecoveryFiles().isEmpty());
        QTest::keyClicks(text, "edit");
        window.document()->recovery()->writeNow();
        QVERIFY(WaitForRecoveryFile(window, "edit"));
        watcher_->answerNext(ModalWatcher::press(QMessageBox::Discard));
        QVERIFY(window.close());
        window.document()->recovery()->waitForWrites();
        QVERIFY(RecoveryFiles().isEmpty());
    }

    // Changes that never pause still get written, once the longest wait has passed.
    void continuousChanges_areWrittenAfterTheLongestWait() {
        int snapshots = 0;
        RecoveryStore store(
            dir_->filePath("store"),
            [&] {
                ++snapshots;
                return RecoveryStore::Document{
                    "m.ini", std::make_shared<const TextSnapshot>(TextSnapshot{"text", 1}), {}};
            },
            {1000, 300}, nullptr);
        QElapsedTimer changing;
        changing.start();
        while (changing.elapsed() < 700 && !QFile::exists(store.filePath())) {
            store.documentChanged(); // never a pause as long as the idle time
            QTest::qWait(20);
            store.waitForWrites();
        }
        QCOMPARE(snapshots, 1);
        QCOMPARE(DecodeRecovery(ReadAll(store.filePath()).toStdString())->text, "text");
        store.discard();
        store.waitForWrites();
        QVERIFY(!QFile::exists(store.filePath()));
    }

    void recoveryThatCannotBeWritten_saysSoOnce_withoutStoppingTheTyping() {
        // A file where the recovery folder belongs.
        QVERIFY(QDir().mkpath(QFileInfo(MainWindow::RecoveryFolder()).path()));
        WriteAll(MainWindow::RecoveryFolder(), "x");
        MainWindow window;
        window.show();
        auto* text = window.findChild<ScriptEditor*>("text_");
        text->append(QStringLiteral("one"));
        window.document()->recovery()->writeNow();
        text->append(QStringLiteral("two"));
        window.document()->recovery()->writeNow();
        QVERIFY(QTest::qWaitFor([&] { return window.findChild<QMessageBox*>("recoveryProblem"); }));
        QCOMPARE(window.findChildren<QMessageBox*>("recoveryProblem").size(), 1);
        QVERIFY(!window.findChild<QMessageBox*>("recoveryProblem")->isModal());
        QVERIFY(watcher_->objectNames.isEmpty());
        QVERIFY(text->text().endsWith("onetwo"));
    }
};

int main(int argc, char* argv[]) {
    const bool helper =
        argc >= 3 && (QByteArray(argv[1]) == "--kill" || QByteArray(argv[1]) == "--terminate");
    QTemporaryDir data;
    if (helper)
        UseTheTestsDataFolder(data);
    else
        UseTemporaryDataFolder(data);
    Application app(argc, argv);
    if (helper)
        return RecoveryHelper(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecoveryTest.moc"
