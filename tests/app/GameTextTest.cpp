// The game text beside the script, with the author's keys: what a text number says, its
// completion, F12 to its entry and Shift+F12 back to the lines that use it, and the game text
// page's edits, their undo and the save that the game reads back.
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/WindowTestBed.h"

#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"
#include "fxt/FixerPage.h"
#include "fxt/GameTextFile.h"
#include "settings/Settings.h"
#include "widgets/FlatButton.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <memory>

namespace {
const QByteArray kScript = "[1]\r\n"
                           "Test, 22, nyc.cmp, 0,\r\n"
                           "100 1 1 1 1 0\r\n"
                           "10 (1,2,4) CAR 5 0\r\n"
                           "-1\r\n"
                           "523 BRIEF 10 0 0 0 7485\r\n"        // 5
                           "524 MOBILE_BRIEF 0 0 0 0 7485\r\n"  // 6: 7485 at 25
                           "525 MESSAGE_BRIEF 0 0 0 0 7486\r\n" // 7: none such
                           "-1\r\n";

// The two files as the game's own are stored; an entry with line breaks of its own, as the
// French file has one.
const GameTextFile kEnglish{kGameFxt, {"[7485]Get to the phone", "[7000]Bus stop", "[]\x1a", "[]"}};
const GameTextFile kFrench{kGameFxt, {"[7485]Va au t\xe9l\xe9phone", "[\r\n[7000]Arr\xeat", "[]"}};

// The editor returns a line with its line end, which the comparisons leave out.
QString LineText(ScriptEditor& text, int line) {
    return text.text(line).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}
} // namespace

class GameTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestBed> bed_;
    // Full paths of the two text files, set anew by init() for each test.
    QString english_, french_;

    // Key presses go to the active window, so this waits for it. A window that stays inactive
    // gives a warning here, and the checks that depend on it decide the test.
    std::unique_ptr<MainWindow> openedWindow() {
        auto window = bed_->openWindow(kScript);
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return window;
    }
    static ScriptEditor* Text(MainWindow& w) { return w.findChild<ScriptEditor*>("text_"); }
    static QTableView* Table(MainWindow& w) { return w.findChild<QTableView*>("gameTextTable"); }
    // The tab index is compared with MainWindow::Page values, so the tabs must stand in the order
    // of that enumeration.
    static int Page(MainWindow& w) {
        return w.findChild<QTabWidget*>("PageControl1")->currentIndex();
    }
    // Sends a key to whatever has the focus at that moment, as a keyboard does, so a test can
    // follow the focus from the script to the table and on into a list. A window that is not
    // active within 200 ms is activated first; with no focus widget at all, the window itself gets
    // the key.
    static void Press(MainWindow& w, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!QTest::qWaitFor([&w] { return w.isActiveWindow(); }, 200)) {
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w))
                qWarning("the window is not active");
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, key,
                        modifiers);
    }
    // Column 0 holds the entry's number, whichever column is current. The tests read the entry's
    // text from the current cell itself.
    static QString CurrentEntry(MainWindow& w) {
        const QModelIndex current = Table(w)->currentIndex();
        return current.sibling(current.row(), 0).data().toString();
    }

