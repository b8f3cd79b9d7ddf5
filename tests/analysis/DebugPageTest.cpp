#include "analysis/DebugPage.h"

#include "support/CityFile.h"
#include "support/ModalWatcher.h"
#include "support/PageHost.h"
#include "support/StyleFileBuilder.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "script/SectionList.h"

#include "analysis/MapView.h"
#include "analysis/TileMapView.h"
#include "bitmap/BitmapFile.h"
#include "check/LiveCheck.h"
#include "city/CityPicture.h"
#include "editor/ScriptEditor.h"
#include "settings/Settings.h"
#include "widgets/FlatButton.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

namespace {
const QColor kBlue(0, 0, 255), kWhite(255, 255, 255), kTeal(10, 80, 90);

// Reads the label's enlarged pixmap, so x and y must be multiplied by the zoom; picture() is read
// in unscaled pixels.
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
    std::unique_ptr<LiveCheck> live_; // the script's model, read as the window reads it
    std::size_t chosen_ = 0;          // the section chosen in the toolbar, by its place
    int goToSteps_ = 0;
    std::vector<std::size_t> shownLines_; // the lines the page asked the window to show

    template <typename T> T* find(const char* name) { return host_->find<T>(name); }

    const ScriptSection* chosenIn(const ScriptModel& model) const {
        const std::vector<ListedSection> sections = ListSections(model.index, model.lines);
        return chosen_ < sections.size() ? sections[chosen_].section : nullptr;
    }

    void click(const char* button) {
        QTest::mouseClick(find<FlatButton>(button), Qt::LeftButton, {}, {5, 5});
    }

    // Filled with teal, which is neither blank white nor a mark's colour, so a pixel shows whether
    // the background survived. Each call overwrites the same city.bmp.
    QString writeBackground(int width, int height) {
        PixelBuffer background(width, height, {10, 80, 90});
        const QString path = dir_->filePath("city.bmp");
        SaveBitmapFile(background, QFile::encodeName(path).toStdString());
        return path;
    }

private slots:
    void init() {
        live_.reset(); // before the script it reads
        dir_ = std::make_unique<QTemporaryDir>();
        watcher_ = std::make_unique<ModalWatcher>();
        host_ = std::make_unique<PageHost>();
        host_->script()->setLines({"[1]", "One", "100 1 1 1 1 0", "1 (118,129,4) PLAYER 0 256",
                                   "12 (45,60,4) CAR 5 0", "3 (100,100,2) TRIGGER 20 4", "-1", "-1",
                                   "[2]", "Two", "100 1 1 1 1 0", "99 (7,7,1) CAR 1 0", "-1",
                                   "-1"});
        live_ = std::make_unique<LiveCheck>(host_->script(), host_->snapshots());
        chosen_ = 0;
        goToSteps_ = 0;
        shownLines_.clear();
        Settings::shared().setMapZoom(1);
        Settings::shared().setMapFollowsText(false);
        const DebugPage::Links links = {
            [this](const ScriptModel& model) {
                ++goToSteps_;
                return chosenIn(model);
            },
            [this] { return live_->currentModel(); },
            [this](const ScriptModel& model) { return chosenIn(model); },
            [this](std::size_t line) { shownLines_.push_back(line); },
            {},
            [this](std::size_t line, std::size_t begin, std::size_t end, const std::string& text) {
                host_->script()->replaceInLine(line, begin, end, text);
            },
            [this](std::size_t line, const std::string& text) {
                host_->script()->insertLineBefore(line, text);
            },
        };
        page_ = host_->show(new DebugPage(links));
        connect(live_.get(), &LiveCheck::modelChanged, page_, &DebugPage::modelRead);
        page_->checkAllCategories();
    }

    void layout() {
        QCOMPARE(find<FlatButton>("btn_debug")->geometry(), QRect(3, 3, 117, 23));
        QCOMPARE(find<FlatButton>("btn_sebug_background")->geometry(), QRect(123, 3, 170, 23));
        QCOMPARE(find<FlatButton>("btn_exportdebug")->geometry(), QRect(294, 3, 100, 23));
        QCOMPARE(find<FlatButton>("btn_exportdebug")->caption(), QStringLiteral("export this..."));
        QCOMPARE(find<QLabel>("report")->size(), QSize(256, 256));
    }

