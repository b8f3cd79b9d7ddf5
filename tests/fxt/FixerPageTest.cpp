#include "fxt/FixerPage.h"

#include "support/Drops.h"
#include "support/ModalWatcher.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "app/Tini_wnd.h"
#include "editor/ScriptEditor.h"
#include "fxt/FXTConv.h"
#include "widgets/Tavikbtn.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

class FixerPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<Tini_wnd> window_;

    template <typename T> T* find(const char* name) { return window_->findChild<T*>(name); }

    QStringList listed() {
        QStringList lines;
        auto* output = find<QListWidget>("output");
        for (int i = 0; i < output->count(); ++i)
            lines << output->item(i)->text();
        return lines;
    }

    void loadThroughTheDialog(const QByteArray& text) {
        const QString path = dir_->filePath("game.fxt");
        WriteAll(path, QByteArray::fromStdString(EncodeFXT(text.toStdString())));
        watcher_->answerNext(ModalWatcher::chooseFile(path));
        QTest::mouseClick(find<TTavikbtn>("btn_findfixloadfxt"), Qt::LeftButton, {}, {5, 5});
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        watcher_ = std::make_unique<ModalWatcher>();
        window_ = std::make_unique<Tini_wnd>();
        window_->show();
        find<QTabWidget>("PageControl1")->setCurrentIndex(4);
    }

    void scanWithoutGameText_saysSo() {
        QTest::mouseClick(find<TTavikbtn>("btn_findfxt"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(watcher_->texts, QStringList({"please load the fxt file first!"}));
        QCOMPARE(listed(), QStringList());
    }

    void loadScanAndJump() {
        loadThroughTheDialog("[1000]Hello\n[1001]Caf\xe9\n");
        QCOMPARE(find<QPlainTextEdit>("fxtloaded")->toPlainText(),
                 QString::fromLatin1("[1000]Hello\n[1001]Caf\xe9"));
        auto* text = find<ScriptEditor>("text_");
        text->setLines({"[1]", "1 BRIEF 0 2 0 0 1000", "112 BRIEF 0 3 0 0 1002",
                        "12 BRIEF  0 3 0 0 1002", "12 BRIEF 0 3 0 0 1002 // again",
                        "5 SPEECH_BRIEF 0 0 0 0 1001"});
        QTest::mouseClick(find<TTavikbtn>("btn_findfxt"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(listed(), QStringList({"112 BRIEF 0 3 0 0 1002", "12 BRIEF 0 3 0 0 1002",
                                        "12 BRIEF 0 3 0 0 1002"}));
        QCOMPARE(find<QProgressBar>("progress")->value(), 0);
        QCOMPARE(find<QProgressBar>("progress")->maximum(), 5);
        QVERIFY(find<QPlainTextEdit>("fxtloaded")->isVisible());

        // The jump goes to the first place where the listed text stands: inside line 3.
        auto* output = find<QListWidget>("output");
        output->setCurrentRow(2);
        emit output->itemDoubleClicked(output->item(2));
        QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 0);
        QCOMPARE(text->caretLine(), 2);
        QCOMPARE(text->selectedText(), QStringLiteral("12 BRIEF 0 3 0 0 1002"));
        QVERIFY(watcher_->texts.isEmpty());
    }

    void jumpToAFoldedLine_leavesTheCaretAtTheStart() {
        loadThroughTheDialog("[1]x\n");
        auto* text = find<ScriptEditor>("text_");
        text->setLines({"[1]", "100  BRIEF   0 1000"});
        text->setCursorPosition(1, 3);
        QTest::mouseClick(find<TTavikbtn>("btn_findfxt"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(listed(), QStringList({"100 BRIEF 0 1000"}));
        auto* output = find<QListWidget>("output");
        output->setCurrentRow(0);
        emit output->itemDoubleClicked(output->item(0));
        QCOMPARE(text->caretLine(), 0);
        QVERIFY(!text->hasSelectedText());
    }

    void unreadableFile_isReportedAndTheViewKept() {
        loadThroughTheDialog("[1]kept\n");
        const QString locked = dir_->filePath("locked.fxt");
        QFile::link("/proc/self/mem", locked); // exists, but reading fails
        auto* page = find<FixerPage>("Fixer");
        QTimer::singleShot(0, page, [page, locked] { page->loadFxt(locked); });
        QTRY_COMPARE(watcher_->texts, QStringList({"Cannot open file " + locked}));
        QCOMPARE(find<QPlainTextEdit>("fxtloaded")->toPlainText(), QStringLiteral("[1]kept"));
    }

    void filesDroppedOnTheGameTextView_areIgnored() {
        const QString mission = dir_->filePath("m.ini");
        WriteAll(mission, "[1]\r\n");
        DropFiles(find<QPlainTextEdit>("fxtloaded")->viewport(), {mission});
        QCOMPARE(window_->currentFileName(), QStringLiteral("unsaved text"));
    }
};

TESSARY_TEST_MAIN(FixerPageTest)
#include "FixerPageTest.moc"
