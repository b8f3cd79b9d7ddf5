#pragma once

#include "analysis/PixelBuffer.h"

#include <string>

class QImage;

// A Windows bitmap file read into a 24-bit picture of its own size. Throws EFOpenError when the
// file cannot be read and ETessaryError when it is not a bitmap.
PixelBuffer LoadBitmapFile(const std::string& path);

// Writes the picture as a 24-bit Windows bitmap, replacing any file there. Throws EFCreateError.
void SaveBitmapFile(const PixelBuffer& picture, const std::string& path);

QImage ToImage(const PixelBuffer& picture);
