#include "analysis/DebugPage.h"

#include "script/LineNumbering.h"

#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "analysis/MapPoints.h"
#include "analysis/MapRedraw.h"
#include "analysis/MapView.h"
#include "analysis/TileMapView.h"
#include "bitmap/BitmapFile.h"
#include "city/CityChoice.h"
#include "city/CityPicture.h"
#include "document/FileNames.h"
#include "errors/RunReportingErrors.h"
#include "settings/Settings.h"
#include "widgets/FileChooser.h"
#include "widgets/FlatButton.h"
#include "widgets/PageAnchors.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace {
QColor Colour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The zoom list's entries, in order: the factors, then fitting the panel.
const std::array<int, 5> kZoomChoices = {1, 2, 3, 4, MapView::kFit};
} // namespace

DebugPage::DebugPage(Links links, QWidget* parent)
    : QWidget(parent), links_(std::move(links)), drawn_(std::make_shared<const DrawnMap>()),
      redraw_(new MapRedraw(this)) {
    createButtons();
    createCategories();
    createLegend();
    createPicture();
    createViewChoices();
    createCityChoices();
    createDialogs();
    connect(redraw_, &MapRedraw::drawn, this, &DebugPage::show);
}

// Defined here because the header only declares FileChooser, and destroying the unique_ptr members
// needs the complete type.
DebugPage::~DebugPage() = default;

void DebugPage::createButtons() {
    struct Button {
        const char* name;
        const char* caption;
        QRect place;
        void (DebugPage::*click)();
    };
    const std::array<Button, 3> buttons = {{
        {"btn_debug", "Create debug map", {3, 3, 117, 23}, &DebugPage::drawMap},
        {"btn_sebug_background",
         "i have a background map",
         {123, 3, 170, 23},
         &DebugPage::askForBackground},
        {"btn_exportdebug", "export this...", {294, 3, 100, 23}, &DebugPage::exportMap},
    }};
    for (const Button& b : buttons) {
        auto* button = Named(new FlatButton(tr(b.caption), this), b.name);
        button->setGeometry(b.place);
        // These clicks can open or write files, so an error thrown on the way is reported instead
        // of escaping into Qt's event loop.
        ConnectReportingErrors(button, &FlatButton::clicked, this, b.click);
    }
}

void DebugPage::createCategories() {
    categories_ = Named(new QListWidget(this), "drawobjects");
    categories_->setAccessibleName(tr("categories to draw"));
    categories_->setGeometry(3, 32, 195, 130);
    for (const MapCategoryLook& look : MapCategoryLooks()) {
        auto* item = new QListWidgetItem(tr(look.caption.data()), categories_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void DebugPage::createLegend() {
    // Four swatches in the left column and two in the right, 18 pixels apart. Swatch i takes the
    // look at index i, so there must be at least as many looks as places.
    const std::array<QPoint, 6> swatches = {
        {{3, 169}, {3, 187}, {3, 205}, {3, 223}, {95, 169}, {95, 187}}};
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const MapCategoryLook& look = MapCategoryLooks()[i];
        auto* swatch = new QFrame(this);
        swatch->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        swatch->setGeometry(QRect(swatches[i], QSize(17, 17)));
        swatch->setFrameShape(QFrame::Box);
        // Without this the frame would not paint its Window colour, which is the colour the legend
        // has to show. WindowText draws the box around it.
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, Colour(look.colour));
        palette.setColor(QPalette::WindowText, Qt::black);
        swatch->setPalette(palette);
        auto* label = new QLabel(tr(look.caption.data()), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 7));
        // 17 pixels of swatch and a gap of 4 put the caption 21 to the right.
        label->move(swatches[i] + QPoint(21, 1));
    }
}

