#pragma once

#include <QIcon>

// The small pictures of the main toolbar's buttons, drawn by the program itself.
enum class Glyph {
    Folder,
    Disc,
    UndoArrow,
    RedoArrow,
    Scissors,
    Pages,
    Clipboard,
    Magnifier,
    MagnifierArrows,
    InsertCommand,
    SectionInfo,
    GoArrow,
    Refresh,
};

QIcon ToolbarGlyph(Glyph glyph);
