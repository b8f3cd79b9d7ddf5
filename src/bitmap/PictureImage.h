#pragma once

#include "bitmap/PixelBuffer.h"

#include <QImage>

// A core picture as the toolkit's image, to be drawn.
QImage ToImage(const PixelBuffer& picture);
