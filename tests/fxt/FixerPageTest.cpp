/*
 * Drives the broken reference page as a user would, with mouse clicks on its named buttons and
 * answers to the dialogs it opens. A game text is loaded through the file dialog, the script is
 * set on the host, and the scan then runs on a thread of its own until scanFinished. Tests
 * therefore have to prepare the dialog answer or the signal spy before the click that needs it.
 * Closing during a scan, the remembered file and a read error are covered as well.
 */
#include "fxt/FixerPage.h"

#include "support/ModalWatcher.h"
#include "support/PageHost.h"
#include "support/QtPosixFixtures.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "editor/ScriptEditor.h"
#include "fxt/FXTConv.h"
#include "widgets/FlatButton.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

class FixerPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Answers modal dialogs and collects message texts; without a prepared answer a click that
    // opens the file dialog would wait for a user.
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<PageHost> host_;
    // Set anew by init(). The host holds the page, so this pointer must not be used once host_ is
    // reset.
    FixerPage* page_ = nullptr;

    template <typename T> T* find(const char* name) { return host_->find<T>(name); }

    QStringList listed() {
        QStringList lines;
        auto* output = find<QListWidget>("output");
        for (int i = 0; i < output->count(); ++i)
            lines << output->item(i)->text();
        return lines;
    }

    void click(const char* button) {
        QTest::mouseClick(find<FlatButton>(button), Qt::LeftButton, {}, {5, 5});
    }

    // Starts a scan with the find button and waits until it has ended.
    void scan() {
        // The spy must exist before the click, or a scan that ends quickly could signal with
        // nobody listening.
        QSignalSpy finished(page_, &FixerPage::scanFinished);
        click("btn_findfxt");
        QVERIFY(finished.wait(30000));
    }

    void loadThroughTheDialog(const QByteArray& text) {
        const QString path = dir_->filePath("game.fxt");
        // The text is stored in encoded form, so loading it also goes through the decoder.
        WriteAll(path, QByteArray::fromStdString(EncodeFXT(text.toStdString())));
        // Queued before the click because the click does not return until the modal dialog is
        // closed.
        watcher_->answerNext(ModalWatcher::chooseFile(path));
        click("btn_findfixloadfxt");
    }

