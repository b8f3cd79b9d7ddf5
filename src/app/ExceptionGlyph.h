#pragma once

#include <QImage>

// The error report's picture: a 16 x 16 red disc with a dark red rim and a white diagonal
// cross, a grey shadow at its lower right, on magenta.
QImage ExceptionGlyph();

// The picture as shown: the colour of its bottom-left pixel (the magenta) transparent.
QImage TransparentExceptionGlyph();
