// What the window looks like with the program's own fonts, as it starts.
#include "support/TestMain.h"
#include "support/WindowTestBed.h"

#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "editor/SearchDialog.h"
#include "widgets/FlatButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadProgramFonts(); }

    // The window shows the program's icon at every size the desktop asks for, and names the
    // desktop entry the desktop takes its icon and name from.
    void window_carriesTheProgramsIcon() {
        WindowTestBed bed;
        MainWindow window;
        const QList<QSize> sizes = window.windowIcon().availableSizes();
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.tessary.Tessary"));
    }

    // Every caption fits its control with at least 4 pixels to spare; a label sized to its
    // text fits by being so, a wrapping one by being tall enough for its lines.
    void captions_fitTheirControls() {
        WindowTestBed bed;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QWidget* shown = pages->currentWidget();
            for (FlatButton* button : shown->findChildren<FlatButton*>())
                QVERIFY2(button->contentWidth() <= button->width() - 4,
                         qPrintable(button->caption()));
            for (QLabel* label : shown->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->isVisibleTo(shown))
                    continue;
                if (label->wordWrap()) {
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(label->text()));
                    continue;
                }
                const bool sizedToText = label->width() == label->sizeHint().width();
                const int text = label->fontMetrics().horizontalAdvance(label->text());
                QVERIFY2(sizedToText || text <= label->width() - 4, qPrintable(label->text()));
            }
        }
    }

    // A group's frame runs through its title's height, not below it.
    void groupTitles_sitOnTheirFrames() {
        WindowTestBed bed;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(4);
        auto* search = window.findChild<SearchDialog*>("FindDialog1");
        search->show();
        QVERIFY(QTest::qWaitForWindowExposed(search));
        for (QGroupBox* group : {window.findChild<QGroupBox*>("GroupBox1"),
                                 search->findChild<QGroupBox*>("direction")}) {
            const QImage look = group->grab().toImage();
            const int x = look.width() - 10; // right of the title
            const QColor background = look.pixelColor(x, 0);
            int frameTop = 0;
            while (frameTop < look.height() && look.pixelColor(x, frameTop) == background)
                ++frameTop;
            QVERIFY2(frameTop > 0 && frameTop < group->fontMetrics().height(),
                     qPrintable(group->title() + QString(": frame at %1").arg(frameTop)));
        }
    }
};

TESSARY_TEST_MAIN(LooksTest)
#include "LooksTest.moc"
