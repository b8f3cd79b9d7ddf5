// Reading the script as a program in the window, with the author's keys: going to the line a
// field names and back, the References list and the occurrence marks, renaming a line's number,
// renumbering a section and the Outline.
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/WindowTestBed.h"

#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"
#include "navigation/OccurrenceMarks.h"
#include "widgets/NumberField.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

namespace {
const QByteArray kScript = "[1]\r\n"
                           "Test, 22, nyc.cmp, 0,\r\n"
                           "100 1 1 1 1 0\r\n"
                           "10 (1,2,4) CAR 5 0\r\n"        // 3
                           "11 (3,4,4) PLAYER 10 0\r\n"    // 4: [car] 10
                           "14 (6,6,4) TRIGGER 1000 2\r\n" // 5: [line] 1000
                           "-1\r\n"
                           "1000 CHECK_CAR 10 1010 0 -1 0\r\n" // 7: [car] 10, [succ] 1010
                           "1010 KILL_PED 11 0 1000 0 100\r\n" // 8: [fail] 1000
                           "1020 CHECK_CAR 99 0 0 -1 0\r\n"    // 9: [car] 99, no line's
                           "-1\r\n";

// The point holds the column as x and the line as y, the reverse of the order setCursorPosition
// takes. A caret set with setCursorPosition(8, 20) therefore compares equal to QPoint(20, 8).
QPoint CaretOf(const ScriptEditor& text) {
    int line = 0, column = 0;
    text.getCursorPosition(&line, &column);
    return {column, line};
}

// Scintilla takes the position in the second argument of both messages and leaves the first
// unused. The y it returns is the top edge of the line, so two pixels are added to land inside the
// line and not on its border.
QPoint PointOf(ScriptEditor& text, long place) {
    return {static_cast<int>(text.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, place)),
            static_cast<int>(text.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, place)) +
                2};
}

// The editor hands out a line together with its line end, so both characters of the CR LF are
// dropped before a comparison with plain text.
QString LineText(ScriptEditor& text, int line) {
    return text.text(line).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

// Scintilla answers 0 where the indicator does not cover the position, so a nonzero value means
// that this one character is marked. The caller picks a column inside the number it asks about.
bool MarkedAsOccurrence(ScriptEditor& text, int line, int column) {
    const long position = text.positionFromLineIndex(line, column);
    return text.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, OccurrenceMarks::kIndicator,
                              position) != 0;
}

// Types into the dialog's focused field and presses Enter, as the author answers it.
ModalWatcher::Answer TypeAndEnter(const QString& typed) {
    // The text is captured by value because the answer runs later, when the dialog is up and this
    // function has long returned.
    return [typed](QWidget* dialog) {
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the dialog did not become active");
        // A dialog in which no widget has the focus gets the keys itself.
        QWidget* field = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        // Ctrl+A selects what the field already holds, so the typed text replaces it. Without
        // this, typing 20 into a field that offers 10 would add to the old number.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    };
}
} // namespace