void DebugPage::createPicture() {
    mapView_ = Named(new MapView(this), "Panel2");
    // The panel reaches the page's right edge and takes a larger page's extra size; the map
    // keeps its place at its top left.
    const QRect designedPlace(203, 32, kDesignedPageSize.width() - 203 - 3, 258);
    mapView_->setGeometry(designedPlace);
    (new PageAnchors(this))->follow(mapView_, {0, 0, 1, 1});
    mapView_->showPicture(drawn_->picture);
    connect(mapView_, &MapView::pointRested, this, &DebugPage::describePoint);
    ConnectReportingErrors(mapView_, &MapView::pointClicked, this, &DebugPage::showLineOf);
    connect(mapView_, &MapView::pointDoubleClicked, this, &DebugPage::copyPlaceOf);

    tileView_ = Named(new TileMapView(this), "tileMap");
    tileView_->setGeometry(designedPlace); // in its place, and following the page as it does
    (new PageAnchors(this))->follow(tileView_, {0, 0, 1, 1});
    tileView_->hide();
    connect(tileView_, &TileMapView::squareRested, this, &DebugPage::describeSquare);
    connect(tileView_, &TileMapView::squareDoubleClicked, this, &DebugPage::copyPlaceOf);
    ConnectReportingErrors(tileView_, &TileMapView::squareClicked, this, &DebugPage::showLineOf);
    ConnectReportingErrors(tileView_, &TileMapView::dragged, this, &DebugPage::moveMark);
    ConnectReportingErrors(tileView_, &TileMapView::squareMenuAsked, this,
                           &DebugPage::offerNewObject);
}

// Below the legend: the map's zoom and whether it follows the text.
void DebugPage::createViewChoices() {
    auto* zoomLabel = Named(new QLabel(tr("zoom:"), this), "zoomLabel");
    zoomLabel->move(3, 252);
    zoomChoice_ = Named(new QComboBox(this), "zoomChoice");
    zoomLabel->setBuddy(zoomChoice_);
    zoomChoice_->setAccessibleName(tr("zoom"));
    zoomChoice_->setGeometry(45, 248, 70, 21);
    for (int zoom : kZoomChoices)
        zoomChoice_->addItem(zoom == MapView::kFit ? tr("fit")
                                                   : QStringLiteral("%1\u00d7").arg(zoom));
    const auto stored =
        std::find(kZoomChoices.begin(), kZoomChoices.end(), Settings::shared().mapZoom());
    zoomChoice_->setCurrentIndex(
        stored == kZoomChoices.end() ? 0 : static_cast<int>(stored - kZoomChoices.begin()));
    chooseZoom(zoomChoice_->currentIndex());
    connect(zoomChoice_, &QComboBox::currentIndexChanged, this, &DebugPage::chooseZoom);
    connect(mapView_, &MapView::zoomChosen, this, [this](int zoom) {
        const auto at = std::find(kZoomChoices.begin(), kZoomChoices.end(), zoom);
        zoomChoice_->setCurrentIndex(static_cast<int>(at - kZoomChoices.begin()));
    });

    followText_ = Named(new QCheckBox(tr("redraw while typing"), this), "redrawWhileTyping");
    followText_->setGeometry(3, 274, 195, 18);
    followText_->setChecked(Settings::shared().mapFollowsText());
    connect(followText_, &QCheckBox::toggled, this, &DebugPage::followText);
    // Both choices follow their settings, which they change.
    connect(&Settings::shared(), &Settings::mapFollowsTextChanged, followText_,
            &QCheckBox::setChecked);
    connect(&Settings::shared(), &Settings::mapZoomChanged, this, [this](int zoom) {
        const auto at = std::find(kZoomChoices.begin(), kZoomChoices.end(), zoom);
        if (at != kZoomChoices.end())
            zoomChoice_->setCurrentIndex(static_cast<int>(at - kZoomChoices.begin()));
    });
}

// Beside the buttons: where the city comes from; under the legend, the city's colours; under the
// map, what the page knows of the city.
void DebugPage::createCityChoices() {
    auto* folder = Named(new FlatButton(tr("game folder..."), this), "btn_gamefolder");
    folder->setGeometry(397, 3, 95, 23);
    ConnectReportingErrors(folder, &FlatButton::clicked, this, &DebugPage::askForGameFolder);
    auto* file = Named(new FlatButton(tr("city map..."), this), "btn_citymap");
    file->setGeometry(495, 3, 80, 23);
    ConnectReportingErrors(file, &FlatButton::clicked, this, &DebugPage::askForCityFile);
    // Unticked, the city is drawn in its block colours even when its style's tiles are there.
    cityLook_ = Named(new QCheckBox(tr("the city's own tiles"), this), "cityLook");
    cityLook_->setGeometry(3, 294, 195, 18);
    cityLook_->setChecked(true);
    connect(cityLook_, &QCheckBox::toggled, this, [this] { show(drawn_); });

    QString legend;
    for (const CityLook& look : CityLooks()) {
        if (look.type == BlockType::Air)
            continue;
        legend += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2 ")
                      .arg(Colour(look.colour).name(), Latin1(BlockTypeName(look.type)));
    }
    auto* cityLegend = Named(new QLabel(legend, this), "cityLegend");
    cityLegend->setWordWrap(true);
    cityLegend->setGeometry(95, 205, 105, 40);

    cityStatus_ = Named(new QLabel(this), "cityStatus");
    cityStatus_->setGeometry(203, 292, kDesignedPageSize.width() - 203 - 3, 16);
    (new PageAnchors(this))->follow(cityStatus_, {0, 1, 1, 1});
}

