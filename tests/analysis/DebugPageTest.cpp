#include "analysis/DebugPage.h"

#include "support/ModalWatcher.h"
#include "support/PageHost.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "analysis/BitmapFile.h"
#include "editor/ScriptEditor.h"
#include "widgets/Tavikbtn.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {
const QColor kBlue(0, 0, 255), kWhite(255, 255, 255), kTeal(10, 80, 90);

QColor ShownAt(QLabel* report, int x, int y) {
    return report->pixmap().toImage().pixelColor(x, y);
}
} // namespace

class DebugPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<PageHost> host_;
    DebugPage* page_ = nullptr;
    std::size_t anchor_ = 0; // the line the go-to step gives
    int goToSteps_ = 0;

    template <typename T> T* find(const char* name) { return host_->find<T>(name); }

    void click(const char* button) {
        QTest::mouseClick(find<TTavikbtn>(button), Qt::LeftButton, {}, {5, 5});
    }

    QString writeBackground(int width, int height) {
        PixelBuffer background(width, height, {10, 80, 90});
        const QString path = dir_->filePath("city.bmp");
        SaveBitmapFile(background, QFile::encodeName(path).toStdString());
        return path;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        watcher_ = std::make_unique<ModalWatcher>();
        host_ = std::make_unique<PageHost>();
        host_->script()->setLines({"[1]", "1 (118,129,4) PLAYER 0 256", "12 (45,60,4) CAR 5 0",
                                   "3 (100,100,2) TRIGGER 20 4", "-1", "99 (7,7,1) CAR 1 0"});
        anchor_ = 1;
        goToSteps_ = 0;
        page_ = host_->show(new DebugPage(host_->script(), [this] {
            ++goToSteps_;
            return anchor_;
        }));
        page_->checkAllCategories();
    }

    void layout() {
        QCOMPARE(find<TTavikbtn>("btn_debug")->geometry(), QRect(3, 3, 117, 23));
        QCOMPARE(find<TTavikbtn>("btn_sebug_background")->geometry(), QRect(123, 3, 170, 23));
        QCOMPARE(find<TTavikbtn>("btn_exportdebug")->geometry(), QRect(294, 3, 100, 23));
        QCOMPARE(find<TTavikbtn>("btn_exportdebug")->Caption(), QStringLiteral("export this..."));
        auto* sections = find<QListWidget>("validsections");
        QCOMPARE(sections->count(), 17);
        QVERIFY(sections->isHidden());
        QCOMPARE(find<QLabel>("report")->size(), QSize(256, 256));
    }

    // A grey line round the white map on all four sides; the exported picture has none.
    void map_hasAVisibleEdge() {
        page_->btn_debugClick();
        const QImage panel = find<QFrame>("Panel2")->grab().toImage();
        for (const QPoint edge :
             {QPoint(0, 100), QPoint(257, 100), QPoint(100, 0), QPoint(100, 257)})
            QCOMPARE(panel.pixelColor(edge), QColor(128, 128, 128));
        QCOMPARE(panel.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(page_->picture().width(), 256);
        QCOMPARE(page_->picture().pixel(0, 0), (Rgb{255, 255, 255}));
    }

    void map_drawsTheSectionBelowTheAnchorItIsGiven() {
        click("btn_debug");
        QCOMPARE(goToSteps_, 1);
        auto* report = find<QLabel>("report");
        QCOMPARE(ShownAt(report, 45, 60), kBlue);
        QCOMPARE(ShownAt(report, 96, 96), QColor(255, 0, 0));
        QCOMPARE(ShownAt(report, 7, 7), kWhite); // after the end marker

        anchor_ = 4; // whatever line the script's caret is on
        click("btn_debug");
        QCOMPARE(ShownAt(report, 7, 7), kBlue);
        QCOMPARE(ShownAt(report, 45, 60), kWhite);
        QVERIFY(watcher_->texts.isEmpty());
    }

    void untickedCategory_isNotDrawn() {
        find<QListWidget>("drawobjects")->item(3)->setCheckState(Qt::Unchecked); // cars
        click("btn_debug");
        QCOMPARE(ShownAt(find<QLabel>("report"), 45, 60), kWhite);
        QCOMPARE(ShownAt(find<QLabel>("report"), 100, 100), QColor(255, 0, 0));
    }

    void background_isShownAndDrawnOn() {
        const QString background = writeBackground(300, 200);
        watcher_->answerNext(ModalWatcher::chooseFile(background));
        click("btn_sebug_background");
        QCOMPARE(ShownAt(find<QLabel>("report"), 0, 0), kTeal);
        click("btn_debug");
        QCOMPARE(page_->picture().width(), 300);
        QCOMPARE(page_->picture().height(), 200);
        QCOMPARE(ShownAt(find<QLabel>("report"), 45, 60), kBlue);
        QCOMPARE(ShownAt(find<QLabel>("report"), 10, 10), kTeal);
    }

    void unreadableBackground_isReported_thenMapsFallBackToWhite() {
        const QString notABitmap = dir_->filePath("notes.bmp");
        WriteAll(notABitmap, "not a picture");
        QTimer::singleShot(0, page_, [this, notABitmap] { page_->chooseBackground(notABitmap); });
        QTRY_COMPARE(watcher_->texts, QStringList({"Bitmap image is not valid"}));
        click("btn_debug");
        QCOMPARE(ShownAt(find<QLabel>("report"), 10, 10), kWhite);
        QCOMPARE(ShownAt(find<QLabel>("report"), 45, 60), kBlue);
        QCOMPARE(watcher_->texts.size(), 1); // the map itself reports nothing
    }

    void export_replacesTheExtensionByBmp() {
        click("btn_debug");
        watcher_->answerNext(ModalWatcher::chooseFile(dir_->filePath("map.txt")));
        click("btn_exportdebug");
        const PixelBuffer written =
            LoadBitmapFile(QFile::encodeName(dir_->filePath("map.bmp")).toStdString());
        QCOMPARE(written.width(), 256);
        QCOMPARE(written.bytes(), page_->picture().bytes());
        QVERIFY(!QFile::exists(dir_->filePath("map.txt")));
    }

    void exportBeforeAnyMap_writesWhite() {
        QDir(dir_->path()).mkdir("old.maps");
        page_->exportTo(dir_->filePath("old.maps/map"));
        const PixelBuffer written =
            LoadBitmapFile(QFile::encodeName(dir_->filePath("old.maps/map.bmp")).toStdString());
        QCOMPARE(written.width(), 256);
        QCOMPARE(written.height(), 256);
        QCOMPARE(written.pixel(0, 0), (Rgb{255, 255, 255}));
    }
};

TESSARY_TEST_MAIN(DebugPageTest)
#include "DebugPageTest.moc"