// Each test opens its own window on a script, drives it with keys or the mouse and reads back the
// caret, the text and the status bar. Dialogs are answered through the bed's watcher: an answer is
// queued before the key that opens the dialog, and the watcher's records are compared afterwards.
class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestBed> bed_;

    // The caller owns the window and drops it at the end of the test, before init() replaces the
    // bed that opened it. A window that does not become active gives a warning and the test goes
    // on, so look for that warning first when later key presses seem to do nothing.
    std::unique_ptr<MainWindow> openedWindow(const QByteArray& script = kScript) {
        auto window = bed_->openWindow(script);
        // Keys reach the menu's shortcuts in the active window only.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return window;
    }

    static ScriptEditor* Text(MainWindow& w) { return w.findChild<ScriptEditor*>("text_"); }
    static QString Status(MainWindow& w) { return w.statusBar()->currentMessage(); }
    // After a dialog, the window takes the keys again once it is active.
    static void Activate(MainWindow& w) {
        // The window is given 200 ms to become active by itself, as it may when a dialog closes.
        // It is asked for explicitly if that time runs out.
        if (QTest::qWaitFor([&w] { return w.isActiveWindow(); }, 200))
            return;
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("the window is not active");
    }
    static void Press(MainWindow& w, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Activate(w);
        // The key goes to whichever widget has the focus in this window, so the same call types
        // into the script or moves through a list. Tests that need the script to get the key set
        // its focus beforehand.
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, key, modifiers);
    }
    // Opens a menu with its access key and chooses an item with its own.
    static void ChooseFromMenu(MainWindow& w, char menuKey, char itemKey) {
        Activate(w);
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, menuKey, Qt::AltModifier);
        // The popup has to be open before the item's key is sent, since that key goes to the popup
        // and not to the window.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), itemKey);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so the watcher's counts
    // start from nothing every time.
    void init() { bed_ = std::make_unique<WindowTestBed>(); }

    // Tab and Shift+Tab from the script go round the controls that are shown: never into a
    // dock that is closed or tabbed behind another, and back to the script.
    void tabFromTheScript_goesOnlyToControlsThatAreShown_data() {
        QTest::addColumn<QStringList>("shown"); // docks shown, the last one raised
        QTest::newRow("no dock") << QStringList();
        QTest::newRow("problems") << QStringList({"problemsDock"});
        QTest::newRow("references") << QStringList({"referencesDock"});
        QTest::newRow("references behind problems")
            << QStringList({"referencesDock", "problemsDock"});
        QTest::newRow("problems behind references")
            << QStringList({"problemsDock", "referencesDock"});
        QTest::newRow("outline and problems") << QStringList({"outlineDock", "problemsDock"});
    }

    void tabFromTheScript_goesOnlyToControlsThatAreShown() {
        QFETCH(QStringList, shown);
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        // Every dock is set, not just the wanted ones, so the row does not depend on which docks
        // the window opens with.
        for (auto* dock : w->findChildren<QDockWidget*>())
            dock->setVisible(shown.contains(dock->objectName()));
        // Raising in list order leaves the last name in front where docks share a tab group. That
        // is what tells "references behind problems" from its reverse, although both rows show the
        // same two docks.
        for (const QString& name : shown)
            w->findChild<QDockWidget*>(name)->raise();
        // Lets the event loop lay the docks out, because the visible regions checked below depend
        // on the finished layout.
        QTest::qWait(20);
        for (const Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
            text->setFocus();
            int steps = 0;
            // The key is pressed before the loop's condition is tested, as the focus starts in the
            // script and the loop would otherwise end at once. The count stops a round that does
            // not come back: after 20 presses the loop ends and the comparison below it fails.
            do {
                Press(*w, Qt::Key_Tab, direction);
                QWidget* focus = QApplication::focusWidget();
                QVERIFY(focus);
                // Qt counts a widget as visible even when others cover it, so isVisible() alone
                // would accept a control in a dock behind another. The visible region is empty for
                // such a control.
                QVERIFY2(focus->isVisible() && focus->isEnabled() &&
                             !focus->visibleRegion().isEmpty(),
                         qPrintable(focus->objectName() + " is not to be seen"));
            } while (QApplication::focusWidget() != text && ++steps < 20);
            QCOMPARE(QApplication::focusWidget(), text);
        }
    }

    void f12GoesToTheNamedLine_andAltLeftAndRightFollowThePlacesThroughEdits() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        text->setCursorPosition(7, 19); // on [succ] 1010
        Press(*w, Qt::Key_F12);
        QCOMPARE(CaretOf(*text), QPoint(0, 8));
        text->setCursorPosition(8, 20); // on [fail] 1000
        Press(*w, Qt::Key_F12);
        QCOMPARE(CaretOf(*text), QPoint(0, 7));

        Press(*w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(CaretOf(*text), QPoint(20, 8));
        Press(*w, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(CaretOf(*text), QPoint(0, 7));

        // A line put in above: the places move down with their lines.
        text->setCursorPosition(3, 0);
        Press(*w, Qt::Key_Return);
        Press(*w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(CaretOf(*text), QPoint(20, 9));
        Press(*w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(CaretOf(*text), QPoint(19, 8));

        // The line with 99 was at index 9 and is at 10 since the insertion. A jump without a
        // target leaves the caret where it was and gives its reason in the status bar.
        text->setCursorPosition(10, 16); // [car] 99
        Press(*w, Qt::Key_F12);
        QCOMPARE(CaretOf(*text), QPoint(16, 10));
        QCOMPARE(Status(*w), QStringLiteral("No object line 99 in this section"));
        text->setCursorPosition(10, 6); // the word
        Press(*w, Qt::Key_F12);
        QCOMPARE(Status(*w), QStringLiteral("No line number at the caret"));
    }

    void ctrlClickGoesToTheNamedLine() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        // The number 10 covers columns 18 and 19 here, so column 20 is the edge just behind it. A
        // click at the end of a field still counts as a click on that field.
        const long place = text->positionFromLineIndex(4, 20); // PLAYER's [car] 10
        QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          PointOf(*text, place));
        QCOMPARE(CaretOf(*text), QPoint(0, 3));
    }

    // The mouse resting on a word tells its template and the reference page's text; on a field,
    // its name and the line it names.
    void restingTheMouse_tellsWhatAWordAndAFieldMean() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        const auto restOn = [text](int line, int column) {
            // The old tip is taken down first, so that its text cannot be mistaken for the new one
            // while the comparison waits for the tip to appear.
            QToolTip::hideText();
            const long place = text->positionFromLineIndex(line, column);
            QTest::mouseMove(text->viewport(), PointOf(*text, place));
        };
        restOn(7, 7);
        QTRY_COMPARE(QToolTip::text(),
                     QStringLiteral("CHECK_CAR [car] [succ] [fail] [remap] [score]\nSucceeds when "
                                    "the player drives the car of the given line (in the given "
                                    "remap, when that is above -1)."));
        restOn(7, 19);
        QTRY_COMPARE(
            QToolTip::text(),
            QStringLiteral("[succ]: names action line 1010:\n1010 KILL_PED 11 0 1000 0 100"));
        // A field with a problem shows two texts in one tip: the problem's message first, then the
        // field's own meaning on the next line.
        restOn(9, 16);
        QTRY_COMPARE(QToolTip::text(),
                     QStringLiteral("error: [car] names line 99, which is no object line of this "
                                    "section\n[car]: no object line 99 in this section"));
        // On a line's own number the tip counts the fields that name it. For 1000 these are [line]
        // of the TRIGGER and [fail] of the KILL_PED.
        restOn(7, 1);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("action line 1000, named by 2 fields"));
    }

    void theHistoryKeepsAtLeastFiftyPlaces() {
        QByteArray script = "[1]\r\nT\r\n100 1 1 1 1 0\r\n10 (1,1,4) CAR 1 0\r\n-1\r\n";
        constexpr int kJumps = 60;
        for (int i = 0; i <= kJumps; ++i)
            script += QByteArray::number(1000 + i) + " CHECK_CAR 10 " +
                      QByteArray::number(1001 + i) + " 0 -1 0\r\n";
        auto w = openedWindow(script + "-1\r\n");
        ScriptEditor* text = Text(*w);
        for (int i = 0; i < kJumps; ++i) {
            // The actions start at index 5, after the header lines, one object line and its -1.
            // Column 19 lies inside the [succ] number, as all these numbers have four digits.
            text->setCursorPosition(5 + i, 19);
            Press(*w, Qt::Key_F12);
        }
        QCOMPARE(CaretOf(*text), QPoint(0, 5 + kJumps));
        for (int i = 0; i < kJumps; ++i)
            Press(*w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(CaretOf(*text), QPoint(19, 5));
    }

    void shiftF12ListsTheReferences_enterJumps_andTheOccurrencesAreMarked() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        text->setCursorPosition(7, 2); // the declaration of action line 1000
        Press(*w, Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(Status(*w), QStringLiteral("2 references to action line 1000"));
        auto* list = w->findChild<QTreeWidget*>("referencesList");
        QVERIFY(list->isVisible());
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + " " + list->topLevelItem(i)->text(1) + " " +
                        list->topLevelItem(i)->text(2);
        // The declaration comes first, although the TRIGGER stands above it in the script; the
        // references follow in the order of the text. The first column counts lines from 1, so
        // index 7 shows as 8.
        QCOMPARE(rows, (QStringList{"8 declared 1000 CHECK_CAR 10 1010 0 -1 0",
                                    "6 [line] 14 (6,6,4) TRIGGER 1000 2",
                                    "9 [fail] 1010 KILL_PED 11 0 1000 0 100"}));

        // The marks may come a little after the key, so the count is waited for. Three are the
        // declaration and its two references, and the single checks below can then read the
        // indicators directly.
        QTRY_COMPARE(w->findChild<OccurrenceMarks*>()->markedCount(), 3);
        QVERIFY(MarkedAsOccurrence(*text, 7, 1));
        QVERIFY(MarkedAsOccurrence(*text, 5, 20));
        QVERIFY(MarkedAsOccurrence(*text, 8, 20));
        QVERIFY(!MarkedAsOccurrence(*text, 7, 19)); // 1010

        QVERIFY(list->hasFocus()); // the keys go on to the list
        QVERIFY(list->viewport()->height() >= 6 * list->sizeHintForRow(0));
        Press(*w, Qt::Key_Down);
        Press(*w, Qt::Key_Down);
        Press(*w, Qt::Key_Return);
        QCOMPARE(CaretOf(*text), QPoint(19, 8));
        QVERIFY(text->hasFocus());
        // A jump from the list enters the same history as F12, so Alt+Left returns to the caret's
        // place before the list was opened.
        Press(*w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(CaretOf(*text), QPoint(2, 7));

        text->setCursorPosition(9, 16); // [car] 99: named, declared nowhere
        Press(*w, Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(Status(*w),
                 QStringLiteral("1 reference to object line 99, which no line declares"));
    }

    void f2RenamesWithEveryReferenceInOneUndoStep_orRefusesWithTheReason() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        const QString before = text->text();
        text->setCursorPosition(3, 0); // object line 10
        const struct {
            QString typed;
            QString reason;
        } refusals[] = {
            {"11", "Object line 10 is not renamed: object line 11 is taken, on line 5"},
            {"4O", "Object line 10 is not renamed: '4O' is not a whole number"},
            {"40000", "Object line 10 is not renamed: line numbers run from 0 to 32767"},
        };
        for (const auto& refusal : refusals) {
            // Two dialogs follow one F2, and the answers are used in the order they were queued:
            // the number is typed into the first, and the refusal is closed with OK.
            bed_->watcher.answerNext(TypeAndEnter(refusal.typed));
            bed_->watcher.answerNext(ModalWatcher::press(QMessageBox::Ok));
            Press(*w, Qt::Key_F2);
            // The distance from the start of the array is the round's index, so 1, 2 and 3 texts
            // are expected in turn. The number dialog adds none; one refusal is recorded for each
            // round.
            QTRY_COMPARE(bed_->watcher.texts.size(),
                         static_cast<qsizetype>(&refusal - refusals + 1));
            QCOMPARE(bed_->watcher.texts.last(), refusal.reason);
            QCOMPARE(text->text(), before);
        }

        Press(*w, Qt::Key_F12, Qt::ShiftModifier); // the list follows the rename
        // Listing the references moved the focus to the list, so it goes back to the script before
        // F2 and the later Ctrl+Z.
        text->setFocus();
        bed_->watcher.answerNext(TypeAndEnter("20"));
        Press(*w, Qt::Key_F2);
        QTRY_COMPARE(LineText(*text, 3), QStringLiteral("20 (1,2,4) CAR 5 0"));
        auto* list = w->findChild<QTreeWidget*>("referencesList");
        QCOMPARE(w->findChild<QLabel*>("referencesTitle")->text(),
                 QStringLiteral("2 references to object line 20"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("20 (1,2,4) CAR 5 0"));
        QCOMPARE(LineText(*text, 4), QStringLiteral("11 (3,4,4) PLAYER 20 0"));
        QCOMPARE(LineText(*text, 7), QStringLiteral("1000 CHECK_CAR 20 1010 0 -1 0"));
        QCOMPARE(Status(*w), QStringLiteral("Object line 10 renamed to 20, with 2 references"));
        // The rename changed three lines: the declaration and the [car] fields of PLAYER and
        // CHECK_CAR. One Ctrl+Z has to restore them all, so they must form a single undo step.
        Press(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text->text(), before);
    }

    // Line 0 keeps its number whatever is typed: the author is told before typing one.
    void f2OnLineZero_refusesAtOnce() {
        auto w = openedWindow("[1]\r\nT, 22, nyc.cmp, 0,\r\n100 1 1 1 1 0\r\n-1\r\n"
                              "0 DONOWT 0 0 0 0 0\r\n-1\r\n");
        // This script has no object lines, so the first action line stands at index 4, right after
        // the -1 that ends the empty object list.
        Text(*w)->setCursorPosition(4, 0);
        bed_->watcher.answerNext(ModalWatcher::press(QMessageBox::Ok));
        Press(*w, Qt::Key_F2);
        QTRY_COMPARE(bed_->watcher.texts.size(), qsizetype{1});
        QCOMPARE(bed_->watcher.texts.last(),
                 QStringLiteral("Action line 0 is not renamed: action line 0 is the line the "
                                "game runs all the time: no line moves in or out of it"));
        QCOMPARE(bed_->watcher.objectNames.size(), qsizetype{1}); // no number was asked for
    }

    // Problems, turned on, comes to the front of References; each shows its rows.
    void problemsTurnedOn_comesInFrontOfReferences() {
        auto w = openedWindow();
        // References is opened first, so that there is a dock for Problems to come in front of.
        Text(*w)->setCursorPosition(7, 2);
        Press(*w, Qt::Key_F12, Qt::ShiftModifier);
        ChooseFromMenu(*w, 'v', 'b');
        auto* problems = w->findChild<QTreeWidget*>("problemsList");
        QTRY_VERIFY(!problems->visibleRegion().isEmpty());
        QVERIFY(w->findChild<QTreeWidget*>("referencesList")->visibleRegion().isEmpty());
        QVERIFY(problems->viewport()->height() >= 6 * problems->sizeHintForRow(0));
    }

    void renumberSection_reportsAndIsOneUndoStep_orRefusesWithTheReason() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        const QString before = text->text();
        text->setCursorPosition(8, 0);
        // The section has three object lines, which would become 32767, 32777 and 32787. The whole
        // request is refused before any line changes, even though the first number alone would
        // fit.
        bed_->watcher.answerNext(TypeAndEnter("32767"));
        bed_->watcher.answerNext(ModalWatcher::press(QMessageBox::Ok));
        ChooseFromMenu(*w, 'e', 'i');
        QTRY_COMPARE(bed_->watcher.texts.size(), qsizetype{1});
        QCOMPARE(bed_->watcher.texts.last(),
                 QStringLiteral("Section 1 is not renumbered: the numbers would pass 32767: the "
                                "object lines from 32767 in steps of 10 would end at 32787"));
        QCOMPARE(text->text(), before);

        bed_->watcher.answerNext(TypeAndEnter("100"));
        ChooseFromMenu(*w, 'e', 'i');
        QTRY_COMPARE(LineText(*text, 3), QStringLiteral("100 (1,2,4) CAR 5 0"));
        QCOMPARE(bed_->watcher.objectNames.last(), QStringLiteral("RenumberDialog"));
        // Object and action lines are numbered apart, so both runs start at 100 and a field's kind
        // decides which one it follows: [line] 1000 becomes action 100, [car] 10 becomes object
        // 100. The six references are one each in PLAYER and TRIGGER and two each in the first
        // CHECK_CAR and KILL_PED. The 99 names no line and stays.
        const QStringList after = {"100 (1,2,4) CAR 5 0",          "110 (3,4,4) PLAYER 100 0",
                                   "120 (6,6,4) TRIGGER 100 2",    "-1",
                                   "100 CHECK_CAR 100 110 0 -1 0", "110 KILL_PED 110 0 100 0 100",
                                   "120 CHECK_CAR 99 0 0 -1 0"};
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(LineText(*text, 3 + i), after[i]);
        QCOMPARE(Status(*w), QStringLiteral("6 lines and 6 references renumbered, 1 reference to "
                                            "missing lines left"));
        QCOMPARE(CaretOf(*text).y(), 8);
        text->setCursorPosition(8, 12); // after "1010 KILL_PED": a tip would show there
        Press(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text->text(), before);
        // Undo takes the numbers back where they stand; the caret stays with the author, and no
        // tip comes up as if the author had typed.
        QTest::qWait(20);
        QCOMPARE(CaretOf(*text), QPoint(12, 8));
        QCOMPARE(text->SendScintilla(QsciScintilla::SCI_CALLTIPACTIVE), 0);
    }

    // The generator's lines go after the caret's section's own, unless the author chose numbers.
    void theCodeGeneratorNumbersOnFromTheCaretsSection() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        text->setCursorPosition(8, 0);
        const auto field = [&w](const char* name) {
            return w->findChild<NumberField*>(QString::fromLatin1(name));
        };
        // The amount is set before the page is opened, so the first values read there already
        // include it.
        field("inp_number")->setPosition(3);
        for (int page = 0; page < 3; ++page)
            Press(*w, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->currentPage(), MainWindow::Page::CodeGenerator);
        QCOMPARE(field("startObjects")->position(), 15);
        QCOMPARE(field("startActions")->position(), 1021);
        // The start-up lines come after the generated ones, six action lines for each of the
        // three: 1021 + 18 = 1039. With an amount of 0 they begin at 1021 itself.
        QCOMPARE(field("inp_act2")->position(), 1021 + 3 * 6);

        field("inp_number")->setPosition(0); // the start-up lines follow the amount
        QCOMPARE(field("inp_act2")->position(), 1021);
        field("inp_number")->setPosition(3);
        QCOMPARE(field("inp_act2")->position(), 1021 + 3 * 6);

        field("startActions")->setPosition(5000); // the author's own
        // Leaving the page and coming back is when a proposed number could replace the author's
        // 5000, so the value is read after the return.
        Press(*w, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        Press(*w, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(field("startActions")->position(), 5000);
    }

    void theOutlineFollowsTheCaret_filters_andJumps() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        ChooseFromMenu(*w, 'v', 'u');
        auto* view = w->findChild<QTreeView*>("outlineView");
        auto* filter = w->findChild<QLineEdit*>("outlineFilter");
        QTRY_VERIFY(view->isVisible());
        QVERIFY(filter->hasFocus());
        QTRY_COMPARE(view->model()->rowCount(), 1);
        QCOMPARE(view->model()->index(0, 0).data().toString(),
                 QStringLiteral("[1] Test, 22, nyc.cmp, 0,"));
        // Three object lines and three action lines make the six rows. The header lines and the -1
        // that closes each list get none.
        QCOMPARE(view->model()->rowCount(view->model()->index(0, 0)), 6);

        text->setFocus();
        text->setCursorPosition(8, 3);
        QTRY_COMPARE(view->currentIndex().data().toString(), QStringLiteral("1010 KILL_PED"));
        text->setCursorPosition(4, 3);
        QTRY_COMPARE(view->currentIndex().data().toString(), QStringLiteral("11 PLAYER"));

        Activate(*w);
        filter->setFocus();
        QTest::keyClicks(filter, "check");
        QCOMPARE(view->model()->rowCount(view->model()->index(0, 0)), 2);
        QTest::keyClick(filter, Qt::Key_Return); // to the list
        QTRY_VERIFY(view->hasFocus());
        view->setCurrentIndex(view->model()->index(1, 0, view->model()->index(0, 0)));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(CaretOf(*text), QPoint(0, 9));
        QVERIFY(text->hasFocus());

        // Typing reaches the outline once the text has been read again.
        text->setCursorPosition(9, 0);
        QTest::keyClicks(text, "1030 DONOWT 0 0 0 0 0\r");
        // The filter still holds "check", which would hide the new DONOWT line. It is cleared so
        // that the count can reach all seven rows.
        filter->clear();
        QTRY_COMPARE(view->model()->rowCount(view->model()->index(0, 0)), 7);
    }
};

TESSARY_TEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