void DebugPage::askForGameFolder() {
    // The game's folder as chosen before, else the script's, which most often lies in it.
    QString start = Settings::shared().gameFolder();
    if (start.isEmpty() && links_.scriptFolder)
        start = links_.scriptFolder();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("The game's folder"), start);
    if (!folder.isEmpty())
        chooseGameFolder(folder);
}

void DebugPage::askForCityFile() {
    const QString file = QFileDialog::getOpenFileName(
        this, tr("A city map file"), Settings::shared().gameFolder(), tr("*.cmp (*.cmp *.CMP)"));
    if (!file.isEmpty())
        chooseCityFile(file);
}

// A new city under the map: drawn again where the author is, the caret staying there.
void DebugPage::chooseGameFolder(const QString& folder) {
    Settings::shared().setGameFolder(folder);
    drawInPlace();
}

void DebugPage::chooseCityFile(const QString& path) {
    cityFile_ = path;
    drawInPlace();
}

void DebugPage::readCity(const ScriptModel& model, const ScriptSection& section) {
    const std::size_t titleLine = section.layout.title;
    const std::string_view title =
        titleLine < model.lines.size() ? model.lines[titleLine] : std::string_view();
    CityChoice choice = ChooseCity(cityFile_, Settings::shared().gameFolder(), title);
    city_ = std::move(choice.map);
    style_ = std::move(choice.style);
    cityStatus_->setText(city_ ? choice.status + QStringLiteral("; ") + choice.styleStatus
                               : choice.status);
    if (city_)
        DrawCity(background_, *city_);
}

void DebugPage::createDialogs() {
    const QString filter = tr("*.bmp (*.bmp)");
    backgroundChooser_ = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"OpenDialog2", filter, QFileDialog::AcceptOpen,
                                QFileDialog::ExistingFile, Settings::Folder::Background});
    exportChooser_ = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"SaveDialog2", filter, QFileDialog::AcceptSave,
                                QFileDialog::AnyFile, Settings::Folder::Export});
}

void DebugPage::checkAllCategories() {
    for (int i = 0; i < categories_->count(); ++i)
        categories_->item(i)->setCheckState(Qt::Checked);
}

MapCategorySet DebugPage::tickedCategories() const {
    MapCategorySet ticked{};
    for (int i = 0; i < categories_->count(); ++i)
        ticked[static_cast<std::size_t>(i)] = categories_->item(i)->checkState() == Qt::Checked;
    return ticked;
}

bool DebugPage::drawsTiles() const {
    return city_ && style_ && backgroundFile_.isEmpty() && cityLook_->isChecked();
}

// Over the tiles the view draws the section itself, the part in view only; otherwise it shows
// the picture drawn on the block colours or the background.
void DebugPage::show(std::shared_ptr<const DrawnMap> drawn) {
    drawn_ = std::move(drawn);
    mapView_->showPicture(drawn_->picture);
    const bool tiles = drawsTiles();
    if (tiles)
        tileView_->setContent({city_, style_, drawn_->model, drawn_->section, tickedCategories()});
    tileView_->setVisible(tiles);
    mapView_->setVisible(!tiles);
}

void DebugPage::chooseZoom(int index) {
    // A combo box reports -1 when nothing is selected; that is read as the first entry.
    const int zoom = kZoomChoices[static_cast<std::size_t>(std::max(index, 0))];
    mapView_->setZoom(zoom);
    Settings::shared().setMapZoom(zoom);
}

// The map of the chosen section: over the background file when one is chosen (white when it
// cannot be loaded), else over the section's city when the page knows it, else on white.
void DebugPage::drawMap() {
    std::shared_ptr<const ScriptModel> model = links_.model();
    const ScriptSection* section = links_.goToSection(*model);
    drawAt(std::move(model), section);
}

void DebugPage::sectionsChanged() {
    stale_ = true;
    if (isVisible())
        drawInPlace();
}

void DebugPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_)
        drawInPlace();
}

