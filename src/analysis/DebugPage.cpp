#include "analysis/DebugPage.h"

#include "analysis/SectionIndex.h"
#include "widgets/Named.h"
#include "widgets/Tavikbtn.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include <array>

namespace {
struct Category {
    const char* caption;
    QColor colour;
};

const std::array<Category, 6> kCategories = {{{"shops", QColor(255, 0, 128)},
                                              {"objects", QColor(0, 128, 0)},
                                              {"powerups", QColor(255, 128, 0)},
                                              {"cars", QColor(0, 0, 255)},
                                              {"peds", QColor(149, 149, 0)},
                                              {"triggers", QColor(255, 0, 0)}}};

} // namespace

DebugPage::DebugPage(QWidget* parent) : QWidget(parent) {
    createButtons();
    createCategories();
    createLegend();
    createPicture();
}

void DebugPage::createButtons() {
    struct Button {
        const char* name;
        const char* caption;
        QRect place;
    };
    const std::array<Button, 3> buttons = {
        {{"btn_debug", "Create debug map", {3, 3, 117, 23}},
         {"btn_sebug_background", "i have a background map", {123, 3, 170, 23}},
         {"btn_exportdebug", "export this...", {294, 3, 100, 23}}}};
    for (const Button& b : buttons) {
        auto* button = Named(new TTavikbtn(tr(b.caption), this), b.name);
        button->setGeometry(b.place);
    }
}

void DebugPage::createCategories() {
    drawobjects_ = Named(new QListWidget(this), "drawobjects");
    drawobjects_->setGeometry(3, 32, 195, 130);
    for (const Category& category : kCategories) {
        auto* item = new QListWidgetItem(tr(category.caption), drawobjects_);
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
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        auto* swatch = new QFrame(this);
        swatch->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        swatch->setGeometry(QRect(swatches[i], QSize(17, 17)));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, kCategories[i].colour);
        palette.setColor(QPalette::WindowText, Qt::black);
        swatch->setPalette(palette);
        auto* label = new QLabel(tr(kCategories[i].caption), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 7));
        label->move(swatches[i] + QPoint(21, 1));
    }
}

void DebugPage::createPicture() {
    auto* panel = Named(new QFrame(this), "Panel2");
    panel->setGeometry(203, 32, 258, 258);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    report_ = Named(new QLabel(panel), "report");
    report_->setGeometry(1, 1, 256, 256);
    report_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DebugPage::checkAllCategories() {
    for (int i = 0; i < drawobjects_->count(); ++i)
        drawobjects_->item(i)->setCheckState(Qt::Checked);
}