private slots:
    // Both files are written before the settings name the folder, so whatever reads them on that
    // change finds them in place. The language is set each time because a test may have left
    // another.
    void init() {
        bed_ = std::make_unique<WindowTestBed>();
        const QString game = bed_->files.filePath(QStringLiteral("game"));
        QVERIFY(QDir().mkpath(game));
        english_ = game + "/ENGLISH.FXT";
        french_ = game + "/french.fxt"; // any letter case
        WriteAll(english_, QByteArray::fromStdString(kEnglish.write()));
        WriteAll(french_, QByteArray::fromStdString(kFrench.write()));
        Settings::shared().setGameTextLanguage(QStringLiteral("English"));
        Settings::shared().setGameFolder(game);
    }
    // The settings are shared by the tests of a run, while the folder belongs to one test's bed; a
    // path left behind would point the next window at files that are gone.
    void cleanup() {
        Settings::shared().setGameFolder({});
        Settings::shared().setLastFxtFile({});
    }

    void aTextNumberSaysItsEntryOnHoverAndInTheStatusBar() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        // Rests the mouse on a character: line and column become a position in the text, and
        // Scintilla turns that into a point in the viewport. The 2 pixels added take the pointer
        // off the line's top edge. The old tip is hidden first, since the waiting comparison could
        // otherwise pass on the text of the tip before.
        const auto restOn = [text](int line, int column) {
            QToolTip::hideText();
            const long place = text->positionFromLineIndex(line, column);
            QTest::mouseMove(text->viewport(),
                             {static_cast<int>(text->SendScintilla(
                                  QsciScintilla::SCI_POINTXFROMPOSITION, 0, place)),
                              static_cast<int>(text->SendScintilla(
                                  QsciScintilla::SCI_POINTYFROMPOSITION, 0, place)) +
                                  2});
        };
        // The second digit of 7485, which begins at column 25.
        restOn(6, 26);
        QTRY_COMPARE(
            QToolTip::text(),
            QStringLiteral("7485: \"Get to the phone\"\nFrench: \"Va au t\u00e9l\u00e9phone\""));
        // A number that neither file has: the tip names each file that lacks it.
        restOn(7, 27);
        QTRY_COMPARE(
            QToolTip::text(),
            QStringLiteral("7486: no entry in ENGLISH.FXT\nFrench: no entry in french.fxt"));
        text->setFocus();
        text->setCursorPosition(5, 20);
        // Moves the caret from 20 to 23, behind the last digit, where it still counts as being on
        // the number.
        Press(*w, Qt::Key_End);
        QTRY_COMPARE(w->statusBar()->currentMessage(),
                     QStringLiteral("7485: \"Get to the phone\""));

        // The shown language is the author's choice, remembered.
        Settings::shared().setGameTextLanguage(QStringLiteral("French"));
        // The same place again: the chosen language now comes first, without the window being
        // opened anew.
        restOn(6, 26);
        QTRY_COMPARE(
            QToolTip::text(),
            QStringLiteral("7485: \"Va au t\u00e9l\u00e9phone\"\nEnglish: \"Get to the phone\""));
        Settings::shared().setGameTextLanguage(QStringLiteral("English"));
    }

    void ctrlSpaceInATextNumberListsTheEntriesByNumberOrWords() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        text->setFocus();
        // Column 30 is the end of 7486, so four Backspaces leave the field empty and the rest of
        // the line as it was.
        text->setCursorPosition(7, 30);
        for (int i = 0; i < 4; ++i)
            Press(*w, Qt::Key_Backspace);
        QTest::keyClicks(text, "bus");
        Press(*w, Qt::Key_Space, Qt::ControlModifier);
        auto* list = w->findChild<QListWidget*>("SynCompletionProposal1");
        QTRY_VERIFY(list->isVisible());
        // Of the two numbered entries only "Bus stop" has the word, and the letter case does not
        // matter.
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("7000  Bus stop"));
        Press(*w, Qt::Key_Return);
        // The number replaces the typed word; the words of the entry do not get into the script.
        QCOMPARE(LineText(*text, 7), QStringLiteral("525 MESSAGE_BRIEF 0 0 0 0 7000"));

        // Digits narrow the list; in another field Ctrl+Space offers the commands.
        for (int i = 0; i < 4; ++i)
            Press(*w, Qt::Key_Backspace);
        // Fits 7485 and not 7000.
        QTest::keyClicks(text, "74");
        Press(*w, Qt::Key_Space, Qt::ControlModifier);
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("7485  Get to the phone"));
        Press(*w, Qt::Key_Escape);
        text->setCursorPosition(3, 0);
        Press(*w, Qt::Key_Space, Qt::ControlModifier);
        QTRY_VERIFY(list->isVisible());
        // The text files have two numbered entries, so a list this long can only be the one of
        // commands.
        QVERIFY(list->count() > 100);
        Press(*w, Qt::Key_Escape);
    }

    void f12GoesToTheEntryAndShiftF12ListsTheLinesThatUseIt() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        text->setFocus();
        // Any place within the number will do: this is its third digit.
        text->setCursorPosition(6, 27);
        Press(*w, Qt::Key_F12);
        QCOMPARE(Page(*w), static_cast<int>(MainWindow::Page::GameText));
        QCOMPARE(CurrentEntry(*w), QStringLiteral("7485"));
        // The focus has to move as well, because the next key is meant for the table and not for
        // the script.
        QCOMPARE(QApplication::focusWidget(), Table(*w));

        Press(*w, Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(w->findChild<QLabel*>("referencesTitle")->text(),
                 QStringLiteral("2 lines use text 7485"));
        auto* uses = w->findChild<QTreeWidget*>("referencesList");
        QCOMPARE(uses->topLevelItemCount(), 2);
        QCOMPARE(QApplication::focusWidget(), uses);
        Press(*w, Qt::Key_Down);
        Press(*w, Qt::Key_Return);
        QCOMPARE(Page(*w), static_cast<int>(MainWindow::Page::Script));
        int line = 0, column = 0;
        text->getCursorPosition(&line, &column);
        // Column and line are compared in one go. The caret lands at the start of the number, not
        // at the start of the line.
        QCOMPARE(QPoint(column, line), QPoint(25, 6));

        // From the script, Shift+F12 on the number lists them too; on a missing entry F12 says so.
        text->setFocus();
        text->setCursorPosition(5, 21);
        Press(*w, Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(uses->topLevelItemCount(), 2);
        text->setFocus();
        text->setCursorPosition(7, 28);
        Press(*w, Qt::Key_F12);
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("ENGLISH.FXT has no entry 7486: \"add entry\" makes one"));
    }

    // Texts edited in place, an entry added by the missing-text finding's fix, undo and redo,
    // then the save: the files hold the changes and every other byte as it was.
    void theGameTextPageEditsUndoesAndSavesAsTheGameReads() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        text->setFocus();
        text->setCursorPosition(6, 27);
        Press(*w, Qt::Key_F12);
        // Opens the cell for editing. The keys that follow go to the focus widget, which is now
        // the cell's editor, and Ctrl+A lets the new text replace the old.
        Press(*w, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "Get to the phone, now");
        Press(*w, Qt::Key_Return); // the table takes the text once the key is handled
        QTRY_COMPARE(Table(*w)->currentIndex().data().toString(),
                     QStringLiteral("Get to the phone, now"));
        // Pressed in the table, so this takes back the edit of the entry and leaves the script
        // alone.
        Press(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Table(*w)->currentIndex().data().toString(), QStringLiteral("Get to the phone"));
        Press(*w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Table(*w)->currentIndex().data().toString(),
                 QStringLiteral("Get to the phone, now"));

        // The scan on Find && fix finds 7486 missing; its fix on Problems makes the entry.
        auto* fixer = w->findChild<FixerPage*>("Fixer");
        fixer->loadFxt(english_);
        fixer->findBrokenReferences();
        // The scan goes on after the call has returned; the list of problems is read when it is
        // done.
        QTRY_VERIFY(!fixer->scanning());
        auto* problems = w->findChild<QTreeWidget*>("problemsList");
        QTreeWidgetItem* missing = nullptr;
        // Looks again until the finding is listed, and keeps its row for the steps below. Column 2
        // holds the kind of finding.
        QTRY_VERIFY((missing = [problems]() -> QTreeWidgetItem* {
            for (int i = 0; i < problems->topLevelItemCount(); ++i) {
                if (problems->topLevelItem(i)->text(2) == QLatin1String("missing-text"))
                    return problems->topLevelItem(i);
            }
            return nullptr;
        }()));
        problems->setCurrentItem(missing);
        // The menu key on the row opens its menu; Enter takes its first mend.
        QString offered;
        // The menu runs an event loop of its own inside the key press that opens it, so the test
        // cannot act on it in the ordinary order. This timer, started beforehand, looks every 20
        // ms for a visible menu and works it from within.
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, [&offered, &chooser] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            // Stopped before the keys are sent, so that it does not fire again while they are
            // handled.
            chooser.stop();
            // Read first, because the menu is closed once Enter has been taken.
            offered = menu->actions().value(0)->text();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        chooser.start(20);
        // A list in a hidden dock could not take the focus, and the menu key needs it there.
        w->findChild<QDockWidget*>("problemsDock")->show();
        problems->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), problems);
        QTest::keyClick(problems, Qt::Key_Menu);
        // Needs no waiting: the key press above returns after the menu has closed.
        QCOMPARE(offered, QStringLiteral("Add entry 7486 to the game text"));
        QCOMPARE(Page(*w), static_cast<int>(MainWindow::Page::GameText));
        QTRY_COMPARE(CurrentEntry(*w), QStringLiteral("7486"));
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget())); // its text opened
        QTest::keyClicks(QApplication::focusWidget(), "Drive to the docks");
        Press(*w, Qt::Key_Return);
        QTRY_COMPARE(Table(*w)->currentIndex().data().toString(),
                     QStringLiteral("Drive to the docks"));

        auto* save = w->findChild<FlatButton*>("gameTextSave");
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        // Read back from the disk, so this checks the stored file and not the table. The new entry
        // stands before the closing ones, which are kept as they were.
        const GameTextFile english = GameTextFile::Read(ReadAll(english_).toStdString());
        QCOMPARE(english.entries,
                 (std::vector<std::string>{"[7485]Get to the phone, now", "[7000]Bus stop",
                                           "[7486]Drive to the docks", "[]\x1a", "[]"}));
        const GameTextFile french = GameTextFile::Read(ReadAll(french_).toStdString());
        // The added number goes into the French file too, with no text yet, as the words were
        // typed for English. The entry with its own line breaks comes through untouched.
        QCOMPARE(french.entries, (std::vector<std::string>{"[7485]Va au t\xe9l\xe9phone",
                                                           "[\r\n[7000]Arr\xeat", "[7486]", "[]"}));
        QCOMPARE(english.variant, kGameFxt);

        // Reopened, the window reads what was saved.
        w.reset();
        auto again = openedWindow();
        Text(*again)->setFocus();
        Text(*again)->setCursorPosition(7, 28);
        Press(*again, Qt::Key_F12);
        QCOMPARE(CurrentEntry(*again), QStringLiteral("7486"));
        QCOMPARE(Table(*again)->currentIndex().data().toString(),
                 QStringLiteral("Drive to the docks"));
    }

    // Another program's save of a text file since it was read is not lost unasked.
    void aSaveOverAFileChangedOnDiskAsksFirst() {
        auto w = openedWindow();
        Text(*w)->setFocus();
        Text(*w)->setCursorPosition(6, 27);
        Press(*w, Qt::Key_F12);
        // Removes entry 7485, which leaves a change to save.
        Press(*w, Qt::Key_Delete);
        // Stands for what another program stores: one entry, sharing no text with the file as it
        // was read.
        const GameTextFile theirs{kGameFxt, {"[7485]Their text"}};
        QTest::qWait(20); // a later time stamp, whatever the file system's grain
        WriteAll(english_, QByteArray::fromStdString(theirs.write()));
        auto* save = w->findChild<FlatButton*>("gameTextSave");
        // Queued before the click, since the question is modal and holds up the click until it is
        // answered.
        bed_->watcher.answerNext(ModalWatcher::press(QMessageBox::Cancel));
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QCOMPARE(bed_->watcher.texts.value(0),
                 QDir::toNativeSeparators(english_) +
                     QStringLiteral(" changed on disk since it was opened. Overwrite it, or "
                                    "cancel?"));
        // After Cancel both files are as they were on the disk. The French one had no conflict,
        // yet is not written either, so the two are not left half saved.
        QCOMPARE(ReadAll(english_), QByteArray::fromStdString(theirs.write()));
        QCOMPARE(ReadAll(french_), QByteArray::fromStdString(kFrench.write()));
        bed_->watcher.answerNext(ModalWatcher::click(QStringLiteral("Overwrite")));
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        // Overwriting stores the page's own entries whole and merges nothing: the other program's
        // text is gone, and so is the deleted 7485.
        QCOMPARE(GameTextFile::Read(ReadAll(english_).toStdString()).entries,
                 (std::vector<std::string>{"[7000]Bus stop", "[]\x1a", "[]"}));
    }

    // A text file made on the page is the game's kind, with the closing entries the game's have.
    void aNewTextFileIsStoredAsTheGamesOwn() {
        // Without a game folder the page starts with no text files, so the entry below can only go
        // into the new one.
        Settings::shared().setGameFolder({});
        auto w = openedWindow();
        w->showPage(MainWindow::Page::GameText);
        const QString made = bed_->files.filePath(QStringLiteral("SPANISH.FXT"));
        bed_->watcher.answerNext(ModalWatcher::chooseFile(made));
        auto* newFile = w->findChild<FlatButton*>("gameTextNewFile");
        QTest::mouseClick(newFile, Qt::LeftButton, {}, newFile->rect().center());
        // Answers the question for the new entry's number. Ctrl+A comes first so that the 1
        // replaces a number already standing in the field; the dialog itself gets the keys if none
        // of its widgets has the focus.
        bed_->watcher.answerNext([](QWidget* dialog) {
            QWidget* field = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, "1");
            QTest::keyClick(field, Qt::Key_Return);
        });
        auto* add = w->findChild<FlatButton*>("gameTextAdd");
        QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
        w->activateWindow(); // back from the dialog, as the window system gives it the keys
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The new entry's text opens for editing by itself, and the typing must wait for that
        // field.
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "Hola");
        Press(*w, Qt::Key_Return);
        QTRY_COMPARE(Table(*w)->currentIndex().data().toString(), QStringLiteral("Hola"));
        auto* save = w->findChild<FlatButton*>("gameTextSave");
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        const GameTextFile file = GameTextFile::Read(ReadAll(made).toStdString());
        QCOMPARE(file.variant, kGameFxt);
        // The two closing entries were never typed: the page supplies them, and the new entry
        // stands before them.
        QCOMPARE(file.entries, (std::vector<std::string>{"[1]Hola", "[]\x1a", "[]"}));
    }

    void closingWithChangedGameTextAsks() {
        auto w = openedWindow();
        Text(*w)->setFocus();
        Text(*w)->setCursorPosition(6, 27);
        Press(*w, Qt::Key_F12);
        Press(*w, Qt::Key_Delete);
        // With 7485 gone, the next entry becomes the current one.
        QCOMPARE(CurrentEntry(*w), QStringLiteral("7000"));
        bed_->watcher.answerNext(ModalWatcher::press(QMessageBox::Cancel));
        // Cancel keeps the window open, so the same window can be closed again below with another
        // answer.
        QVERIFY(!w->close());
        QCOMPARE(bed_->watcher.texts.value(0),
                 QStringLiteral("Save the changes to the game text?"));
        bed_->watcher.answerNext(ModalWatcher::press(QMessageBox::Discard));
        QVERIFY(w->close());
        // Discard leaves the file byte for byte as init() wrote it.
        QCOMPARE(ReadAll(english_), QByteArray::fromStdString(kEnglish.write()));
    }
};

TESSARY_TEST_MAIN(GameTextTest)
#include "GameTextTest.moc"
