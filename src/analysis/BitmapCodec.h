#pragma once

#include "analysis/PixelBuffer.h"

#include <string>

// The bitmap functions tessary-cli needs, reached through a module it loads only when it draws a
// map: the toolkit behind them takes longer to load than most commands take to run.
struct BitmapCodec {
    PixelBuffer (*debugMapBackground)(const std::string& path, std::string* unreadable);
    void (*saveBitmapFile)(const PixelBuffer& picture, const std::string& path);
};

// The module's file name, and the function in it that hands out its codec.
inline constexpr const char* kBitmapCodecModule = "tessary-bitmap-codec.so";
inline constexpr const char* kBitmapCodecEntry = "tessary_bitmap_codec";
using BitmapCodecEntry = const BitmapCodec* (*)();
