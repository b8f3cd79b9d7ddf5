/*
 * Drives the code generator page as a user would: it sets number fields, clicks buttons and
 * compares the text of the output memos, with widgets looked up by object name. Qt Test runs
 * init() before each slot, so a slot starts with a new page and a new modal watcher. The random
 * source outlives the page, so the slot order counts: the exact powerup lines hold just for the
 * first generation that draws, and the zero-count press ahead of it draws nothing.
 */
#include "generators/CodeGeneratorPage.h"

#include "support/ModalWatcher.h"
#include "support/PageHost.h"
#include "support/TestMain.h"

#include "widgets/CaptionedField.h"
#include "widgets/FlatButton.h"
#include "widgets/NumberField.h"
#include "widgets/OutputMemo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

class CodeGeneratorPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModalWatcher> watcher_;
    // Declared after watcher_, so at destruction the host goes first, while the watcher still
    // exists.
    std::unique_ptr<PageHost> host_;

    template <typename T> T* find(const char* name) { return host_->find<T>(name); }
    QStringList lines(const char* memo) {
        // A memo may be either of two widget types, so a null from the first lookup leads on to
        // the second. Splitting an empty text gives one empty string, not an empty list.
        if (auto* output = find<OutputMemo>(memo))
            return output->plainText().split('\n');
        return find<QPlainTextEdit>(memo)->toPlainText().split('\n');
    }
    void click(const char* button) {
        QTest::mouseClick(find<FlatButton>(button), Qt::LeftButton, {}, {5, 5});
    }
    void set(const char* field, int value) { find<NumberField>(field)->setPosition(value); }

private slots:
    void init() {
        watcher_ = std::make_unique<ModalWatcher>();
        host_ = std::make_unique<PageHost>();
        host_->show(new CodeGeneratorPage);
    }

    void layout() {
        auto* pages = find<QTabWidget>("PageControl2");
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(0), QStringLiteral("Powerups"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Explosions"));
        QVERIFY(!pages->isTabVisible(2));
        QVERIFY(!pages->isTabEnabled(2));
        QCOMPARE(lines("out_obj"), QStringList({"objects"}));
        QCOMPARE(lines("times"), QStringList({"99", "22", "88"}));
        QCOMPARE(lines("weaponnumbers").size(), 13);
        QCOMPARE(find<NumberField>("inp_number")->max(), 100000);
        QCOMPARE(find<CaptionedField>("area_endz")->caption(), QStringLiteral("end z"));
        QCOMPARE(find<CaptionedField>("area_endz")->text(), QStringLiteral("4"));
    }

    // The page reads in the same 11-pixel font as the others; every caption fits its control and
    // every control fits the tab page that holds it.
    void layout_captionsAndControlsFit() {
        auto* page = host_->findChild<CodeGeneratorPage*>();
        QCOMPARE(page->font().pixelSize(), 11);
        for (auto* label : page->findChildren<QLabel*>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        for (auto* button : page->findChildren<FlatButton*>())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->caption()) < button->width(),
                     qPrintable(button->caption()));
        auto* pages = find<QTabWidget>("PageControl2");
        for (int tab = 0; tab < pages->count(); ++tab) {
            // Each sheet is made current before it is measured, since a tab widget lays out the
            // page it shows.
            pages->setCurrentIndex(tab);
            QWidget* sheet = pages->widget(tab);
            // A geometry is relative to the direct parent, so deeper widgets can't be compared
            // with the sheet's rectangle.
            for (auto* control : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(sheet->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
        }
    }

    void powerups_zeroCountChangesNothing() {
        click("Tavikbtn3");
        QCOMPARE(lines("out_obj"), QStringList({"objects"}));
        QCOMPARE(lines("out_act2"), QStringList({"actions 2"}));
    }

    // Offered with an amount of 0, the start-up lines still go after the chains that the
    // amount set later makes; a start typed by the author stays.
    void powerups_startupLinesFollowTheAmount() {
        set("startActions", 32000);
        set("inp_number", 3);
        // Each powerup takes six action lines: 32000 + 3 x 6 = 32018.
        QCOMPARE(find<NumberField>("inp_act2")->position(), 32018);
        set("inp_act2", 500);
        set("inp_number", 4);
        QCOMPARE(find<NumberField>("inp_act2")->position(), 500);
    }

    // The first generation of the program's run: the random source starts at 0 in this process.
    void powerups_workedExampleThroughTheButton() {
        set("inp_number", 2);
        set("startObjects", 10);
        set("startActions", 100);
        set("inp_act2", 200);
        click("Tavikbtn3");
        QCOMPARE(lines("out_obj"),
                 QStringList({"Objects, please modify coordinates for your city:", "",
                              "10 (0,0,3) POWERUP 1 99", "11 (0,0,3) TRIGGER 100 0", "",
                              "12 (0,0,3) POWERUP 4 99", "13 (0,0,3) TRIGGER 106 0", ""}));
        QCOMPARE(lines("out_act2").last(), QStringLiteral("201 POWERUP_ON 12 0 0 0 0"));
        // Five opening lines, then six actions and a blank line for each of two powerups: 5 + 2 x
        // 7 = 19.
        QCOMPARE(lines("out_act").size(), 19);
        QCOMPARE(lines("out_act")[8], QStringLiteral("103 GENERAL_ONSCREEN 10 103 0 0 0"));
    }

    void explosions_initialValues() {
        click("Tavikbtn1");
        // A 6 x 6 box has 20 border blocks and 24 outer sides a layer; two layers give 40 object
        // and 48 action lines.
        QCOMPARE(lines("out_obj").size(), 40);
        QCOMPARE(lines("out_obj")[0], QStringLiteral("0 (3,3,3) DUMMY 0 0"));
        QCOMPARE(lines("out_act").size(), 48);
        QCOMPARE(lines("out_act")[1], QStringLiteral("1 EXPL_NO_FIRE 0 0 0 2 0"));
        QCOMPARE(find<OutputMemo>("out_act2")->plainText(), QString());
        click("Tavikbtn2");
        QCOMPARE(lines("out_act")[0], QStringLiteral("0 EXPLODE 0 0 0 0 0"));
    }

    void explosions_loneMinus_reportsTheConversionError() {
        auto* left = find<CaptionedField>("area_left");
        left->setFocus();
        // Selecting first makes the typed minus replace the initial value instead of joining it.
        left->selectAll();
        QTest::keyClicks(left, "-");
        QCOMPARE(left->text(), QStringLiteral("-"));
        click("Tavikbtn1");
        QCOMPARE(watcher_->texts, QStringList({"'-' is not a valid integer value"}));
        // The memo's initial line is gone too: the old output is cleared although the conversion
        // fails.
        QCOMPARE(find<OutputMemo>("out_obj")->plainText(), QString());
    }
};

TESSARY_TEST_MAIN(CodeGeneratorPageTest)
#include "CodeGeneratorPageTest.moc"
