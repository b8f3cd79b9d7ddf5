/*
 * Drives a live editor widget with simulated keys and mouse clicks, then checks the text, caret,
 * styles and pop-ups that result. Each test starts from a fresh window holding the editor and a
 * second field that can take the focus. Input goes to the editor until the completion list opens;
 * after that the tests send keys to the list itself, which passes typed characters on to the text.
 * Results that arrive through the event loop are awaited with the QTRY macros, the others are
 * compared at once.
 */
#include "editor/ScriptEditor.h"

#include "support/TestMain.h"

#include "editor/CallTips.h"
#include "editor/CompletionList.h"
#include "editor/EditorAccessibility.h"
#include "editor/ScriptLexer.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// Latin-1 turns each byte into one character, so a comparison with the result checks the stored
// bytes one for one, line breaks included.
QString Text(ScriptEditor& editor) {
    return QString::fromLatin1(editor.bytes());
}

// The column is added to a byte position, so it equals a character column as long as the line
// holds single-byte characters, as the texts here do. The style is the one last applied: colour or
// paint first, or a stale value comes back.
int StyleAt(ScriptEditor& editor, int line, int column) {
    const long position = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line) + column;
    return static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position));
}

// An end of -1 means the end of the document. Scintilla otherwise styles text when it needs to
// paint it, so a style read without this could be one not yet set.
void ColouriseAll(ScriptEditor& editor) {
    editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
}

// Copies the entries in row order, so an index into the result is also a row of the list.
QStringList Shown(CompletionList* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Gives the left edge of the character in the viewport's coordinates, where the mouse events are
// sent. The 3 added pixels move the point off the line's top edge and into the line.
QPoint PointOf(ScriptEditor& editor, int line, int column) {
    const long position = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line) + column;
    return QPoint(
        static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, position)),
        static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, position)) +
            3);
}
} // namespace