// The chosen section's map without the go-to step, which would move the caret; white when the
// script has no section.
void DebugPage::drawInPlace() {
    std::shared_ptr<const ScriptModel> model = links_.model();
    const ScriptSection* section = links_.chosenSection(*model);
    drawAt(std::move(model), section);
}

// The page's own change to the script drawn at once, over the city and background already read:
// the next change reads the lines this one made.
void DebugPage::drawChangedText() {
    std::shared_ptr<const ScriptModel> model = links_.model();
    const ScriptSection* section = links_.chosenSection(*model);
    redraw_->cancel();
    show(DrawSection(std::move(model), section, background_, tickedCategories()));
}

// The section's map, or white without one.
void DebugPage::drawAt(std::shared_ptr<const ScriptModel> model, const ScriptSection* section) {
    stale_ = false;
    background_ = DebugMapBackground(CorePath(backgroundFile_));
    city_.reset();
    cityStatus_->clear();
    if (section && backgroundFile_.isEmpty())
        readCity(*model, *section);
    redraw_->cancel();
    show(DrawSection(std::move(model), section, background_, tickedCategories()));
}

void DebugPage::followText(bool on) {
    Settings::shared().setMapFollowsText(on);
    if (on)
        redraw();
    else
        redraw_->cancel();
}

void DebugPage::modelRead() {
    if (followText_->isChecked())
        redraw();
}

// The chosen section drawn again from the text as it is now, over the background as last read;
// a text without it keeps the map shown.
void DebugPage::redraw() {
    std::shared_ptr<const ScriptModel> model = links_.model();
    if (const ScriptSection* section = links_.chosenSection(*model))
        redraw_->request(std::move(model), *section, background_, tickedCategories());
}

// The line that drew the point, and what the city has there.
void DebugPage::describePoint(QPoint pixel, QPoint globalPos) {
    QString text =
        Latin1(DescribeMapPoint(drawn_->model->lines, drawn_->drawnBy, pixel.x(), pixel.y()));
    if (city_) {
        const QString block = DescribeBlock(*city_, pixel.x(), pixel.y());
        if (!block.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + block;
    }
    // Nothing to tell of an empty block: a tip shown there ("copied ...") stays.
    if (text.isEmpty())
        return;
    mapView_->showTip(pixel, globalPos, Qt::convertFromPlainText(text, Qt::WhiteSpacePre));
}

void DebugPage::showLineOf(QPoint pixel) {
    if (const auto line = drawn_->drawnBy.lineAt(pixel.x(), pixel.y()))
        links_.showLine(*line);
}

// An empty block's place, on the level the section mostly uses, ready for a new object line.
// Over the tiles: the line of a mark in the block, and what the city has there, its visible lid
// and the level of it.
void DebugPage::describeSquare(QPoint block, QPoint globalPos) {
    QString text =
        Latin1(DescribeMapPoint(drawn_->model->lines, drawn_->drawnBy, block.x(), block.y()));
    const CityColumn& column = city_->column(block.x(), block.y());
    text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
            DescribeBlock(*city_, block.x(), block.y());
    if (column.lidCount > 0)
        text += tr("\nlid %1 at level %2").arg(column.lids[0].tile).arg(column.lidLevel);
    QToolTip::showText(globalPos, Qt::convertFromPlainText(text, Qt::WhiteSpacePre), tileView_);
}

// A mark dragged over the tiles moves its line: its position written anew where it was dropped,
// in whole blocks or in pixels as the line's word places it, its z kept; then the map of the
// changed script is drawn.
void DebugPage::moveMark(QPoint from, QPoint to) {
    const QPoint fromBlock = tileView_->blockAt(from), toBlock = tileView_->blockAt(to);
    if (!links_.replaceInLine || !drawn_->section || fromBlock.x() < 0 || toBlock.x() < 0)
        return;
    const std::optional<MarkedLine> marked = LineMarkedAt(
        *drawn_->section, drawn_->model->lines, tickedCategories(), fromBlock.x(), fromBlock.y());
    if (!marked)
        return;
    const QPoint pixel = tileView_->gamePixelAt(to);
    const std::string place = marked->pixelUnits ? MovedPlace(*marked, pixel.x(), pixel.y())
                                                 : MovedPlace(*marked, toBlock.x(), toBlock.y());
    links_.replaceInLine(marked->line, marked->begin, marked->end, place);
    drawChangedText();
}

// A right click on a square offers the common objects to put there.
void DebugPage::offerNewObject(QPoint block, QPoint globalPos) {
    if (!links_.insertLine || !drawn_->section || !drawn_->section->number.given())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("newObjectMenu"));
    const std::pair<NewObject, QString> offered[] = {
        {NewObject::Car, tr("Add a car here...")},
        {NewObject::Telephone, tr("Add a telephone here")},
        {NewObject::Powerup, tr("Add a powerup here")},
        {NewObject::Target, tr("Add a target here")},
    };
    for (const auto& [kind, caption] : offered)
        menu.addAction(caption)->setData(static_cast<int>(kind));
    if (const QAction* chosen = menu.exec(globalPos))
        addObject(static_cast<NewObject>(chosen->data().toInt()), block);
}

