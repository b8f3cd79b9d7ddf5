/*
 * Holds a picture as one packed block of bytes whose length is kept at width * height * 3 when it
 * is made. Access by pixel checks the bounds first, so callers may pass any coordinates.
 */
#include "bitmap/PixelBuffer.h"

#include <algorithm>
#include <utility>

// The sides are set before bytes_ is sized from them, which relies on the order the members are
// declared in.
PixelBuffer::PixelBuffer(int width, int height, Rgb fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
    fillRect(0, 0, width_, height_, fill);
}

PixelBuffer PixelBuffer::OfBytes(int width, int height, std::vector<std::uint8_t> bytes) {
    PixelBuffer picture(0, 0);
    picture.width_ = std::max(0, width);
    picture.height_ = std::max(0, height);
    picture.bytes_ = std::move(bytes);
    // Too few bytes are padded with zeros (black) and too many are cut, so the offsets worked out
    // from the sides stay inside the block.
    picture.bytes_.resize(static_cast<std::size_t>(picture.width_) * picture.height_ * 3);
    return picture;
}

Rgb PixelBuffer::pixel(int x, int y) const {
    // Outside the picture the answer is black, the default Rgb.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    // In a picture 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 3 = 69.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2]};
}

void PixelBuffer::setPixel(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    bytes_[at] = colour.red;
    bytes_[at + 1] = colour.green;
    bytes_[at + 2] = colour.blue;
}

void PixelBuffer::fillRect(int left, int top, int right, int bottom, Rgb colour) {
    // After clipping, a rectangle that is empty, reversed or wholly outside runs no loop.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            setPixel(x, y, colour);
    }
}
