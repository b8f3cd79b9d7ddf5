/*
 * Drives a FlatButton through synthetic mouse and key events and compares its state, its click
 * count and single pixels of its rendered image with expected values. Each test starts from a new
 * shown button of 40 by 20 pixels and a new spy on its clicked signal, both made in init, so no
 * count carries over. The pixel positions in the tests depend on that size.
 */
#include "widgets/FlatButton.h"

#include "support/TestMain.h"

#include <QMenu>
#include <QSignalSpy>

namespace {
const QColor kFace(192, 192, 192);
const QColor kLight(0xE8, 0xE8, 0xE8);
const QColor kShadow(0x8C, 0x8C, 0x8C);
const QColor kBlack(Qt::black);

// Renders the widget anew on each call, so a test need not wait for a paint event after a setter.
QColor PixelAt(FlatButton& button, int x, int y) {
    return button.grab().toImage().pixelColor(x, y);
}

// Delivers the event straight to the target before returning, so the button needs no keyboard
// focus, and lets a test mark the key as an auto-repeat.
void SendKey(QWidget* target, QEvent::Type type, int key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}
} // namespace

class FlatButtonTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FlatButton> button_;
    std::unique_ptr<QSignalSpy> clicks_;

private slots:
    void init() {
        button_ = std::make_unique<FlatButton>();
        button_->setColor(kFace);
        button_->resize(40, 20);
        button_->show();
        QVERIFY(QTest::qWaitForWindowExposed(button_.get()));
        clicks_ = std::make_unique<QSignalSpy>(button_.get(), &FlatButton::clicked);
    }

    void newButton_hasItsInitialSettings() {
        FlatButton fresh;
        QCOMPARE(fresh.size(), QSize(83, 23));
        QVERIFY(fresh.noBottomDownBorder());
        QVERIFY(fresh.acceptsInput());
        QVERIFY(!fresh.isDown() && !fresh.isCheckbox() && !fresh.isFlat() && !fresh.roundedEdges());
        QCOMPARE(fresh.lightColor(), kLight);
        QCOMPARE(fresh.shadowColor(), kShadow);
        QCOMPARE(fresh.borderColor(), kBlack);
        QCOMPARE(fresh.spacer(), 0);
        QCOMPARE(fresh.focusPolicy(), Qt::StrongFocus);
    }

    // Qt Test runs border once for each row added here. Raised buttons have a black outer ring
    // with light and shadow inside it; flat ones carry light and shadow on the outer ring. Being
    // down swaps the two, but on a raised button noBottomDownBorder puts the face colour at the
    // inner right and bottom instead of light.
    void border_data() {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("noBottomDownBorder");
        QTest::addColumn<bool>("rounded");
        // Pixels: outer top, left, right, bottom; inner top, left, right, bottom; corner.
        QTest::addColumn<QList<QColor>>("expected");
        const QColor F = kFace, L = kLight, S = kShadow, B = kBlack;
        QTest::newRow("raised up")
            << false << false << true << false << QList<QColor>{B, B, B, B, L, L, S, S, B};
        QTest::newRow("raised down")
            << false << true << true << false << QList<QColor>{B, B, B, B, S, S, F, F, B};
        QTest::newRow("raised down with bottom border")
            << false << true << false << false << QList<QColor>{B, B, B, B, S, S, L, L, B};
        QTest::newRow("flat up") << true << false << true << false
                                 << QList<QColor>{L, L, S, S, F, F, F, F, L};
        QTest::newRow("flat down")
            << true << true << true << false << QList<QColor>{S, S, L, L, F, F, F, F, S};
        QTest::newRow("raised rounded")
            << false << false << true << true << QList<QColor>{B, B, B, B, L, L, S, S, F};
    }

    void border() {
        QFETCH(bool, flat);
        QFETCH(bool, down);
        QFETCH(bool, noBottomDownBorder);
        QFETCH(bool, rounded);
        QFETCH(QList<QColor>, expected);
        button_->setFlat(flat);
        button_->setDown(down);
        button_->setNoBottomDownBorder(noBottomDownBorder);
        button_->setRoundedEdges(rounded);
        const int r = 39, b = 19;
        // The order must match the colours in expected, index by index. Except for the last, the
        // points sit away from the corners, where two edges meet.
        const QList<QPoint> points = {{10, 0}, {0, 10},     {r, 10},     {10, b}, {10, 1},
                                      {1, 10}, {r - 1, 10}, {10, b - 1}, {0, 0}};
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(PixelAt(*button_, points[i].x(), points[i].y()), expected[i]);
        QCOMPARE(PixelAt(*button_, 20, 10), kFace);
    }

    // The picture's top left pixel sets the colour left out when drawing, so (16, 8) shows the
    // button face while (17, 9), the picture's pixel (1, 1), shows red. With input off, red turns
    // into 76, the value GreyLevelTest expects for it.
    void picture_isGreyWhenDisabled_andItsTopLeftColourTransparent() {
        QImage glyph(4, 4, QImage::Format_RGB32);
        glyph.fill(Qt::red);
        glyph.setPixel(0, 0, qRgb(255, 0, 255));
        button_->setGlyph(glyph);
        QCOMPARE(button_->spacer(), 2);
        // x = 40/2 - (0 + 4)/2 - 2 = 16, y = 20/2 - 4/2 = 8
        QCOMPARE(PixelAt(*button_, 17, 9), QColor(Qt::red));
        QCOMPARE(PixelAt(*button_, 16, 8), kFace);
        button_->setAcceptsInput(false);
        QCOMPARE(PixelAt(*button_, 17, 9), QColor(76, 76, 76));
        QCOMPARE(PixelAt(*button_, 16, 8), kFace);
    }

    void settingAColour_reappliesThePicture() {
        QImage glyph(2, 2, QImage::Format_RGB32);
        glyph.fill(Qt::blue);
        button_->setGlyph(glyph);
        // Setting the picture makes the spacer 2, so clearing it first makes the repeat visible. A
        // spacer of one's own must therefore be set after the light colour.
        button_->setSpacer(0);
        button_->setLightColor(Qt::white);
        QCOMPARE(button_->spacer(), 2);
    }

    void focusRect_isDottedInsetByThreeAndGrown() {
        button_->setDrawFocusRect(true);
        button_->setInflateFocusRect(1);
        button_->activateWindow();
        button_->setFocus();
        // A widget has focus once its window is active, which the window system may grant later,
        // so this waits.
        QTRY_VERIFY(button_->hasFocus());
        // 3 pixels in, grown by 1: from (2,2) to (37,17), every other pixel from the corner.
        for (const QPoint p :
             {QPoint(2, 2), QPoint(4, 2), QPoint(2, 4), QPoint(37, 17), QPoint(37, 3)})
            QCOMPARE(PixelAt(*button_, p.x(), p.y()), kBlack);
        // On the outline, the black pixels are those whose x and y add up to an even number: 37 +
        // 3 does, 36 + 17 does not. (4, 4) lies inside the outline.
        for (const QPoint p : {QPoint(3, 2), QPoint(2, 3), QPoint(36, 17), QPoint(4, 4)})
            QCOMPARE(PixelAt(*button_, p.x(), p.y()), kFace);
    }

    // The release at (60, 40) falls outside the button, so it lifts the button without a click.
    // The full click after it shows that the abandoned press does not spoil the next one.
    void pressMoveOutRelease_doesNotClick() {
        QTest::mousePress(button_.get(), Qt::LeftButton, {}, {5, 5});
        QVERIFY(button_->isDown());
        QTest::mouseMove(button_.get(), {60, 40});
        QVERIFY(button_->isDown()); // leaving does not change the look
        QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, {60, 40});
        QVERIFY(!button_->isDown());
        QCOMPARE(clicks_->count(), 0);
        QTest::mouseClick(button_.get(), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(clicks_->count(), 1);
    }

    void rightButton_doesNotPressOrClick() {
        QTest::mousePress(button_.get(), Qt::RightButton, {}, {5, 5});
        QVERIFY(!button_->isDown());
        QTest::mouseRelease(button_.get(), Qt::RightButton, {}, {5, 5});
        QCOMPARE(clicks_->count(), 0);
    }

    // A checkbox changes state on the press, by mouse or Space, and the release just reports the
    // click. Unlike with an ordinary button, a release outside counts too.
    void checkbox_flipsOnPress_andClicksOnEveryRelease() {
        button_->setCheckbox(true);
        QTest::mousePress(button_.get(), Qt::LeftButton, {}, {5, 5});
        QVERIFY(button_->isDown());
        QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, {60, 40});
        QVERIFY(button_->isDown());
        QCOMPARE(clicks_->count(), 1);
        QTest::mouseClick(button_.get(), Qt::LeftButton, {}, {5, 5});
        QVERIFY(!button_->isDown());
        QCOMPARE(clicks_->count(), 2);
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(button_->isDown());
        SendKey(button_.get(), QEvent::KeyRelease, Qt::Key_Space);
        QVERIFY(button_->isDown());
        QCOMPARE(clicks_->count(), 3);
    }

    // Enter clicks on the key press, so auto-repeats click again and the release adds nothing.
    // Key_Enter counts the same as Key_Return.
    void enter_clicksOncePerKeyDown() {
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Return);
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Return, true);
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Enter, true);
        QCOMPARE(clicks_->count(), 3);
        SendKey(button_.get(), QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(clicks_->count(), 3);
    }

    void space_pressesOnDownAndClicksOnRelease() {
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(button_->isDown());
        QCOMPARE(clicks_->count(), 0);
        // A held key can send release and press pairs marked as repeats; they must not click, so
        // one hold of Space gives one click.
        SendKey(button_.get(), QEvent::KeyRelease, Qt::Key_Space, true); // a repeat
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Space, true);
        QCOMPARE(clicks_->count(), 0);
        SendKey(button_.get(), QEvent::KeyRelease, Qt::Key_Space);
        QVERIFY(!button_->isDown());
        QCOMPARE(clicks_->count(), 1);
    }

    // The button's own switch is separate from QWidget's enabled state, so the widget still
    // receives these events and has to ignore them itself.
    void ownEnabledFalse_ignoresMouseSpaceAndEnter() {
        button_->setAcceptsInput(false);
        QVERIFY(button_->isEnabled()); // still an enabled widget
        QTest::mouseClick(button_.get(), Qt::LeftButton, {}, {5, 5});
        QVERIFY(!button_->isDown());
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(!button_->isDown());
        SendKey(button_.get(), QEvent::KeyRelease, Qt::Key_Space);
        SendKey(button_.get(), QEvent::KeyPress, Qt::Key_Return);
        QCOMPARE(clicks_->count(), 0);
    }

    void clickPopup_opensUnderTheButtonAfterTheClick() {
        QMenu menu;
        menu.addAction(QStringLiteral("item"));
        button_->setClickPopup(&menu);
        QTest::mouseClick(button_.get(), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(clicks_->count(), 1);
        // The menu may appear after the click call has returned, so this waits.
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(menu.pos(), button_->mapToGlobal(QPoint(0, button_->height())));
        menu.hide();
    }
};

TESSARY_TEST_MAIN(FlatButtonTest)
#include "FlatButtonTest.moc"
