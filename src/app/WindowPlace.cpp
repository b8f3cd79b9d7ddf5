/*
 * Chooses window rectangles by arithmetic alone, from the places and screen areas passed in. Both
 * functions propose a place first and fall back on FittedInto to bring it within one area.
 */
#include "app/WindowPlace.h"

#include <algorithm>

namespace {
bool LiesOnAScreen(const QRect& place, const QList<QRect>& screens) {
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QRect& screen) { return screen.contains(place); });
}

// No larger than the area, and moved inside it.
QRect FittedInto(QRect place, const QRect& area) {
    // With no usable area there is nothing to fit into, and the clamps below would have no valid
    // range.
    if (area.isEmpty())
        return place;
    place.setSize(place.size().boundedTo(area.size()));
    // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 1919, a width of
    // 800 allows a left edge up to 1120. Bounding the size first keeps each clamp's upper limit
    // from falling below its lower one.
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() + 1 - place.height()));
    return place;
}
} // namespace

QRect OpeningGeometry(const std::optional<QRect>& remembered, const QList<QRect>& screens,
                      const QRect& primaryScreen, const QRect& designedPlace) {
    if (remembered && LiesOnAScreen(*remembered, screens))
        return *remembered;
    QRect place = designedPlace;
    if (remembered)
        place.moveCenter(primaryScreen.center());
    return LiesOnAScreen(place, screens) ? place : FittedInto(place, primaryScreen);
}

QRect OffsetForOtherWindows(const QRect& place, int otherWindows, const QRect& screen) {
    constexpr int kStep = 28;
    if (otherWindows <= 0)
        return place;
    QRect moved = place.translated(kStep * otherWindows, kStep * otherWindows);
    // Once the cascade leaves the screen it restarts near the top left corner, in four places by
    // turns: five other windows give an offset of 28, four give 0.
    if (!screen.isEmpty() && !screen.contains(moved))
        moved.moveTopLeft(screen.topLeft() + QPoint(kStep, kStep) * (otherWindows % 4));
    return FittedInto(moved, screen);
}
