// The script checker in the window: marks while typing, the Problems list, F8.
#include "support/CityFile.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/WindowTestBed.h"

#include "app/MainWindow.h"
#include "check/ProblemMarks.h"
#include "editor/ScriptEditor.h"
#include "settings/Settings.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>

#include <memory>

namespace {
// The car line lacks a field; the CHECK_CAR (line 0, which runs every time) jumps to line 30,
// which is not there.
const QByteArray kScript = "[1]\r\nTown, 22, nyc.cmp, 0,\r\n100 1 1 1 1 0\r\n"
                           "0 (1,1,4) CAR 1\r\n-1\r\n"
                           "0 CHECK_CAR 0 30 0 -1 0\r\n20 MISSION_END 0 -1 0 0 0\r\n-1\r\n";
constexpr int kCarLine = 3;
constexpr int kCheckLine = 5;

// The indicator's value at a position is 0 where it is not drawn, so this asks about one character
// and not the whole line.
bool Squiggled(ScriptEditor& text, int indicator, int line, int column) {
    const long position = text.positionFromLineIndex(line, column);
    return text.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, indicator, position) != 0;
}

// markersAtLine gives a bit mask with one bit for each marker number, so a line can carry an error
// mark and a warning mark together.
bool Marked(ScriptEditor& text, int marker, int line) {
    return (text.markersAtLine(line) & (1 << marker)) != 0;
}

// The column is x and the line is y, so expected values read QPoint(column, line), the reverse of
// the order Squiggled takes.
QPoint CaretAt(const ScriptEditor& text) {
    int line = 0, column = 0;
    text.getCursorPosition(&line, &column);
    return {column, line};
}

// Asked anew for each key, because a jump moves the focus from a page to the text. The window
// itself stands in when nothing in it has the focus.
QWidget* KeyTarget(QWidget& window) {
    return window.focusWidget() ? window.focusWidget() : &window;
}
} // namespace

// Checking runs a moment after a change, so the tests wait with QTRY_ for the first sign of a
// result and then compare the rest of that result directly.
class ProblemsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestBed> bed_;

    std::unique_ptr<MainWindow> openedWindow(const QByteArray& script = kScript) {
        return bed_->openWindow(script);
    }

    // These lookups go by object name, so renaming a widget or action in the window still compiles
    // and fails only when the tests run.
    static QTreeWidget* List(MainWindow& w) { return w.findChild<QTreeWidget*>("problemsList"); }
    static ScriptEditor* Text(MainWindow& w) { return w.findChild<ScriptEditor*>("text_"); }
    static QAction* Action(MainWindow& w, const char* name) {
        return w.findChild<QAction*>(QString::fromLatin1(name));
    }

