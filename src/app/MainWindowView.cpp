// The View menu's line numbers and zoom, and going to a line.
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"
#include "reference/HtmlView.h"
#include "settings/Settings.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QTabWidget>
#include <QWheelEvent>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {
constexpr int kMinZoom = -8;
constexpr int kMaxZoom = 20;
constexpr const char* kDesignedFont = "tessaryDesignedFont";

// The script editor and the boxes that show output zoom together.
constexpr std::array<const char*, 6> kZoomedBoxes = {"text_",    "out_obj", "out_act",
                                                     "out_act2", "output",  "fxtloaded"};

void ZoomBox(QWidget* box, int steps) {
    if (auto* editor = qobject_cast<QsciScintilla*>(box)) {
        editor->zoomTo(steps);
        return;
    }
    if (!box->property(kDesignedFont).isValid())
        box->setProperty(kDesignedFont, box->font());
    // A step is a point or a pixel, in whichever unit the designed font is sized: the size in the
    // other unit is -1.
    QFont font = box->property(kDesignedFont).value<QFont>();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, font.pixelSize() + steps));
    else
        font.setPointSizeF(std::max(1.0, font.pointSizeF() + steps));
    box->setFont(font);
}
} // namespace

MainWindow::Page MainWindow::currentPage() const {
    return static_cast<Page>(pages_->currentIndex());
}

void MainWindow::showPage(Page page) {
    pages_->setCurrentIndex(static_cast<int>(page));
}

HtmlView* MainWindow::referenceInFront() {
    if (!IsReferencePage(currentPage()))
        return nullptr;
    loadReferencePages();
    return currentPage() == Page::MissionTemplate ? missionTemplateView_ : pedRemapsView_;
}

void MainWindow::setUpView() {
    for (const char* name : kZoomedBoxes) {
        auto* box = findChild<QAbstractScrollArea*>(QString::fromLatin1(name));
        box->viewport()->installEventFilter(this);
        zoomedBoxes_ << box;
    }
    // The menu's check and the editor follow the setting, which the menu changes.
    const Settings& settings = Settings::shared();
    connect(&settings, &Settings::lineNumbersChanged, this, &MainWindow::showLineNumbers);
    connect(&settings, &Settings::zoomChanged, this, &MainWindow::applyZoom);
    showLineNumbers(settings.lineNumbers());
    applyZoom(settings.zoom());
}

void MainWindow::showLineNumbers(bool shown) {
    actions_.lineNumbers->setChecked(shown);
    text_->setLineNumbersShown(shown);
}

void MainWindow::toggleLineNumbers() {
    Settings::shared().setLineNumbers(actions_.lineNumbers->isChecked());
}

void MainWindow::zoomIn() {
    Settings::shared().setZoom(std::clamp(zoom_ + 1, kMinZoom, kMaxZoom));
}

void MainWindow::zoomOut() {
    Settings::shared().setZoom(std::clamp(zoom_ - 1, kMinZoom, kMaxZoom));
}

void MainWindow::resetZoom() {
    Settings::shared().setZoom(0);
}

void MainWindow::applyZoom(int steps) {
    zoom_ = std::clamp(steps, kMinZoom, kMaxZoom);
    for (QWidget* box : zoomedBoxes_)
        ZoomBox(box, zoom_);
}

// Ctrl with the wheel over a zoomed box zooms them all, as the menu does. Over the closed
// section list the wheel does nothing: one notch would jump to another section.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QMainWindow::eventFilter(watched, event);
    if (watched == sectionList_)
        return true;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
        return QMainWindow::eventFilter(watched, event);
    if (wheel->angleDelta().y() > 0)
        zoomIn();
    else
        zoomOut();
    return true;
}

void MainWindow::showNextPage() {
    pages_->setCurrentIndex((pages_->currentIndex() + 1) % pages_->count());
}

void MainWindow::showPreviousPage() {
    const int count = pages_->count();
    pages_->setCurrentIndex((pages_->currentIndex() + count - 1) % count);
}

// The section list opened from the keyboard: the arrows and Enter choose, Escape closes.
void MainWindow::askForSectionAndGo() {
    sectionList_->showPopup();
}

void MainWindow::askForLineAndGo() {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("GoToLineDialog"));
    dialog.setWindowTitle(tr("Go to line"));
    dialog.setInputMode(QInputDialog::IntInput);
    const int lines = std::max(1, text_->lines());
    dialog.setLabelText(tr("Line (1 to %1):").arg(lines));
    // Any line number may be typed: one past the end goes to the last line, as in code editors
    // (a range up to the last line would drop the digits that pass it).
    dialog.setIntRange(1, std::numeric_limits<int>::max());
    dialog.setIntValue(text_->caretLine() + 1);
    if (dialog.exec() == QDialog::Accepted) {
        showPage(Page::Script);
        text_->goToLineStart(static_cast<std::size_t>(std::min(dialog.intValue(), lines) - 1));
    }
    focusScriptIfInFront();
}
