/*
 * Drives the entry widgets as a user would, with keys, clicks and the clipboard, and compares the
 * resulting values, texts, geometry and pixels. The main subject is NumberField, whose text, value
 * bar, spin buttons and slider must agree on one position. Before each test a new field with the
 * range 0 to 100000 is shown, and a spy then counts its value changes. The later tests build their
 * own SpinButtonPair, EntryField or CaptionedField, because they check settings the shared field
 * does not have.
 */
#include "support/TestMain.h"

#include "widgets/CaptionedField.h"
#include "widgets/NumberField.h"
#include "widgets/NumericFieldParts.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

class EntryFieldsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<NumberField> field_;
    // Made after the field's range is set, so it does not count changes that came from the setup.
    std::unique_ptr<QSignalSpy> changes_;

    EntryField* text() { return field_->textField(); }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no value
    // carries over from one row to the next.
    void init() {
        field_ = std::make_unique<NumberField>();
        field_->setMax(100000);
        field_->setMin(0);
        field_->resize(70, 23);
        field_->show();
        QVERIFY(QTest::qWaitForWindowExposed(field_.get()));
        changes_ = std::make_unique<QSignalSpy>(field_.get(), &NumberField::valueChanged);
    }

    // Value and text are separate expectations because they may differ: typing past the maximum
    // rewrites the text, while "-" and "-5" stay as typed and leave the value at its starting 0.
    void valueRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("past the maximum") << "150000" << 100000 << "100000";
        QTest::newRow("leading zeros") << "007" << 7 << "7";
        QTest::newRow("a lone minus keeps the value") << "-" << 0 << "-";
        QTest::newRow("below the minimum, value unchanged") << "-5" << 0 << "-5";
    }

    void valueRule() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        // With the old text selected, the first key replaces it instead of being added to it.
        text()->selectAll();
        QTest::keyClicks(text(), typed);
        QCOMPARE(field_->position(), value);
        QCOMPARE(text()->text(), shown);
        // The bar and the spin buttons keep positions of their own, which must follow what is
        // typed.
        QCOMPARE(field_->valueBar()->position(), value);
        QCOMPARE(field_->spinPair()->position(), value);
    }

    void arrowKeys_stopAtTheBounds() {
        field_->setPosition(99999);
        QTest::keyClick(text(), Qt::Key_Up);
        QCOMPARE(field_->position(), 100000);
        // Counted once the maximum is reached, so that the next Up, which changes nothing, is
        // shown to fire no signal.
        const int fired = changes_->count();
        QTest::keyClick(text(), Qt::Key_Up);
        QCOMPARE(field_->position(), 100000);
        QCOMPARE(changes_->count(), fired);
        QTest::keyClick(text(), Qt::Key_Down);
        QCOMPARE(field_->position(), 99999);
    }

    void loweringTheMaximum_clampsAndFiresOnChange() {
        field_->setPosition(500);
        // Drops what setting 500 fired, so the count below belongs to the new maximum alone.
        changes_->clear();
        field_->setMax(300);
        QCOMPARE(field_->position(), 300);
        QCOMPARE(changes_->count(), 1);
        QCOMPARE(text()->text(), QStringLiteral("300"));
    }

    void valueBar_emptyWhenMaxEqualsMin_andFilledByClicks() {
        // Equal bounds leave a range of zero, for which the bar must draw no filled part at all.
        NumberField flat;
        flat.setMax(5);
        flat.setMin(5);
        flat.resize(70, 23);
        const QImage empty = flat.valueBar()->grab().toImage();
        for (int x = 0; x < empty.width(); ++x)
            QCOMPARE(empty.pixelColor(x, 1), QColor(Qt::white));
        PositionBar* bar = field_->valueBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 1));
        // The value is the clicked share of the width times the maximum, with the fraction cut
        // off. On a bar 69 pixels wide, a click at 34 gives 34 / 69 * 100000 = 49275.36, so 49275.
        QCOMPARE(field_->position(),
                 static_cast<int>(double(bar->width() / 2) / bar->width() * 100000));
        const QImage half = bar->grab().toImage();
        QCOMPARE(half.pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(half.pixelColor(bar->width() - 2, 1), QColor(Qt::white));
    }

    // Held from 0 to 1050 ms: clicks at 400, 500, ..., 1000 ms and once on release. The timer's
    // expiries are driven by hand, so the test does not sleep.
    void spinButtonHeld_repeatsThenClicksOnRelease() {
        RepeatingButton* up = field_->spinPair()->incrementButton();
        QTest::mousePress(up, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(up->repeatTimer()->isActive());
        QCOMPARE(up->repeatTimer()->interval(), RepeatingButton::kFirstDelay);
        // Seven expiries stand for the clicks at 400 to 1000 ms and bring the position from 0 to
        // 7. They also switch the timer from the first delay to the shorter repeat delay.
        for (int expiry = 0; expiry < 7; ++expiry)
            up->repeatTimerFired();
        QCOMPARE(up->repeatTimer()->interval(), RepeatingButton::kRepeatDelay);
        QCOMPARE(field_->position(), 7);
        // The release clicks once more, even after repeats, which makes 8.
        QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!up->repeatTimer()->isActive());
        QCOMPARE(field_->position(), 8);
        QTest::mouseClick(field_->spinPair()->decrementButton(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(field_->position(), 7);
    }

    void spinPair_sendsTheFocus_andTakesKeysWhenItHasIt() {
        // Keyboard focus can only be checked in an active window, so the test waits for activation
        // and not just for the window to appear.
        QVERIFY(QTest::qWaitForWindowActive(field_.get()));
        QTest::mouseClick(field_->spinPair()->incrementButton(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(text()->hasFocus()); // the field's own text, never the pair

        // A pair on its own has no text to pass the focus to, so with a tab stop it keeps the
        // focus itself. The click on decrement leaves the position at 0, and two Up keys then make
        // 2.
        SpinButtonPair pair;
        pair.setMax(10);
        pair.setTabStop(true);
        pair.show();
        QVERIFY(QTest::qWaitForWindowActive(&pair));
        QTest::mouseClick(pair.decrementButton(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(pair.hasFocus());
        QTest::keyClick(&pair, Qt::Key_Up);
        QTest::keyClick(&pair, Qt::Key_Up);
        QCOMPARE(pair.position(), 2);
        QTest::keyClick(&pair, Qt::Key_Space); // the button pressed last: decrement
        QCOMPARE(pair.position(), 1);
    }

    void spinPair_laysItsButtonsOutByOrientation() {
        SpinButtonPair pair;
        pair.resize(20, 25);
        // An odd height cannot be halved evenly: of 25 pixels the upper button gets 12 and the
        // lower one the remaining 13.
        QCOMPARE(pair.incrementButton()->geometry(), QRect(0, 0, 20, 12));
        QCOMPARE(pair.decrementButton()->geometry(), QRect(0, 12, 20, 13));
        QCOMPARE(pair.incrementButton()->symbol(), QChar('t'));
        QCOMPARE(pair.decrementButton()->symbol(), QChar('u'));
        // Turning the pair sideways also swaps the order: decrement comes first, on the left,
        // where increment was first at the top.
        pair.setOrientation(SpinButtonPair::Orientation::Horizontal);
        QCOMPARE(pair.decrementButton()->geometry(), QRect(0, 0, 10, 25));
        QCOMPARE(pair.incrementButton()->geometry(), QRect(10, 0, 10, 25));
        QCOMPARE(pair.decrementButton()->symbol(), QChar('3'));
        QCOMPARE(pair.incrementButton()->symbol(), QChar('4'));
    }

    void slider_opensUnderTheField_andSetsTheValue() {
        field_->openSlider();
        QWidget* window = field_->sliderWindow();
        QVERIFY(window->isVisible());
        // The slider window takes its size from the field: 35 wider and 7 lower, so 105 by 16 for
        // a field of 70 by 23.
        QCOMPARE(window->size(), QSize(70 + 35, 23 - 7));
        field_->slider()->setValue(4242);
        QCOMPARE(field_->position(), 4242);
        window->hide();
    }

    void numbersOnlyTyping() {
        EntryField edit;
        edit.setNumbersOnly(true);
        edit.show();
        // Only the letter is dropped. A minus is let through even between digits, so the text need
        // not be a valid number.
        QTest::keyClicks(&edit, "1a2-3");
        QCOMPARE(edit.text(), QStringLiteral("12-3"));
        QApplication::clipboard()->setText(QStringLiteral("x9"));
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("12-3x9")); // pasted text comes in as it is
        edit.selectAll();
        // Emptying the text puts a selected "0" in its place. The selection matters: the next key
        // replaces the zero, giving "5" and not "05".
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("0"));
        QCOMPARE(edit.selectedText(), QStringLiteral("0"));
        QTest::keyClicks(&edit, "5");
        QCOMPARE(edit.text(), QStringLiteral("5"));
    }

    void captionEdit_layout_andOptions() {
        CaptionedField edit;
        edit.resize(80, 19);
        edit.show();
        QCOMPARE(edit.textMargins().left(), 2); // no caption: text 2 pixels from the left
        edit.setCaption(QStringLiteral("left"));
        // The other widths build on this one: if the caption text measures 20 pixels, the label is
        // 23 wide, its frame 24, and the text starts at 26.
        const int labelWidth = edit.fontMetrics().horizontalAdvance(QStringLiteral("left")) + 3;
        QCOMPARE(edit.findChild<QLabel*>("caption")->width(), labelWidth);
        QCOMPARE(edit.findChild<QFrame*>("captionFrame")->width(), labelWidth + 1);
        QCOMPARE(edit.textMargins().left(), labelWidth + 3);
        QVERIFY(!edit.findChild<QWidget*>("optionsButton")->isVisible());

        edit.setOptions(true);
        edit.setOptionsList({"one", "two", "three"});
        QCOMPARE(edit.textMargins().right(), 13);
        // The call must return while the menu is open, since the test then looks the menu up by
        // its object name and triggers an entry.
        edit.showOptions();
        auto* menu = edit.findChild<QMenu*>("optionsMenu");
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 3);
        menu->actions()[1]->trigger();
        QCOMPARE(edit.text(), QStringLiteral("two"));
        menu->close();
    }
};

TESSARY_TEST_MAIN(EntryFieldsTest)
#include "EntryFieldsTest.moc"
