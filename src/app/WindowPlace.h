#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

// Where the main window opens, given its remembered place and the screens as they are now: the
// remembered place where it lies wholly on one screen; otherwise (a screen gone, a smaller one,
// another scaling) the designed size centred on the primary screen. Nothing when no place is
// remembered: the designed place stands.
std::optional<QRect> OpeningGeometry(const std::optional<QRect>& remembered,
                                     const QList<QRect>& screens, const QRect& primaryScreen,
                                     const QSize& designedSize);