// The private slots are the test functions. A slot whose name ends in _data feeds rows to the slot
// of the same name without that ending.
class ScriptEditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // Owned by window_ through Qt's parent link, as is neighbour_; both pointers are valid until
    // init() replaces the window.
    ScriptEditor* editor_ = nullptr;
    QLineEdit* neighbour_ = nullptr;

    // Sends to the editor even while the completion list is open; tests that mean the list address
    // it directly.
    void type(const QString& keys) { QTest::keyClicks(editor_, keys); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no text,
    // bookmark or open list carries over from one to the next.
    void init() {
        // The assignment destroys the previous window and its children, which leaves editor_ and
        // neighbour_ dangling until they are set again just below.
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        editor_ = new ScriptEditor(window_.get());
        neighbour_ = new QLineEdit(window_.get());
        layout->addWidget(editor_);
        layout->addWidget(neighbour_);
        window_->resize(600, 400);
        window_->show();
        // Focus is given to a widget in an active window, so the wait has to come before
        // setFocus(). If it fails, Qt Test does not run the test function.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        editor_->setFocus();
    }

    void settings() {
        QCOMPARE(editor_->marginWidth(0), 18);
        QCOMPARE(editor_->edgeColumn(), 100);
        QCOMPARE(editor_->edgeMode(), QsciScintilla::EdgeLine);
        QCOMPARE(editor_->tabWidth(), 8);
        QVERIFY(editor_->autoIndent());
        QVERIFY(QFontInfo(editor_->lexer()->font(ScriptLexer::Plain)).fixedPitch());
        // Zero-filled and longer than the 256 possible byte values, so the first zero found
        // afterwards marks how many word characters were written.
        QByteArray wordChars(300, '\0');
        editor_->SendScintilla(QsciScintilla::SCI_GETWORDCHARS, std::uintptr_t{0},
                               wordChars.data());
        QCOMPARE(wordChars.indexOf('\0'), 223);
    }

    void homeGoesToColumnOne_andTrailingSpacesStay() {
        // Three blanks, three letters and two blanks make 8 columns. Home must pass the first
        // letter at column 3 and reach 0, and End must stop at 8, behind the trailing blanks.
        editor_->setLines({"   abc  "});
        editor_->setCursorPosition(0, 5);
        QTest::keyClick(editor_, Qt::Key_Home);
        int line = 0, column = 0;
        editor_->getCursorPosition(&line, &column);
        QCOMPARE(column, 0);
        QTest::keyClick(editor_, Qt::Key_End);
        editor_->getCursorPosition(&line, &column);
        QCOMPARE(column, 8); // no caret beyond the end, spaces kept
    }

    void rightClick_leavesTheCaret() {
        editor_->setLines({"one two three"});
        editor_->setCursorPosition(0, 2);
        // Column 10 is well away from the caret at 2, so a click that moved the caret would show.
        QTest::mouseClick(editor_->viewport(), Qt::RightButton, {}, PointOf(*editor_, 0, 10));
        int line = 0, column = 0;
        editor_->getCursorPosition(&line, &column);
        QCOMPARE(column, 2);
    }

    void cutOrCopyWithoutSelection_keepTheClipboard() {
        // A known text goes on the clipboard first, so that overwriting it with the current line
        // or with nothing would be noticed.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        editor_->setLines({"text"});
        editor_->copy();
        editor_->cut();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(Text(*editor_), QStringLiteral("text"));
    }

    void ctrlPageDown_goesToTheLastVisibleLine() {
        // 500 lines are far more than the window shows, so the last visible line differs from the
        // last line of the text.
        editor_->setLines(Lines(500, "line"));
        editor_->setCursorPosition(0, 2);
        QTest::keyClick(editor_, Qt::Key_PageDown, Qt::ControlModifier);
        const int visible =
            static_cast<int>(editor_->SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
        int line = 0, column = 0;
        editor_->getCursorPosition(&line, &column);
        QCOMPARE(line, visible - 1);
        QCOMPARE(column, 2);
        QCOMPARE(editor_->firstVisibleLine(), 0);
        // With Shift the way back to the top of the page extends a selection, and the page itself
        // has not scrolled.
        QTest::keyClick(editor_, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor_->caretLine(), 0);
        QVERIFY(editor_->hasSelectedText());
    }

    // The editor component would hand an input method the whole run of lines between blank
    // lines, the whole script when it has none; the caret's line is what it gets.
    void inputMethod_isToldTheCaretsLineOnly() {
        editor_->setLines({"[1]", "title", "10 (1,2,4) CAR 5 0", "-1"});
        // Anchor at column 10, caret at column 3: selecting backwards makes the two differ, so a
        // mix-up of cursor and anchor would be caught.
        editor_->setSelection(2, 10, 2, 3);
        QCOMPARE(editor_->inputMethodQuery(Qt::ImSurroundingText).toString(),
                 QStringLiteral("10 (1,2,4) CAR 5 0"));
        QCOMPARE(editor_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
        QCOMPARE(editor_->inputMethodQuery(Qt::ImAnchorPosition).toInt(), 10);
        editor_->setSelection(0, 1, 2, 2); // an anchor on another line counts from this one's start
        QCOMPARE(editor_->inputMethodQuery(Qt::ImAnchorPosition).toInt(), 0);
        QCOMPARE(editor_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
    }

    // Every change is announced once, after the event that made it: typing, Undo, a new line
    // (which also moves the line count) and a whole new text.
    void changes_areAnnouncedOnceTheyAreMade() {
        editor_->setLines({"[1]", "title"});
        // Delivers the announcement of the setLines() above before the spies exist; otherwise it
        // would be counted with the typed character.
        QCoreApplication::processEvents();
        QSignalSpy text(editor_, &QsciScintilla::textChanged);
        QSignalSpy lines(editor_, &QsciScintilla::linesChanged);
        QString seen;
        // Reads the text from inside the signal, which shows what a listener would see at that
        // moment.
        connect(editor_, &QsciScintilla::textChanged, this, [&] { seen = editor_->text(); });
        editor_->setCursorPosition(1, 5);
        type(QStringLiteral("x"));
        // The signal comes from the event loop and not from within the key press, so the count is
        // awaited.
        QTRY_COMPARE(text.count(), 1);
        QCOMPARE(seen, QStringLiteral("[1]\ntitlex")); // the text as changed, not before
        QCOMPARE(lines.count(), 0);
        QTest::keyClick(editor_, Qt::Key_Return);
        QTRY_COMPARE(lines.count(), 1);
        QCOMPARE(text.count(), 2);
        // Undo takes back the Return, so the text and the line count both change: the third text
        // signal and the second line signal.
        editor_->undo();
        QTRY_COMPARE(text.count(), 3);
        QTRY_COMPARE(lines.count(), 2);
        // Replacing the whole text must count as one change, from 3 to 4, not as a removal
        // followed by an insertion.
        editor_->setLines({"a"});
        QTRY_COMPARE(text.count(), 4);
        QCOMPARE(seen, QStringLiteral("a"));
    }

    // With no completed fields to fill, Tab goes on to the next widget and puts no tab character
    // into the text.
    void tabMovesTheFocus() {
        editor_->setLines({"a"});
        QTest::keyClick(editor_, Qt::Key_Tab);
        QVERIFY(neighbour_->hasFocus());
        QCOMPARE(editor_->scriptLines(), Lines({"a"}));
    }

    void keys_data() {
        QTest::addColumn<QString>("keys"); // as QKeySequence text, applied one after another
        QTest::addColumn<QString>("after");
        // Every case starts from "ab cd\nxy" with the caret after "ab c" (line 0, column 4).
        QTest::newRow("Ctrl+Y deletes the line") << "Ctrl+Y"
                                                 << "xy";
        QTest::newRow("Ctrl+Shift+Y deletes to the line end") << "Ctrl+Shift+Y"
                                                              << "ab c\nxy";
        QTest::newRow("Ctrl+T deletes to the word end") << "Ctrl+T"
                                                        << "ab c\nxy";
        QTest::newRow("Ctrl+Backspace deletes the word before") << "Ctrl+Backspace"
                                                                << "ab d\nxy";
        QTest::newRow("Ctrl+M breaks the line") << "Ctrl+M"
                                                << "ab c\nd\nxy";
        QTest::newRow("Shift+Backspace is unbound") << "Shift+Backspace"
                                                    << "ab cd\nxy";
        QTest::newRow("Shift+Return is unbound") << "Shift+Return"
                                                 << "ab cd\nxy";
        QTest::newRow("Ctrl+F1 is unbound") << "Ctrl+F1"
                                            << "ab cd\nxy";
        QTest::newRow("Ctrl+D is unbound") << "Ctrl+D"
                                           << "ab cd\nxy";
        // Del first takes the "d" after the caret, giving "ab c", so there is a change for
        // Alt+Backspace to undo.
        QTest::newRow("Alt+Backspace undoes") << "Del,Alt+Backspace"
                                              << "ab cd\nxy";
        QTest::newRow("Ctrl+Shift+Z redoes") << "Del,Ctrl+Z,Ctrl+Shift+Z"
                                             << "ab c\nxy";
        QTest::newRow("Ctrl+Shift+I indents") << "Shift+Down,Ctrl+Shift+I"
                                              << "\tab cd\n\txy";
        QTest::newRow("Ctrl+Shift+U unindents") << "Ctrl+Shift+I,Ctrl+Shift+U"
                                                << "ab cd\nxy";
        // Shift+Left selects the "c", Ctrl+Ins copies it, and Right drops the selection with the
        // caret back at column 4. The paste there turns "ab cd" into "ab ccd".
        QTest::newRow("Shift+Ins pastes") << "Shift+Left,Ctrl+Ins,Right,Shift+Ins"
                                          << "ab ccd\nxy";
        // Cutting the selected "c" leaves "ab d"; End moves behind the "d", where the pasted "c"
        // gives "ab dc" and proves that the cut reached the clipboard.
        QTest::newRow("Shift+Del cuts") << "Shift+Left,Shift+Del,End,Ctrl+V"
                                        << "ab dc\nxy";
    }

    void keys() {
        QFETCH(QString, keys);
        QFETCH(QString, after);
        editor_->setLines({"ab cd", "xy"});
        editor_->setCursorPosition(0, 4);
        // The text is split here and not by QKeySequence, which would read the commas as one
        // sequence of several strokes. Each part then holds one combination, taken with [0].
        for (const QString& key : keys.split(',')) {
            const QKeyCombination combination = QKeySequence(key)[0];
            QTest::keyClick(editor_, combination.key(), combination.keyboardModifiers());
        }
        QCOMPARE(Text(*editor_), after);
    }

    void bookmarks_setAndGoTo() {
        editor_->setLines({"one", "two", "three"});
        editor_->setCursorPosition(1, 2);
        QTest::keyClick(editor_, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
        // The markers come back as a bit mask with one bit for each marker number, so bookmark 3
        // alone reads as 8.
        QCOMPARE(editor_->markersAtLine(1), 1 << 3);
        editor_->setCursorPosition(2, 0);
        QTest::keyClick(editor_, Qt::Key_3, Qt::ControlModifier);
        int line = 0, column = 0;
        editor_->getCursorPosition(&line, &column);
        QCOMPARE(line, 1);
        QCOMPARE(column, 2);
        // Holding Shift on such a keyboard delivers the key as "#" and not as "3". The caret is on
        // the bookmarked line again, and the mask must still be 8 afterwards.
        QTest::keyClick(editor_, Qt::Key_NumberSign, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor_->markersAtLine(1), 1 << 3); // Shift+3 on a US keyboard moves it here
    }

    void selectionModes_andBracketJump() {
        editor_->setLines({"(a [b] c)"});
        QTest::keyClick(editor_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // QCOMPARE wants both sides of the same type and SendScintilla returns a long, hence the
        // casts of the constants here and below.
        QCOMPARE(editor_->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE),
                 long(QsciScintilla::SC_SEL_RECTANGLE));
        QTest::keyClick(editor_, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor_->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE),
                 long(QsciScintilla::SC_SEL_LINES));
        QTest::keyClick(editor_, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor_->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE),
                 long(QsciScintilla::SC_SEL_STREAM));
        // From the "(" at column 0 the jump must skip the inner pair at columns 3 and 5 and land
        // on the matching ")" at column 8.
        editor_->setCursorPosition(0, 0);
        QTest::keyClick(editor_, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        int line = 0, column = 0;
        editor_->getCursorPosition(&line, &column);
        QCOMPARE(column, 8);
    }

    void doubleClick_selectsARunOfNonBlanks() {
        editor_->setLines({"ADD_A_LIFE 0 [succ] -1"});
        // Column 15 is the "u" in "[succ]", which spans columns 13 to 18. The brackets are
        // selected too because they count as word characters.
        QTest::mouseClick(editor_->viewport(), Qt::LeftButton, {}, PointOf(*editor_, 0, 15));
        QTest::mouseDClick(editor_->viewport(), Qt::LeftButton, {}, PointOf(*editor_, 0, 15));
        QCOMPARE(editor_->selectedText(), QStringLiteral("[succ]"));
    }

    void highlighting_followsTheTokenizer() {
        editor_->setLines({"startup STARTUPX 12 -1", "{ note", "// inside", "} CAR // c"});
        ColouriseAll(*editor_);
        QCOMPARE(StyleAt(*editor_, 0, 0), int(ScriptLexer::CommandWord));
        QCOMPARE(StyleAt(*editor_, 0, 8), int(ScriptLexer::Plain));
        // "startup" fills columns 0 to 6 and "STARTUPX" 8 to 15, so "12" starts at 17, the minus
        // stands at 20 and its digit at 21.
        QCOMPARE(StyleAt(*editor_, 0, 17), int(ScriptLexer::Number));
        QCOMPARE(StyleAt(*editor_, 0, 20), int(ScriptLexer::Plain)); // the "-"
        QCOMPARE(StyleAt(*editor_, 0, 21), int(ScriptLexer::Number));
        QCOMPARE(StyleAt(*editor_, 2, 3), int(ScriptLexer::Comment));
        QCOMPARE(StyleAt(*editor_, 3, 0), int(ScriptLexer::Comment));
        // The brace at column 0 closes the comment, so "CAR" at columns 2 to 4 is a command word
        // again; column 7 is the second slash of a new comment.
        QCOMPARE(StyleAt(*editor_, 3, 2), int(ScriptLexer::CommandWord));
        QCOMPARE(StyleAt(*editor_, 3, 7), int(ScriptLexer::Comment));
        QVERIFY(editor_->lexer()->font(ScriptLexer::Comment).italic());
        QCOMPARE(editor_->lexer()->paper(ScriptLexer::Comment), QColor(0, 255, 255));
        QCOMPARE(editor_->lexer()->color(ScriptLexer::Number), QColor(0, 0, 128));
    }

    void restyleAfterAnEdit_staysNearTheVisibleLines() {
        Lines lines(5000, "12 (1,2,3) CAR 1 0");
        editor_->setLines(lines);
        // Grabbing the widget forces a paint, so the first styling of the page is done before the
        // counter is read.
        editor_->grab();
        const long long before = editor_->scriptLexer()->linesStyled();
        editor_->setCursorPosition(3, 0);
        type(QStringLiteral("{"));
        editor_->grab();
        QVERIFY(editor_->scriptLexer()->linesStyled() - before < 100);
        QCOMPARE(StyleAt(*editor_, 10, 0), int(ScriptLexer::Comment));
        editor_->setCursorPosition(4999, 0);
        editor_->grab();
        // Carried to the end, as the lines before the page are coloured while the editor is idle.
        QTRY_COMPARE(StyleAt(*editor_, 4999, 0), int(ScriptLexer::Comment));
    }

    void completion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("first");
        // Just the word before the caret is matched: the "12 " ahead of it plays no part.
        QTest::newRow("KILL_") << "12 KILL_" << 7 << "KILL_CAR [car num] [succ] 0 0 [score]";
        // The bracket ends the word to its left, so "CAR" is looked up without it.
        QTest::newRow("CAR") << "(CAR" << 1 << "CAR_ON [futurecar] [succ] [fail] 0 [score]";
        // Behind a space there is no prefix to narrow by, so this number is the length of the full
        // list and changes when entries are added or removed.
        QTest::newRow("after a space") << "12 " << 225 << "ADD_A_LIFE 0 [succ] -1 -1 [score]";
        // The list still opens when nothing matches, but with no rows. The empty string is what
        // value(0) gives for an empty QStringList.
        QTest::newRow("no match") << "QQ" << 0 << "";
    }

    void completion() {
        QFETCH(QString, typed);
        QFETCH(int, shown);
        QFETCH(QString, first);
        window_->resize(1000, 400); // wide enough for the longest entry
        type(typed);
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        CompletionList* list = editor_->completionList();
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), shown);
        QCOMPARE(Shown(list).value(0), first);
        // At least the designed width, and wide enough for every entry to read in full.
        QVERIFY(list->width() >= 262);
        // Qt's item views keep this style margin plus one pixel on either side of the text, so a
        // row narrower than text and margins would cut the entry short.
        const int textMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int row = 0; row < list->count(); ++row) {
            const QString entry = list->item(row)->text();
            QVERIFY2(list->visualItemRect(list->item(row)).width() >=
                         list->fontMetrics().horizontalAdvance(entry) + textMargins,
                     qPrintable(entry));
            QCOMPARE(list->item(row)->toolTip(), entry); // where the window is narrower
        }
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
    }

    void completion_enterReplacesThePrefix() {
        // The prefix is matched without regard to case and replaced as a whole: "kill_o" gives way
        // to the entry's capitals, while "5 " stays.
        type(QStringLiteral("5 kill_o"));
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(editor_->completionList(), Qt::Key_Return);
        QCOMPARE(Text(*editor_), QStringLiteral("5 KILL_OBJ [obj num] [succ] [fail] 0 [score]"));
        QVERIFY(!editor_->completionList()->isVisible());
    }

    void completion_typingNarrowsAndBackspaceWidens() {
        type(QStringLiteral("KILL"));
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        CompletionList* list = editor_->completionList();
        QCOMPARE(list->count(), 7);
        // Sent to the list, yet the characters land in the text as typed, with the small "s", and
        // the list is filtered again by the longer prefix.
        QTest::keyClicks(list, QStringLiteral("_s"));
        QCOMPARE(Text(*editor_), QStringLiteral("KILL_s"));
        QCOMPARE(list->count(), 2);
        // Two presses take "KILL_s" back to "KILL", and with it the count from 2 to 7.
        QTest::keyClick(list, Qt::Key_Backspace);
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(Text(*editor_), QStringLiteral("KILL"));
        QCOMPARE(list->count(), 7);
        // Ctrl+Down goes straight to the last of the 7 rows, which is row 6.
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(list->currentRow(), 6);
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentRow(), 0);
        // Reaches row 6 in one step from row 0, as the seven rows do not fill more than a page.
        QTest::keyClick(list, Qt::Key_PageDown);
        QCOMPARE(list->currentRow(), 6);
        QTest::keyClick(list, Qt::Key_Space); // inserts, the space itself is not typed
        QCOMPARE(Text(*editor_),
                 QStringLiteral("KILL_SPEC_PROC [kickstart] [succ] -1 [proc] [score]"));
    }

    // The entry goes in with its first field selected, which the bracket is then typed over.
    void completion_bracketInsertsFirstThenIsTyped() {
        // One letter short of STARTUP, so the entry must complete the word before the bracket
        // replaces its selected first field.
        type(QStringLiteral("startu"));
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClicks(editor_->completionList(), QStringLiteral("("));
        QCOMPARE(Text(*editor_), QStringLiteral("STARTUP ( [succ] -1 0 0"));
    }

    // A completed word's fields are filled in turn: Tab selects the next placeholder, and past
    // the last, or after Escape, Tab moves the focus again.
    void completion_fieldsAreFilledInTurnWithTab() {
        type(QStringLiteral("12 kill_c"));
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(editor_->completionList(), Qt::Key_Return);
        QCOMPARE(Text(*editor_), QStringLiteral("12 KILL_CAR [car num] [succ] 0 0 [score]"));
        QCOMPARE(editor_->selectedText(), QStringLiteral("[car num]"));
        QTest::keyClick(editor_, Qt::Key_Tab, Qt::ShiftModifier); // the first: it stays
        QVERIFY(editor_->hasFocus());
        QCOMPARE(editor_->selectedText(), QStringLiteral("[car num]"));
        type(QStringLiteral("10"));
        QTest::keyClick(editor_, Qt::Key_Tab);
        QCOMPARE(editor_->selectedText(), QStringLiteral("[succ]"));
        // The selected "[succ]" is passed over unfilled and stays in the text. The two zeros after
        // it are no placeholders, so the next stop is "[score]".
        QTest::keyClick(editor_, Qt::Key_Tab);
        QCOMPARE(editor_->selectedText(), QStringLiteral("[score]"));
        // Shift+Tab returns to the field passed over, so fields can be filled out of order.
        QTest::keyClick(editor_, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(editor_->selectedText(), QStringLiteral("[succ]"));
        type(QStringLiteral("20"));
        QTest::keyClick(editor_, Qt::Key_Tab);
        type(QStringLiteral("100"));
        QCOMPARE(Text(*editor_), QStringLiteral("12 KILL_CAR 10 20 0 0 100"));
        QTest::keyClick(editor_, Qt::Key_Tab); // none left: the filling ends where it is
        QVERIFY(editor_->hasFocus());
        QTest::keyClick(editor_, Qt::Key_Tab);
        QVERIFY(!editor_->hasFocus());

        // Second round, on a new line: the filling is now ended by Escape with its first field
        // still selected, and the Tab after that must leave the editor.
        editor_->setFocus();
        QTest::keyClick(editor_, Qt::Key_Return);
        type(QStringLiteral("13 kill_c"));
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(editor_->completionList(), Qt::Key_Return);
        QCOMPARE(editor_->selectedText(), QStringLiteral("[car num]"));
        QTest::keyClick(editor_, Qt::Key_Escape);
        QTest::keyClick(editor_, Qt::Key_Tab);
        QVERIFY(!editor_->hasFocus());
    }

    // The word's template under the line while its fields are typed, the field being typed
    // highlighted; Escape takes it away for the line, and past the last field it goes.
    void callTip_showsTheTemplateWithTheFieldBeingTyped() {
        auto* tips = editor_->findChild<CallTips*>();
        // The highlight is a pair of offsets into the tip, the second one past the end, while
        // substr() wants a length: hence the subtraction.
        const auto highlighted = [tips] {
            return QString::fromStdString(tips->tip().substr(
                tips->highlighted().first, tips->highlighted().second - tips->highlighted().first));
        };
        type(QStringLiteral("1000 CHECK_CAR "));
        QTRY_VERIFY(tips->isShown());
        QCOMPARE(QString::fromStdString(tips->tip()),
                 QStringLiteral("CHECK_CAR [car] [succ] [fail] [remap] [score]"));
        QCOMPARE(highlighted(), QStringLiteral("[car]"));
        // The first "10" fills "[car]", the blank moves on, and the second "10" is being typed in
        // "[succ]".
        type(QStringLiteral("10 10"));
        QTRY_COMPARE(highlighted(), QStringLiteral("[succ]"));
        QTest::keyClick(editor_, Qt::Key_Escape);
        QVERIFY(!tips->isShown());
        type(QStringLiteral("10 "));
        // A tip would appear a little later through the event loop, so its absence means something
        // only after a pause.
        QTest::qWait(50);
        QVERIFY(!tips->isShown());

        // Escape holds for the line it was pressed on; a new line shows tips again.
        QTest::keyClick(editor_, Qt::Key_Return);
        // The command word is found behind the coordinates, and the "1" after it belongs to its
        // first field.
        type(QStringLiteral("12 (1,1,4) PLAYER 1"));
        QTRY_VERIFY(tips->isShown());
        QCOMPARE(highlighted(), QStringLiteral("[car]"));
        // The blank after the "0" puts the caret past the last field, which takes the tip away.
        type(QStringLiteral(" 0 "));
        QTRY_VERIFY(!tips->isShown());
    }

    void completion_emptyListInsertsNothing() {
        type(QStringLiteral("QQ"));
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        // No row exists to be current, so Return must leave the typed text as it is.
        QTest::keyClick(editor_->completionList(), Qt::Key_Return);
        QCOMPARE(Text(*editor_), QStringLiteral("QQ"));
    }

    void completion_emptyEntryChangesNothing() {
        type(QStringLiteral("x "));
        // The space before the caret leaves the list unfiltered, which the fixed row number below
        // relies on: entries added or removed ahead of it would shift it.
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        CompletionList* list = editor_->completionList();
        list->setCurrentRow(104);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(Text(*editor_), QStringLiteral("x "));
    }

    void completion_doubleClickInserts() {
        type(QStringLiteral("WRECK"));
        QTest::keyClick(editor_, Qt::Key_Space, Qt::ControlModifier);
        CompletionList* list = editor_->completionList();
        // Row 1 and not row 0, so that inserting the first entry instead of the clicked one would
        // fail. The rectangle is in viewport coordinates, as the double click needs.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(Text(*editor_), QStringLiteral("WRECK_CURR_TRAIN 0 [succ] [fail] 0 [score]"));
    }

    // While no assistive technology listens, the editor's accessible interface is a plain one:
    // the component's own counts every character before the caret at each key and paint. Once
    // one listens, the component's own (with the text) is made.
    void accessibleInterface_isPlainUntilAnAssistiveTechnologyListens() {
        // A precondition: with a screen reader running, the editor would be given the other
        // interface and the checks below would not apply.
        QVERIFY(!QAccessible::isActive());
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(editor_);
        QVERIFY(made);
        QCOMPARE(made->role(), QAccessible::EditableText);
        QVERIFY(!made->textInterface());
        QAccessibleInterface* plain = ScriptEditorAccessible(editor_, false);
        QVERIFY(plain && !plain->textInterface());
        // This interface was made by a direct call, so Qt does not yet know it. Its destructor is
        // not public; registering it yields the id by which Qt can delete it.
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(plain));
        // A null result tells Qt to go on to the next interface factory, which is how the
        // component's own comes to be used. A widget that is not a script editor gets null as
        // well.
        QCOMPARE(ScriptEditorAccessible(editor_, true), nullptr);
        QCOMPARE(ScriptEditorAccessible(neighbour_, false), nullptr);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated .moc has to be included here,
// behind the class.
TESSARY_TEST_MAIN(ScriptEditorTest)
#include "ScriptEditorTest.moc"
