// What the window looks like with the program's own fonts, as it starts.
#include "support/TestMain.h"
#include "support/WindowTestBed.h"

#include "app/Fonts.h"
#include "app/Tini_wnd.h"
#include "widgets/Tavikbtn.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadProgramFonts(); }

    // Every caption fits its control with at least 4 pixels to spare; a label sized to its
    // text fits by being so, a wrapping one by being tall enough for its lines.
    void captions_fitTheirControls() {
        WindowTestBed bed;
        Tini_wnd window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QWidget* shown = pages->currentWidget();
            for (TTavikbtn* button : shown->findChildren<TTavikbtn*>())
                QVERIFY2(button->contentWidth() <= button->width() - 4,
                         qPrintable(button->Caption()));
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
};

TESSARY_TEST_MAIN(LooksTest)
#include "LooksTest.moc"
