#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A picture of 24 bits per pixel, rows from the top, three bytes a pixel (red, green, blue).
// Pixels outside the picture are ignored by every write.
class PixelBuffer {
public:
    PixelBuffer(int width, int height, Rgb fill = {255, 255, 255});
    // A picture of the given pixels, width * height * 3 bytes of them.
    static PixelBuffer OfBytes(int width, int height, std::vector<std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb colour);
    // Fills the pixels from (left, top) up to, but not including, (right, bottom).
    void fillRect(int left, int top, int right, int bottom, Rgb colour);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};
