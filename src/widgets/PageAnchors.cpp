/*
 * Lays out registered controls of a page by moving each edge from its recorded rectangle in
 * proportion to the page's growth or shrinkage. Registering a control records its geometry and
 * lays out at once; after that, an event filter on the page repeats the layout at every resize.
 * Each pass starts from the recorded rectangles, so rounding does not build up and a page back at
 * its designed size restores them exactly. Shrinkage is capped by a limit worked out anew from the
 * page's direct children.
 */
#include "widgets/PageAnchors.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

PageAnchors::PageAnchors(QWidget* page, QSize designedSize)
    : QObject(page), page_(page), designedSize_(designedSize) {
    page->installEventFilter(this);
}

void PageAnchors::follow(QWidget* control, Shares shares) {
    // The geometry must be recorded before place() runs, since that call may already move the
    // control.
    anchored_.push_back({control, control->geometry(), shares});
    place();
}

bool PageAnchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize)
        place();
    // False lets the page go on to handle its own resize.
    return false;
}

void PageAnchors::place() {
    // With a designed width of 716, a page 616 wide and a limit of 60, this is max(-100, -60) =
    // -60.
    const int extraWidth =
        std::max(page_->width() - designedSize_.width(), -shrinkLimit(Qt::Horizontal));
    const int extraHeight =
        std::max(page_->height() - designedSize_.height(), -shrinkLimit(Qt::Vertical));
    const auto share = [](double part, int extra) {
        return static_cast<int>(std::lround(part * extra));
    };
    for (const Anchored& anchored : anchored_) {
        // The pointer clears itself when its control is destroyed, while the entry stays in the
        // list.
        if (!anchored.control)
            continue;
        const Shares& s = anchored.shares;
        anchored.control->setGeometry(
            anchored.designed.adjusted(share(s.left, extraWidth), share(s.top, extraHeight),
                                       share(s.right, extraWidth), share(s.bottom, extraHeight)));
    }
}

namespace {
// One control along one direction: its designed span and the shares its two edges move by.
struct Span {
    int start = 0;
    int end = 0; // past the last pixel
    double startShare = 0;
    double endShare = 0;
};

bool Overlap(int firstStart, int firstEnd, int secondStart, int secondEnd) {
    return firstStart < secondEnd && secondStart < firstEnd;
}

// The shrink at which a length that shrinks by rate for each pixel taken reaches its least.
double LimitFor(int length, int least, double rate) {
    // An edge pair that keeps or gains distance sets no limit; a length already at or below least
    // gives 0, which forbids any shrinking.
    return rate > 0 ? std::max(0, length - least) / rate : std::numeric_limits<double>::max();
}
} // namespace

int PageAnchors::shrinkLimit(Qt::Orientation orientation) const {
    const bool across = orientation == Qt::Horizontal;
    struct Placed {
        QRect designed;
        Shares shares;
    };
    std::vector<Placed> placed;
    for (QWidget* child : page_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto found = std::find_if(anchored_.begin(), anchored_.end(),
                                        [child](const Anchored& a) { return a.control == child; });
        if (found != anchored_.end())
            placed.push_back({found->designed, found->shares});
        else if (!child->isWindow())
            placed.push_back({child->geometry(), {}}); // stays where it is
    }
    const auto span = [across](const Placed& p) {
        const QRect& r = p.designed;
        // QRect::right() is the last pixel inside: left 10 and width 100 give 109, so the span
        // ends at 110.
        return across ? Span{r.left(), r.right() + 1, p.shares.left, p.shares.right}
                      : Span{r.top(), r.bottom() + 1, p.shares.top, p.shares.bottom};
    };
    const auto otherSpan = [across](const Placed& p) {
        const QRect& r = p.designed;
        return across ? std::pair(r.top(), r.bottom() + 1) : std::pair(r.left(), r.right() + 1);
    };
    double limit = std::numeric_limits<double>::max();
    for (const Placed& first : placed) {
        const Span a = span(first);
        // A control 100 wide whose right edge alone follows fully allows (100 - 24) / 1 = 76.
        limit = std::min(limit, LimitFor(a.end - a.start, kMinSide, a.endShare - a.startShare));
        for (const Placed& second : placed) {
            const Span b = span(second);
            const auto [firstFrom, firstTo] = otherSpan(first);
            const auto [secondFrom, secondTo] = otherSpan(second);
            if (&first == &second || a.end > b.start ||
                !Overlap(firstFrom, firstTo, secondFrom, secondTo))
                continue; // only a control before another in line can meet it
            // The gap closes when the second control moves back faster than the first one's end:
            // 10 pixels with shares 1 and 0 allow 10.
            limit = std::min(limit, LimitFor(b.start - a.end, 0, b.startShare - a.endShare));
        }
    }
    // The cap keeps the cast within int when nothing limits the shrink; dropping the fraction
    // stays under the limit.
    return static_cast<int>(std::min(limit, 1e6));
}