private slots:
    // Qt Test calls this before each test function, so every test gets an empty folder, a new
    // watcher and a new page.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        watcher_ = std::make_unique<ModalWatcher>();
        host_ = std::make_unique<PageHost>();
        page_ = host_->show(new FixerPage(host_->script(), host_->snapshots()));
    }

    void startsWithTheTenDefaultCommandWords() {
        const QStringList words = find<QPlainTextEdit>("fxtmatchtest")->toPlainText().split('\n');
        QCOMPARE(words.size(), 10);
        QCOMPARE(words.first(), QStringLiteral("BRIEF"));
        QCOMPARE(words.last(), QStringLiteral("SPEECH_BRIEF"));
    }

    void scanWithoutGameText_saysSo() {
        click("btn_findfxt");
        QCOMPARE(watcher_->texts, QStringList({"please load the fxt file first!"}));
        QCOMPARE(listed(), QStringList());
    }

    void loadAndScan_listsTheBrokenLines() {
        loadThroughTheDialog("[1000]Hello\n[1001]Caf\xe9\n");
        // The line break that ends the last entry is not shown in the view.
        QCOMPARE(find<QPlainTextEdit>("fxtloaded")->toPlainText(),
                 QString::fromLatin1("[1000]Hello\n[1001]Caf\xe9"));
        // Entries 1000 and 1001 exist, so only the three lines that ask for 1002 are broken. The
        // last two differ in spacing and comment but read the same once normalised, and both stay
        // in the list.
        host_->script()->setLines({"[1]", "1 BRIEF 0 2 0 0 1000", "112 BRIEF 0 3 0 0 1002",
                                   "12 BRIEF  0 3 0 0 1002", "12 BRIEF 0 3 0 0 1002 // again",
                                   "5 SPEECH_BRIEF 0 0 0 0 1001"});
        QSignalSpy finished(page_, &FixerPage::scanFinished);
        click("btn_findfxt");
        // The click returns at once: the scan runs on its own thread, the view hidden meanwhile.
        QVERIFY(page_->scanning());
        QVERIFY(!find<QPlainTextEdit>("fxtloaded")->isVisible());
        QVERIFY(!find<FlatButton>("btn_findfxt")->acceptsInput());
        // Nothing is listed while the scan runs; the lines appear once it has ended.
        QCOMPARE(listed(), QStringList());
        QVERIFY(finished.wait(30000));
        QVERIFY(find<FlatButton>("btn_findfxt")->acceptsInput());
        QCOMPARE(listed(), QStringList({"112 BRIEF 0 3 0 0 1002", "12 BRIEF 0 3 0 0 1002",
                                        "12 BRIEF 0 3 0 0 1002"}));
        // The bar goes back to its start after a scan instead of staying full.
        QCOMPARE(find<QProgressBar>("progress")->value(), 0);
        QCOMPARE(find<QProgressBar>("progress")->maximum(), 5);
        QVERIFY(find<QPlainTextEdit>("fxtloaded")->isVisible());
        QVERIFY(watcher_->texts.isEmpty());
    }

    void doubleClick_asksForAJumpToTheListedText() {
        loadThroughTheDialog("[1]x\n");
        host_->script()->setLines({"1 BRIEF 0 7", "2 BRIEF 0 8"});
        scan();
        QSignalSpy jumps(page_, &FixerPage::jumpRequested);
        auto* output = find<QListWidget>("output");
        // The second row is used so that a jump that took the first entry regardless would fail.
        // The signal is emitted directly, which avoids depending on the item's place on the
        // screen.
        output->setCurrentRow(1);
        emit output->itemDoubleClicked(output->item(1));
        QCOMPARE(jumps.size(), 1);
        QCOMPARE(jumps.first().first().toByteArray(), QByteArray("2 BRIEF 0 8"));
    }

    // Closing the page while a long scan runs stops the scan and waits for its thread.
    void closingDuringAScan_stopsIt() {
        loadThroughTheDialog("[1]x\n");
        QByteArray script;
        // A million lines keep the scan busy long enough for scanning() to be still true after the
        // click and for the page to be destroyed in the middle of it.
        for (int line = 0; line < 1'000'000; ++line)
            script += "1 BRIEF 0 " + QByteArray::number(line) + "\n";
        host_->script()->setBytes(script.toStdString());
        click("btn_findfxt");
        QVERIFY(page_->scanning());
        host_.reset();
    }

    // The next "Load fxt" starts on the game text file loaded last; nothing loads by itself.
    void loadDialog_startsOnTheLastGameTextFile() {
        loadThroughTheDialog("[1]x\n");
        // A second host and page stand for the next use of the program; what they know of the last
        // file must be kept outside the first page.
        auto next = std::make_unique<PageHost>();
        next->show(new FixerPage(next->script(), next->snapshots()));
        QCOMPARE(next->find<QPlainTextEdit>("fxtloaded")->toPlainText(), QString());
        QStringList selected;
        QString folder;
        // The locals may be captured by reference because the answer runs during the click below,
        // while they are still alive.
        watcher_->answerNext([&](QWidget* dialog) {
            auto* files = static_cast<QFileDialog*>(dialog);
            selected = files->selectedFiles();
            folder = files->directory().absolutePath();
            // Rejecting closes the dialog without loading anything, which lets the click return.
            files->reject();
        });
        QTest::mouseClick(next->find<FlatButton>("btn_findfixloadfxt"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(folder, dir_->path());
        QCOMPARE(selected, QStringList({dir_->filePath("game.fxt")}));
    }

    void unreadableFile_isReportedAndTheViewKept() {
        QSKIP_WITHOUT_POSIX_FIXTURES(
            "no /proc/self/mem; the tool's fxt-decode of a folder covers it");
        loadThroughTheDialog("[1]kept\n");
        const QString locked = dir_->filePath("locked.fxt");
        QFile::link("/proc/self/mem", locked); // exists, but reading fails
        // Loading ends in a message box, so the call is left to the event loop that QTRY_COMPARE
        // runs; the comparison then repeats until the watcher has seen the text.
        QTimer::singleShot(0, page_, [this, locked] { page_->loadFxt(locked); });
        QTRY_COMPARE(watcher_->texts, QStringList({"Cannot open file " + locked +
                                                   ": the disk could not be read or written"}));
        // The failed load must leave the earlier text in place, not an empty view.
        QCOMPARE(find<QPlainTextEdit>("fxtloaded")->toPlainText(), QStringLiteral("[1]kept"));
    }
};

TESSARY_TEST_MAIN(FixerPageTest)
#include "FixerPageTest.moc"