    // A grey line round the white map on all four sides; the exported picture has none.
    void map_hasAVisibleEdge() {
        page_->drawMap();
        const QImage panel = find<QFrame>("Panel2")->grab().toImage();
        // The panel is 258 pixels wide: the edge takes 0 and 257, and the map's 256 pixels begin
        // at 1.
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
        QCOMPARE(ShownAt(report, 7, 7), kWhite); // the next section's

        chosen_ = 1;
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
        // The answer is queued first, since the click does not return until the modal dialog has
        // closed.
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
        // Called from the event loop because the message box blocks its caller; the next line
        // waits until the watcher has recorded the text.
        QTimer::singleShot(0, page_, [this, notABitmap] { page_->chooseBackground(notABitmap); });
        QTRY_COMPARE(watcher_->texts, QStringList({"Bitmap image is not valid"}));
        click("btn_debug");
        QCOMPARE(ShownAt(find<QLabel>("report"), 10, 10), kWhite);
        QCOMPARE(ShownAt(find<QLabel>("report"), 45, 60), kBlue);
        QCOMPARE(watcher_->texts.size(), 1); // the map itself reports nothing
    }

    // 1x is the designed view; each factor enlarges the picture without smoothing, with scroll
    // bars in the small panel; Ctrl+wheel steps the factor; fit takes the largest the panel
    // holds. The choice is remembered.
    void zoom_enlargesTheMapByWholeFactors() {
        click("btn_debug");
        auto* zoom = find<QComboBox>("zoomChoice");
        auto* report = find<QLabel>("report");
        QCOMPARE(zoom->currentText(), QString::fromUtf8("1\u00d7"));
        QCOMPARE(report->size(), QSize(256, 256));

        // Indexes 0 to 3 are the factors 1 to 4 and index 4 is fit, so this is 3 x 256 = 768.
        zoom->setCurrentIndex(2);
        QCOMPARE(report->size(), QSize(768, 768));
        // At 3x, block 45 fills pixels 135 to 137 across and block 60 fills 180 to 182 down; pixel
        // 138 already belongs to block 46.
        QCOMPARE(ShownAt(report, 45 * 3, 60 * 3), kBlue);
        QCOMPARE(ShownAt(report, 45 * 3 + 2, 60 * 3 + 2), kBlue); // no smoothing at the edge
        QCOMPARE(ShownAt(report, 45 * 3 + 3, 60 * 3), kWhite);
        QTRY_VERIFY(page_->mapView()->horizontalScrollBar()->isVisible());
        // 770 is the 768 pixel map and the one pixel edge on each side.
        QCOMPARE(page_->mapView()->horizontalScrollBar()->maximum(),
                 770 - page_->mapView()->viewport()->width());
        QCOMPARE(Settings::shared().mapZoom(), 3);

        auto* viewport = page_->mapView()->viewport();
        QWheelEvent up({10, 10}, viewport->mapToGlobal(QPoint(10, 10)), {}, {0, 120}, Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &up);
        QCOMPARE(report->size(), QSize(1024, 1024));
        QCOMPARE(zoom->currentText(), QString::fromUtf8("4\u00d7"));
        QApplication::sendEvent(viewport, &up); // no further than 4x
        QCOMPARE(report->size(), QSize(1024, 1024));

        // In 700 x 560 the factor 2 gives 512, while 3 would need 768. At 900 x 800 the factor 3
        // fits and 4, 1024, does not; the new size alone must change the factor.
        page_->mapView()->resize(700, 560);
        zoom->setCurrentIndex(4);
        QCOMPARE(zoom->currentText(), QStringLiteral("fit"));
        QCOMPARE(report->size(), QSize(512, 512));
        page_->mapView()->resize(900, 800);
        QCOMPARE(report->size(), QSize(768, 768));
        QCOMPARE(Settings::shared().mapZoom(), 0);
    }

