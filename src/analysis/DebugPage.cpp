#include "analysis/DebugPage.h"

#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "analysis/BitmapFile.h"
#include "analysis/SectionIndex.h"
#include "document/FileNames.h"
#include "document/LineFile.h"
#include "editor/ScriptEditor.h"
#include "errors/RunReportingErrors.h"
#include "widgets/FileChooser.h"
#include "widgets/PageAnchors.h"
#include "widgets/Tavikbtn.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include <array>

namespace {
QColor Colour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}
} // namespace

DebugPage::DebugPage(const ScriptEditor* script, GoToSection goToSection, QWidget* parent)
    : QWidget(parent), script_(script), goToSection_(std::move(goToSection)) {
    createButtons();
    createCategories();
    createLegend();
    createPicture();
    createDialogs();
}

DebugPage::~DebugPage() = default;

void DebugPage::createButtons() {
    struct Button {
        const char* name;
        const char* caption;
        QRect place;
        void (DebugPage::*click)();
    };
    const std::array<Button, 3> buttons = {{
        {"btn_debug", "Create debug map", {3, 3, 117, 23}, &DebugPage::btn_debugClick},
        {"btn_sebug_background",
         "i have a background map",
         {123, 3, 170, 23},
         &DebugPage::btn_sebug_backgroundClick},
        {"btn_exportdebug", "export this...", {294, 3, 100, 23}, &DebugPage::btn_exportdebugClick},
    }};
    for (const Button& b : buttons) {
        auto* button = Named(new TTavikbtn(tr(b.caption), this), b.name);
        button->setGeometry(b.place);
        ConnectReportingErrors(button, &TTavikbtn::OnClick, this, b.click);
    }
}

void DebugPage::createCategories() {
    drawobjects_ = Named(new QListWidget(this), "drawobjects");
    drawobjects_->setGeometry(3, 32, 195, 130);
    for (const MapCategoryLook& look : MapCategoryLooks()) {
        auto* item = new QListWidgetItem(tr(look.caption.data()), drawobjects_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    validsections_ = Named(new QListWidget(this), "validsections");
    for (std::string_view header : kKnownSectionHeaders)
        validsections_->addItem(Latin1(header));
    validsections_->hide();
}

void DebugPage::createLegend() {
    const std::array<QPoint, 6> swatches = {
        {{3, 169}, {3, 187}, {3, 205}, {3, 223}, {95, 169}, {95, 187}}};
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const MapCategoryLook& look = MapCategoryLooks()[i];
        auto* swatch = new QFrame(this);
        swatch->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        swatch->setGeometry(QRect(swatches[i], QSize(17, 17)));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, Colour(look.colour));
        palette.setColor(QPalette::WindowText, Qt::black);
        swatch->setPalette(palette);
        auto* label = new QLabel(tr(look.caption.data()), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 7));
        label->move(swatches[i] + QPoint(21, 1));
    }
}

void DebugPage::createPicture() {
    auto* panel = Named(new QFrame(this), "Panel2");
    panel->setGeometry(203, 32, 258, 258);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    panel->setPalette(palette);
    // The panel takes a larger page's extra size; the map keeps its place at its top left.
    (new PageAnchors(this))->follow(panel, {0, 0, 1, 1});
    // A plain grey line round the map, so its edge shows on all four sides on the white panel.
    auto* edge = Named(new QFrame(panel), "reportEdge");
    edge->setFrameStyle(QFrame::Box | QFrame::Plain);
    edge->setLineWidth(1);
    edge->setGeometry(0, 0, 258, 258);
    report_ = Named(new QLabel(panel), "report");
    report_->setGeometry(1, 1, 256, 256);
    report_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DebugPage::createDialogs() {
    const QString filter = tr("*.bmp (*.bmp)");
    OpenDialog2 = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"OpenDialog2", filter, QFileDialog::AcceptOpen,
                                QFileDialog::ExistingFile, Settings::Folder::Background});
    SaveDialog2 = std::make_unique<FileChooser>(
        this, FileChooser::Kind{"SaveDialog2", filter, QFileDialog::AcceptSave,
                                QFileDialog::AnyFile, Settings::Folder::Export});
}

void DebugPage::checkAllCategories() {
    for (int i = 0; i < drawobjects_->count(); ++i)
        drawobjects_->item(i)->setCheckState(Qt::Checked);
}

std::vector<std::string> DebugPage::sectionHeaders() const {
    std::vector<std::string> headers;
    for (int i = 0; i < validsections_->count(); ++i)
        headers.push_back(CoreBytes(validsections_->item(i)->text()));
    return headers;
}

MapCategorySet DebugPage::tickedCategories() const {
    MapCategorySet ticked{};
    for (int i = 0; i < drawobjects_->count(); ++i)
        ticked[static_cast<std::size_t>(i)] = drawobjects_->item(i)->checkState() == Qt::Checked;
    return ticked;
}

void DebugPage::showPicture() {
    report_->setPixmap(QPixmap::fromImage(ToImage(picture_)));
}

// The map of the chosen section: white, or the background file when one can be loaded.
void DebugPage::btn_debugClick() {
    const std::size_t anchor = goToSection_();
    picture_ = DebugMapBackground(CorePath(background_));
    DrawDebugMap(picture_, EditorLineViews(script_->bytes()), anchor, tickedCategories());
    showPicture();
}

void DebugPage::btn_sebug_backgroundClick() {
    if (const auto chosen = OpenDialog2->choose())
        chooseBackground(*chosen);
}

// The name is remembered even when the file cannot be read; the error is reported.
void DebugPage::chooseBackground(const QString& path) {
    background_ = path;
    picture_ = LoadBitmapFile(CorePath(path));
    showPicture();
}

void DebugPage::btn_exportdebugClick() {
    if (const auto chosen = SaveDialog2->choose())
        exportTo(*chosen);
}

void DebugPage::exportTo(const QString& chosenName) {
    SaveBitmapFile(picture_, ChangeFileExt(CorePath(chosenName), ".bmp"));
}
