/*
 * Sets a style sheet whose top margin is half the font height: a 16-pixel font puts the border 8
 * pixels down.
 */
#include "widgets/GroupTitleOnFrame.h"

#include <QGroupBox>

void PutTitleOnFrame(QGroupBox* group) {
    // Measured once, so a later font change needs another call.
    const int halfTitle = group->fontMetrics().height() / 2;
    group->setStyleSheet(
        QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); margin-top: %1px; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 6px; padding: 0 1px; }")
            .arg(halfTitle));
}
