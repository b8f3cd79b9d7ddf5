// The View menu's line numbers and zoom, and going to a line.
#include "app/Tini_wnd.h"
#include "document/Settings.h"
#include "editor/ScriptEditor.h"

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

void Tini_wnd::setUpView() {
    for (const char* name : kZoomedBoxes) {
        auto* box = findChild<QAbstractScrollArea*>(QString::fromLatin1(name));
        box->viewport()->installEventFilter(this);
        zoomedBoxes_ << box;
    }
    auto* lineNumbers = findChild<QAction*>(QStringLiteral("ViewLineNumbersItem"));
    lineNumbers->setChecked(Settings::lineNumbers());
    text_->setLineNumbersShown(lineNumbers->isChecked());
    applyZoom(Settings::zoom());
}

void Tini_wnd::ViewLineNumbersItemClick() {
    const bool shown = findChild<QAction*>(QStringLiteral("ViewLineNumbersItem"))->isChecked();
    text_->setLineNumbersShown(shown);
    Settings::setLineNumbers(shown);
}

void Tini_wnd::ViewZoomInItemClick() {
    applyZoom(zoom_ + 1);
    Settings::setZoom(zoom_);
}

void Tini_wnd::ViewZoomOutItemClick() {
    applyZoom(zoom_ - 1);
    Settings::setZoom(zoom_);
}

void Tini_wnd::ViewZoomResetItemClick() {
    applyZoom(0);
    Settings::setZoom(zoom_);
}

void Tini_wnd::applyZoom(int steps) {
    zoom_ = std::clamp(steps, kMinZoom, kMaxZoom);
    for (QWidget* box : zoomedBoxes_)
        ZoomBox(box, zoom_);
}

// Ctrl with the wheel over a zoomed box zooms them all, as the menu does. Over the closed
// section list the wheel does nothing: one notch would jump to another section.
bool Tini_wnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QMainWindow::eventFilter(watched, event);
    if (watched == sectiondropdown)
        return true;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
        return QMainWindow::eventFilter(watched, event);
    if (wheel->angleDelta().y() > 0)
        ViewZoomInItemClick();
    else
        ViewZoomOutItemClick();
    return true;
}

void Tini_wnd::ViewNextPageItemClick() {
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
}

void Tini_wnd::ViewPreviousPageItemClick() {
    const int count = PageControl1->count();
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + count - 1) % count);
}

// The section list opened from the keyboard: the arrows and Enter choose, Escape closes.
void Tini_wnd::GoToSectionItemClick() {
    sectiondropdown->showPopup();
}

void Tini_wnd::GoToLineItemClick() {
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
        PageControl1->setCurrentIndex(0);
        text_->goToLineStart(static_cast<std::size_t>(std::min(dialog.intValue(), lines) - 1));
    }
    focusScriptIfInFront();
}
