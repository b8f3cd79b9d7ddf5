#include "widgets/PageAnchors.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

PageAnchors::PageAnchors(QWidget* page, QSize designedSize)
    : QObject(page), page_(page), designedSize_(designedSize) {
    page->installEventFilter(this);
}

void PageAnchors::follow(QWidget* control, Shares shares) {
    anchored_.push_back({control, control->geometry(), shares});
    place();
}

bool PageAnchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize)
        place();
    return false;
}

void PageAnchors::place() {
    const int extraWidth = std::max(0, page_->width() - designedSize_.width());
    const int extraHeight = std::max(0, page_->height() - designedSize_.height());
    const auto share = [](double part, int extra) {
        return static_cast<int>(std::lround(part * extra));
    };
    for (const Anchored& anchored : anchored_) {
        if (!anchored.control)
            continue;
        const Shares& s = anchored.shares;
        anchored.control->setGeometry(
            anchored.designed.adjusted(share(s.left, extraWidth), share(s.top, extraHeight),
                                       share(s.right, extraWidth), share(s.bottom, extraHeight)));
    }
}
