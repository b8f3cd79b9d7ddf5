#include "app/WindowPlace.h"

#include <algorithm>

std::optional<QRect> OpeningGeometry(const std::optional<QRect>& remembered,
                                     const QList<QRect>& screens, const QRect& primaryScreen,
                                     const QSize& designedSize) {
    if (!remembered)
        return std::nullopt;
    if (std::any_of(screens.begin(), screens.end(),
                    [&](const QRect& screen) { return screen.contains(*remembered); }))
        return remembered;
    QRect centred(QPoint(), designedSize);
    centred.moveCenter(primaryScreen.center());
    return centred;
}
