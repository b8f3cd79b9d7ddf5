/*
 * Copies a picture row by row, because QImage pads its rows to 4 bytes and the buffer does not.
 */
#include "bitmap/PictureImage.h"

#include <cstring>

QImage ToImage(const PixelBuffer& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB888);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width()) * 3;
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(image.scanLine(y), picture.bytes().data() + y * rowBytes, rowBytes);
    return image;
}