// The new line goes before the objects' -1, numbered with the section's next free object
// number, at the level of the square's visible lid.
void DebugPage::addObject(NewObject kind, QPoint block) {
    const ScriptSection& section = *drawn_->section;
    if (section.layout.objectsEnd == SectionLayout::kNoLine)
        return;
    int model = 0, angle = 0;
    if (kind == NewObject::Car) {
        QStringList models;
        for (const StyleCar& car : style_ ? style_->cars() : std::vector<StyleCar>())
            models << tr("model %1").arg(car.model);
        if (models.isEmpty())
            models << tr("model 0");
        bool ok = false;
        const QString chosen = QInputDialog::getItem(this, tr("Add a car"), tr("The car's model:"),
                                                     models, 0, false, &ok);
        if (!ok)
            return;
        model = chosen.section(QLatin1Char(' '), 1).toInt();
        const QStringList angles = {tr("0: south"), tr("256: east"), tr("512: north"),
                                    tr("768: west")};
        const QString facing = QInputDialog::getItem(this, tr("Add a car"), tr("The way it faces:"),
                                                     angles, 0, false, &ok);
        if (!ok)
            return;
        angle = facing.section(QLatin1Char(':'), 0, 0).toInt();
    }
    const bool onLid = city_ && city_->column(block.x(), block.y()).lidCount > 0;
    const int z = onLid ? city_->column(block.x(), block.y()).lidLevel
                        : UsualLevel(section, drawn_->model->lines);
    const std::int64_t number = NextFreeNumbers(section).object;
    links_.insertLine(section.layout.objectsEnd,
                      NewObjectLine(kind, number, block.x(), block.y(), z, model, angle));
    drawChangedText();
}

void DebugPage::copyPlaceOf(QPoint pixel, QPoint globalPos) {
    if (drawn_->drawnBy.lineAt(pixel.x(), pixel.y()))
        return;
    // Over a city, things stand on the square's visible lid; on white, at the level the
    // section's lines use most.
    const bool onLid = city_ && city_->column(pixel.x(), pixel.y()).lidCount > 0;
    const int level = onLid             ? city_->column(pixel.x(), pixel.y()).lidLevel
                      : drawn_->section ? UsualLevel(*drawn_->section, drawn_->model->lines)
                                        : kGroundLevel;
    const QString place = Latin1(BlockTriple(pixel.x(), pixel.y(), level));
    QGuiApplication::clipboard()->setText(place);
    // Once the click's events are through: each of them, passed on to the map's parents, would
    // take a tip away at once.
    QTimer::singleShot(0, this, [this, pixel, globalPos, place] {
        if (tileView_->isVisible())
            QToolTip::showText(globalPos, tr("copied %1").arg(place), tileView_);
        else
            mapView_->showTip(pixel, globalPos, tr("copied %1").arg(place));
    });
}

void DebugPage::askForBackground() {
    if (const auto chosen = backgroundChooser_->choose())
        chooseBackground(*chosen);
}

// The name is remembered even when the file cannot be read; the error is reported, and later
// maps are drawn on white.
void DebugPage::chooseBackground(const QString& path) {
    backgroundFile_ = path;
    city_.reset();
    cityStatus_->clear();
    background_ = PixelBuffer(kMapSize, kMapSize);
    background_ = LoadBitmapFile(CorePath(path));
    redraw_->cancel();
    show(std::make_shared<const DrawnMap>(std::make_shared<const ScriptModel>(), nullptr,
                                          background_));
}

void DebugPage::exportMap() {
    if (const auto chosen = exportChooser_->choose())
        exportTo(*chosen);
}

void DebugPage::exportTo(const QString& chosenName) {
    // Saves the map at its own size, whatever the zoom, and under the ending .bmp whatever ending
    // was typed.
    SaveBitmapFile(drawn_->picture, ChangeFileExt(CorePath(chosenName), ".bmp"));
}
