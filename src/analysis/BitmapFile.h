#pragma once

#include "analysis/PixelBuffer.h"

#include <string>

class QImage;

// A Windows bitmap file read into a 24-bit picture of its own size. Throws EFOpenError when the
// file cannot be read and ETessaryError when it is not a bitmap.
PixelBuffer LoadBitmapFile(const std::string& path);

// The picture a debug map is drawn on: the bitmap file at path, or the white map when the path
// is empty or the file cannot be loaded. Running out of memory is no load failure and passes
// on as std::bad_alloc.
PixelBuffer DebugMapBackground(const std::string& path);

// Writes the picture as a 24-bit Windows bitmap, replacing any file there. Throws EFCreateError.
void SaveBitmapFile(const PixelBuffer& picture, const std::string& path);

QImage ToImage(const PixelBuffer& picture);