    // With the game folder known, the section's city (its title's map file, in any letter case)
    // lies under the objects; the tooltip names the block's type and zones; a missing or damaged
    // file leaves the map white and says why; a background bitmap still wins.
    void theSectionsCity_isDrawnUnderItsObjects() {
        host_->script()->setLines(
            {"[1]", "City, 22, nyc.cmp, 0,", "100 1 1 1 1 0", "12 (3,0,4) CAR 5 0", "-1", "-1"});
        WriteAll(dir_->filePath("NYC.CMP"), QByteArray::fromStdString(SampleCity().bytes()));
        Settings::shared().setGameFolder(dir_->path());
        click("btn_debug");
        const auto look = [](BlockType type) {
            return CityLooks()[static_cast<std::size_t>(type)].colour;
        };
        QCOMPARE(page_->picture().pixel(1, 0), look(BlockType::Water));
        QCOMPARE(page_->picture().pixel(3, 0), (Rgb{0, 0, 255})); // the car, on the bridge
        QCOMPARE(page_->picture().pixel(100, 100), look(BlockType::Field));
        QCOMPARE(find<QLabel>("cityStatus")->text(),
                 QStringLiteral("city: NYC.CMP; no STYLE000.G24 beside the map: the city is drawn "
                                "in its block colours"));
        QVERIFY(find<QLabel>("cityLegend")->text().contains(QStringLiteral("pavement")));

        auto* report = find<QLabel>("report");
        QHelpEvent rest(QEvent::ToolTip, {2, 1}, report->mapToGlobal(QPoint(2, 1)));
        QApplication::sendEvent(report, &rest);
        QCOMPARE(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(),
                 QStringLiteral("block (2,1)\nfield, Nixon Island"));

        WriteAll(dir_->filePath("NYC.CMP"), "bad");
        click("btn_debug");
        QCOMPARE(find<QLabel>("cityStatus")->text(),
                 QStringLiteral("NYC.CMP is not a city map file: it is 3 bytes long, shorter than "
                                "a map's header and base: the map is drawn on white"));
        QCOMPARE(page_->picture().pixel(1, 0), (Rgb{255, 255, 255}));
        QFile::remove(dir_->filePath("NYC.CMP"));
        click("btn_debug");
        QCOMPARE(find<QLabel>("cityStatus")->text(),
                 QStringLiteral("no nyc.cmp in %1: the map is drawn on white").arg(dir_->path()));

        WriteAll(dir_->filePath("other.cmp"), QByteArray::fromStdString(SampleCity().bytes()));
        page_->chooseCityFile(dir_->filePath("other.cmp")); // a map chosen on the page
        QCOMPARE(page_->picture().pixel(1, 0), look(BlockType::Water));
        page_->chooseBackground(writeBackground(256, 256));
        click("btn_debug");
        QCOMPARE(page_->picture().pixel(1, 0), (Rgb{10, 80, 90}));
        QCOMPARE(find<QLabel>("cityStatus")->text(), QString());
        Settings::shared().setGameFolder({});
    }

