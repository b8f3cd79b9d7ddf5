#pragma once

#include <QList>
#include <QRect>

#include <optional>

// Where the main window opens, given its remembered place and the screens' available areas as
// they are now: the remembered place where it lies wholly on one screen; otherwise (a screen
// gone, a smaller one, another scaling) the designed size centred on the primary screen; with
// nothing remembered, the designed place. Whatever it is, it is fitted into the primary screen's
// area when it does not lie on a screen: never larger, never outside.
QRect OpeningGeometry(const std::optional<QRect>& remembered, const QList<QRect>& screens,
                      const QRect& primaryScreen, const QRect& designedPlace);

// The place moved by step to the right and down, for the windows already open, and fitted into
// the screen again: a later window does not hide an earlier one exactly.
QRect OffsetForOtherWindows(const QRect& place, int otherWindows, const QRect& screen);
