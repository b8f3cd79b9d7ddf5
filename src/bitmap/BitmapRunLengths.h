#pragma once

#include <optional>
#include <string>

// Windows bitmaps may store an 8- or 4-bit picture run-length encoded (RLE8, RLE4), which the
// bitmap codec does not read: this writes such a file out as the uncompressed 8-bit bitmap of
// the same pixels, with the same palette; none for any other file. Pixels the runs skip take
// the palette's first colour. Throws EBitmapTooLarge for a picture over kMaxBitmapSide on a
// side.
std::optional<std::string> WithoutRunLengths(const std::string& bitmap);