    // With the map's style beside it the city is drawn from its tiles, the wheel zooms, the
    // block colours stay a choice, and a double click copies a place at the level of its lid.
    void theCityIsDrawnFromItsStylesTilesWhenTheStyleIsThere() {
        host_->script()->setLines(
            {"[1]", "City, 22, nyc.cmp, 0,", "100 1 1 1 1 0", "12 (3,0,4) CAR 5 0", "-1", "-1"});
        CityFile city = SampleCity();
        city.lids = {{}, {1, 0, 0}}; // the water's block has lid 1
        WriteAll(dir_->filePath("NYC.CMP"), QByteArray::fromStdString(city.bytes()));
        WriteAll(dir_->filePath("style000.g24"),
                 QByteArray::fromStdString(StyleFileBuilder::Plain(2).bytes()));
        Settings::shared().setGameFolder(dir_->path());
        click("btn_debug");
        QCOMPARE(find<QLabel>("cityStatus")->text(),
                 QStringLiteral("city: NYC.CMP; drawn from style000.g24"));
        TileMapView* tiles = page_->tileView();
        QVERIFY(tiles->isVisibleTo(page_));
        QVERIFY(!page_->mapView()->isVisibleTo(page_));
        QCOMPARE(tiles->viewport()->grab().toImage().pixelColor(1, 0), QColor(20, 200, 30));

        const QPoint onWater(1, 0);
        QWheelEvent wheel(onWater, tiles->viewport()->mapToGlobal(onWater), {}, {0, 120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tiles->viewport(), &wheel);
        QCOMPARE(tiles->scale(), 2);
        QTest::mouseDClick(tiles->viewport(), Qt::LeftButton, {}, onWater); // it stayed there
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(1,0,5)"));

        find<QCheckBox>("cityLook")->setChecked(false); // block colours
        QVERIFY(!tiles->isVisibleTo(page_));
        QVERIFY(page_->mapView()->isVisibleTo(page_));
        find<QCheckBox>("cityLook")->setChecked(true);
        Settings::shared().setGameFolder({});
    }

    // Over the tiles a mark dragged to another square moves its line there, in blocks or in
    // pixels as its word places it, its z kept, as one undo step; a click shows its line.
    void aMarkDraggedOverTheTilesMovesItsLine() {
        host_->script()->setLines({"[1]", "City, 22, nyc.cmp, 0,", "100 1 1 1 1 0",
                                   "12 (3,0,4) CAR 5 0", "13 (96,32,2) PARKED_PIXELS 5 0", "-1",
                                   "-1"});
        CityFile city = SampleCity();
        city.lids = {{}, {1, 0, 0}};
        WriteAll(dir_->filePath("NYC.CMP"), QByteArray::fromStdString(city.bytes()));
        WriteAll(dir_->filePath("STYLE000.G24"),
                 QByteArray::fromStdString(StyleFileBuilder::Plain(2).bytes()));
        Settings::shared().setGameFolder(dir_->path());
        click("btn_debug");
        TileMapView* tiles = page_->tileView();
        QWheelEvent wheel(QPoint(0, 0), tiles->viewport()->mapToGlobal(QPoint(0, 0)), {}, {0, 360},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tiles->viewport(), &wheel);
        QCOMPARE(tiles->scale(), 8);
        QTest::mousePress(tiles->viewport(), Qt::LeftButton, {}, QPoint(3 * 8 + 4, 4));
        QTest::mouseMove(tiles->viewport(), QPoint(20 * 8 + 2, 6 * 8 + 2));
        QTest::mouseRelease(tiles->viewport(), Qt::LeftButton, {}, QPoint(20 * 8 + 2, 6 * 8 + 2));
        QCOMPARE(host_->script()->text(3).trimmed(), QStringLiteral("12 (20,6,4) CAR 5 0"));
        // Pixel units: block (1, 0) holds the PARKED_PIXELS; dropped at (5 + 6/8, 2 + 2/8) blocks.
        QTest::mousePress(tiles->viewport(), Qt::LeftButton, {}, QPoint(8 + 4, 4));
        QTest::mouseRelease(tiles->viewport(), Qt::LeftButton, {}, QPoint(5 * 8 + 6, 2 * 8 + 2));
        QCOMPARE(host_->script()->text(4).trimmed(),
                 QStringLiteral("13 (368,144,2) PARKED_PIXELS 5 0"));
        host_->script()->undo();
        QCOMPARE(host_->script()->text(4).trimmed(),
                 QStringLiteral("13 (96,32,2) PARKED_PIXELS 5 0"));
        QTest::mouseClick(tiles->viewport(), Qt::LeftButton, {}, QPoint(20 * 8 + 2, 6 * 8 + 2));
        QCOMPARE(shownLines_.back(), std::size_t{3});

        // A right click on the water's square (1, 0), its lid at level 5, adds a telephone line
        // before the objects' -1, numbered with the section's next free object number.
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, [&chooser] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            chooser.stop();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        chooser.start(20);
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(8 + 4, 4),
                                    tiles->viewport()->mapToGlobal(QPoint(8 + 4, 4)));
        QApplication::sendEvent(tiles->viewport(), &menuAsked);
        QCOMPARE(host_->script()->text(5).trimmed(), QStringLiteral("14 (1,0,5) TELEPHONE 0 0"));
        QCOMPARE(host_->script()->text(6).trimmed(), QStringLiteral("-1"));
        host_->script()->undo();
        QCOMPARE(host_->script()->text(5).trimmed(), QStringLiteral("-1"));
        Settings::shared().setGameFolder({});
    }