private slots:
    void init() { bed_ = std::make_unique<WindowTestBed>(); }

    void typingAFault_marksIt_andMendingItTakesTheMarksAway() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        auto* status = w->findChild<QLabel*>("problemStatus");
        QTRY_VERIFY(Squiggled(*text, ProblemMarks::kErrorIndicator, kCarLine, 10));
        QVERIFY(Marked(*text, ProblemMarks::kErrorMarker, kCarLine));
        QVERIFY(Squiggled(*text, ProblemMarks::kWarningIndicator, kCheckLine, 14));
        QVERIFY(Marked(*text, ProblemMarks::kWarningMarker, kCheckLine));
        QCOMPARE(status->text(), QStringLiteral("1 error, 1 warning"));

        text->setFocus();
        // Column 15 is the end of "0 (1,1,4) CAR 1", so the keys make it "CAR 1 0" and supply the
        // missing second field.
        text->setCursorPosition(kCarLine, 15);
        QTest::keyClicks(text, " 0");
        QTRY_VERIFY(!Marked(*text, ProblemMarks::kErrorMarker, kCarLine));
        QVERIFY(!Squiggled(*text, ProblemMarks::kErrorIndicator, kCarLine, 10));
        QCOMPARE(status->text(), QStringLiteral("0 errors, 1 warning"));

        // Two backspaces, one for the 0 and one for the blank, bring back the faulty line.
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Backspace);
        QTRY_VERIFY(Squiggled(*text, ProblemMarks::kErrorIndicator, kCarLine, 10));
        // The squiggle starts at the C of CAR in column 10: the blank before it and the line's end
        // at 15 stay clear.
        QVERIFY(!Squiggled(*text, ProblemMarks::kErrorIndicator, kCarLine, 9));
        QVERIFY(!Squiggled(*text, ProblemMarks::kErrorIndicator, kCarLine, 15));
    }

    // Over the text, the problems there come first and what the word means after them.
    void restingTheMouseOnAMark_showsItsMessage() {
        auto w = openedWindow();
        ScriptEditor* text = Text(*w);
        QTRY_VERIFY(Marked(*text, ProblemMarks::kErrorMarker, kCarLine));
        // Column 11 is the A of CAR, inside both the squiggle and the word, so the tip has both
        // parts to show.
        const long position = text->positionFromLineIndex(kCarLine, 11);
        const int y = static_cast<int>(
            text->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, position));
        const int x = static_cast<int>(
            text->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, position));
        // Emitting the signal stands in for a resting mouse, so the test needs neither a real
        // pointer nor the dwell time.
        emit text->SCN_DWELLSTART(static_cast<int>(position), x, y);
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("error: CAR takes 2 fields after the word; this line has 1\n"
                                "(X,Y,Z) CAR [model] [angle]\n"
                                "Puts a car of the given model on the map, turned to the given "
                                "angle."));
        emit text->SCN_DWELLEND(static_cast<int>(position), x, y);
        // Position -1 means no character is under the mouse; only y still tells the line, so the
        // tip has the problem but no word to explain.
        emit text->SCN_DWELLSTART(-1, 2, y); // on the mark in the margin
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("error: CAR takes 2 fields after the word; this line has 1"));
    }

    void problemsList_doubleClickAndEnter_jumpToTheProblem() {
        auto w = openedWindow();
        // Without an active window QApplication::focusWidget() is null, and the focus comparison
        // below would fail.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        ScriptEditor* text = Text(*w);
        Action(*w, "ViewProblemsItem")->trigger();
        QTreeWidget* list = List(*w);
        QVERIFY(list->isVisible());
        QTRY_COMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("4:11"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("6:15"));
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        // Leaves the script's page, so that the jump has to bring page 0 back as well as move the
        // caret.
        pages->setCurrentIndex(4);

        const QRect second = list->visualItemRect(list->topLevelItem(1));
        // An item view accepts a double click only on the item last pressed, so a plain click on
        // the row goes first. visualItemRect is in viewport coordinates, hence the viewport as
        // target.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(CaretAt(*text), QPoint(14, kCheckLine));
        // The caret only stands at the problem; a selection would be replaced by the next key
        // typed.
        QVERIFY(!text->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), text);

        list->setFocus();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(CaretAt(*text), QPoint(10, kCarLine));
        QVERIFY(!text->hasSelectedText());
    }

    // With the game folder known, a car on the water of the section's city is a warning; without
    // it, the checker says nothing of the city.
    void aCarOnTheCitysWater_isWarnedOfWithTheGameFolderKnown() {
        // The file is NYC.CMP while the script says nyc.cmp, so the city must be found whatever
        // the case of its name.
        WriteAll(bed_->files.filePath(QStringLiteral("NYC.CMP")),
                 QByteArray::fromStdString(SampleCity().bytes()));
        auto w = openedWindow("[1]\r\nCity, 22, nyc.cmp, 0,\r\n100 1 1 1 1 0\r\n"
                              "1 (1,0,4) CAR 5 0\r\n-1\r\n-1\r\n");
        auto* status = w->findChild<QLabel*>("problemStatus");
        QTRY_COMPARE(status->text(), QStringLiteral("0 errors, 0 warnings"));
        // Nothing is typed here: the change of setting alone must bring a new check.
        Settings::shared().setGameFolder(bed_->files.path());
        QTRY_COMPARE(status->text(), QStringLiteral("0 errors, 1 warning"));
        Settings::shared().setGameFolder({});
        QTRY_COMPARE(status->text(), QStringLiteral("0 errors, 0 warnings"));
    }

    void f8AndShiftF8_goFromProblemToProblemFromAnyPage() {
        auto w = openedWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        ScriptEditor* text = Text(*w);
        // The jumps need a finished check, so the test waits for its marks before the first key.
        QTRY_VERIFY(Marked(*text, ProblemMarks::kWarningMarker, kCheckLine));
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        pages->setCurrentIndex(3);
        QTest::keyClick(KeyTarget(*w), Qt::Key_F8);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(CaretAt(*text), QPoint(10, kCarLine));
        QTest::keyClick(KeyTarget(*w), Qt::Key_F8);
        QCOMPARE(CaretAt(*text), QPoint(14, kCheckLine));
        QTest::keyClick(KeyTarget(*w), Qt::Key_F8); // round to the first
        QCOMPARE(CaretAt(*text), QPoint(10, kCarLine));
        QTest::keyClick(KeyTarget(*w), Qt::Key_F8, Qt::ShiftModifier); // and back to the last
        QCOMPARE(CaretAt(*text), QPoint(14, kCheckLine));
        QVERIFY(!text->hasSelectedText());
        // Moving between problems must leave the text as it was.
        QCOMPARE(text->scriptLines()[kCarLine], std::string("0 (1,1,4) CAR 1"));
    }

    void liveCheckingAndTheList_areSwitchedInTheViewMenuAndRemembered() {
        {
            // The inner block destroys this window before the next one opens, so the second can
            // know the switches only from what was remembered.
            auto w = openedWindow();
            ScriptEditor* text = Text(*w);
            QTRY_VERIFY(Marked(*text, ProblemMarks::kErrorMarker, kCarLine));
            QVERIFY(Action(*w, "ViewLiveCheckItem")->isChecked());
            QVERIFY(!List(*w)->isVisible());
            Action(*w, "ViewLiveCheckItem")->trigger();
            // Compared without waiting: switching off takes the marks away at once, not at a next
            // check.
            QVERIFY(!Marked(*text, ProblemMarks::kErrorMarker, kCarLine));
            QVERIFY(!Squiggled(*text, ProblemMarks::kErrorIndicator, kCarLine, 10));
            QVERIFY(!w->findChild<QLabel*>("problemStatus")->isVisible());
            Action(*w, "ViewProblemsItem")->trigger();
            QVERIFY(List(*w)->isVisible());
            QCOMPARE(List(*w)->topLevelItemCount(), 0);
        }
        auto w = openedWindow();
        QVERIFY(!Action(*w, "ViewLiveCheckItem")->isChecked());
        QVERIFY(List(*w)->isVisible());
        // A QTRY_ for 0 rows would pass at once, before a wrongly started check could fill the
        // list, so the time has to be waited out.
        QTest::qWait(800); // more than the pause before a check and the check itself
        QCOMPARE(List(*w)->topLevelItemCount(), 0);
        // Switching on checks the text already there, with no edit needed.
        Action(*w, "ViewLiveCheckItem")->trigger();
        QTRY_COMPARE(List(*w)->topLevelItemCount(), 2);
    }

    void aTextFullOfProblems_marksAndListsTheFirstFiveThousand() {
        QByteArray script = "[1]\r\nT\r\n1 1 1 1 1 1\r\n";
        for (int i = 0; i < 6000; ++i)
            script += QByteArray::number(i) + " (1,1,4) CAR 1\r\n";
        auto w = openedWindow(script); // each car lacks a field, and the lists their -1
        QVERIFY(QTest::qWaitForWindowActive(w.get())); // for the keys below
        ScriptEditor* text = Text(*w);
        Action(*w, "ViewProblemsItem")->trigger();
        QTreeWidget* list = List(*w);
        // 5000 problems and one row for the rest. The 6000 cars and the missing -1 make 6001
        // errors, which leaves 1001 for that last row.
        QTRY_COMPARE(list->topLevelItemCount(), 5001);
        QCOMPARE(w->findChild<QLabel*>("problemStatus")->text(),
                 QStringLiteral("6001 errors, 0 warnings"));
        QCOMPARE(list->topLevelItem(5000)->text(1), QStringLiteral("... and 1001 more"));
        QVERIFY(Marked(*text, ProblemMarks::kErrorMarker, 5002));
        QVERIFY(!Marked(*text, ProblemMarks::kErrorMarker, 5003));

        const QPoint caret = CaretAt(*text);
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(5000));
        QTest::keyClick(list, Qt::Key_Return); // the count row jumps nowhere
        QCOMPARE(CaretAt(*text), caret);
        text->setCursorPosition(5003, 0);
        QTest::keyClick(KeyTarget(*w), Qt::Key_F8); // F8 goes on past the listed ones
        QCOMPARE(CaretAt(*text), QPoint(13, 5003));
    }

    // Such a text is said to be no script in the status bar alone, and only once the author has
    // typed or opened it: the welcome text and a new empty document stay quiet.
    void textsWithoutSections_areSaidToBeNoScriptInTheStatusBarOnly() {
        // Built without a file, unlike in the other tests, to get the welcome text.
        auto w = std::make_unique<MainWindow>();
        w->show();
        Action(*w, "ViewProblemsItem")->trigger();
        auto* status = w->findChild<QLabel*>("problemStatus");
        // Again a fixed wait, since the test is that nothing appears.
        QTest::qWait(800);
        QCOMPARE(List(*w)->topLevelItemCount(), 0);
        QVERIFY(!status->isVisible());
        // With no problems to go to, F8 leaves the caret where it is.
        QTest::keyClick(KeyTarget(*w), Qt::Key_F8);
        QCOMPARE(CaretAt(*Text(*w)), QPoint(0, 0));

        QTest::keyClicks(KeyTarget(*w), "notes");
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("no section header found: not a mission script?"));
        QCOMPARE(List(*w)->topLevelItemCount(), 0);

        // A header and both closing -1 lines leave nothing to report, so the message goes.
        Text(*w)->setText("[1]\nT\n1 1 1 1 1 1\n-1\n-1\n");
        QTRY_VERIFY(!status->isVisible());
    }
};

TESSARY_TEST_MAIN(ProblemsTest)
#include "ProblemsTest.moc"