    // At any zoom, the pointer resting on a mark names its file line, the script's own line
    // number, the line and the block; on an empty block just the block.
    void restingOnTheMap_tellsWhatDrewTheBlock() {
        click("btn_debug");
        find<QComboBox>("zoomChoice")->setCurrentIndex(1);
        auto* report = find<QLabel>("report");
        const auto restAt = [report](QPoint pos) {
            QHelpEvent rest(QEvent::ToolTip, pos, report->mapToGlobal(pos));
            QApplication::sendEvent(report, &rest);
            return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
        };
        QCOMPARE(
            restAt({45 * 2 + 1, 60 * 2 + 1}),
            QStringLiteral("file line 5, script line 12\n12 (45,60,4) CAR 5 0\nblock (45,60)"));
        QCOMPARE(restAt({200 * 2, 3 * 2}), QStringLiteral("block (200,3)"));
    }

    // A click on a mark asks for its line; a double click on an empty block copies its place on
    // the section's usual level.
    void clicksOnTheMap_showTheLineOrCopyThePlace() {
        click("btn_debug"); // the section's usual level is the PLAYER's and the CAR's 4
        auto* report = find<QLabel>("report");
        QTest::mouseClick(report, Qt::LeftButton, {}, {45, 60});
        QTest::mouseClick(report, Qt::LeftButton, {}, {200, 3});
        QCOMPARE(shownLines_, std::vector<std::size_t>({4}));
        // A real double click ends with the button let go, which the test's click leaves out.
        QTest::mouseDClick(report, Qt::LeftButton, {}, {200, 3});
        QTest::mouseRelease(report, Qt::LeftButton, {}, {200, 3});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(200,3,4)"));
        QGuiApplication::clipboard()->clear();
        QTest::mouseDClick(report, Qt::LeftButton, {}, {45, 60});
        QTest::mouseRelease(report, Qt::LeftButton, {}, {45, 60});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    // Switched on, the map follows the text as each reading of it arrives, the chosen section
    // found anew (without the go-to step); a text without the section keeps the last map.
    void redrawWhileTyping_followsTheText() {
        click("btn_debug");
        auto* script = host_->script();
        script->setLines({"[1]", "T", "100 1 1 1 1 0", "12 (50,60,4) CAR 5 0", "-1"});
        QTest::qWait(600);
        QCOMPARE(page_->picture().pixel(50, 60), (Rgb{255, 255, 255})); // off by default

        find<QCheckBox>("redrawWhileTyping")->click();
        QVERIFY(Settings::shared().mapFollowsText());
        QTRY_COMPARE(page_->picture().pixel(50, 60), (Rgb{0, 0, 255}));
        QCOMPARE(page_->picture().pixel(45, 60), (Rgb{255, 255, 255}));
        script->setLines({"intro", "[1]", "T", "100 1 1 1 1 0", "12 (51,60,4) CAR 5 0", "-1"});
        QTRY_COMPARE(page_->picture().pixel(51, 60), (Rgb{0, 0, 255}));
        QCOMPARE(goToSteps_, 1);

        script->setLines({"no section here", "T", "100 1 1 1 1 0", "12 (52,60,4) CAR 5 0"});
        QTest::qWait(600);
        QCOMPARE(page_->picture().pixel(51, 60), (Rgb{0, 0, 255}));
        QVERIFY(watcher_->texts.isEmpty());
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
        // The folder's name has a dot, so just the file name may be searched for an extension;
        // cutting at the last dot of the whole path would give old.bmp.
        QDir(dir_->path()).mkdir("old.maps");
        page_->exportTo(dir_->filePath("old.maps/map"));
        const PixelBuffer written =
            LoadBitmapFile(QFile::encodeName(dir_->filePath("old.maps/map.bmp")).toStdString());
        QCOMPARE(written.width(), 256);
        QCOMPARE(written.height(), 256);
        QCOMPARE(written.pixel(0, 0), (Rgb{255, 255, 255}));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its .moc file must be included below,
// after the class is complete.
TESSARY_TEST_MAIN(DebugPageTest)
#include "DebugPageTest.moc"
