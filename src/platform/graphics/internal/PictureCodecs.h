// The two codecs behind ImageCodec. Each keeps everything that libpng's or libjpeg's long jump
// must leave intact outside the function that sets the jump, so no C++ object is skipped.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/PixelBuffer.h"

namespace tez::platform::internal {

// Bytes per row and rows top first, `channels` 3 (RGB) or 4 (RGBA), 8 bits each.
struct Rows8 {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> data;
};
Rows8 ToRows8(const PixelBuffer& pixels, int channels);

// The limits a picture's header is checked against before anything is allocated.
struct PictureLimits {
    int maxSide = 0;
    int64_t maxPixels = 0;
};
// An empty text when the size is allowed, else why not.
std::string CheckPictureSize(int64_t width, int64_t height, const PictureLimits& limits);

// True with `out` filled; else false with `error` set. `out` is written only on success.
bool DecodePng(std::span<const uint8_t> bytes, const PictureLimits& limits, PixelBuffer& out,
               std::string& error);
bool DecodeJpg(std::span<const uint8_t> bytes, const PictureLimits& limits, PixelBuffer& out,
               std::string& error);
bool EncodePng(const Rows8& rows, std::vector<uint8_t>& out, std::string& error);
bool EncodeJpg(const Rows8& rows, int quality, std::vector<uint8_t>& out, std::string& error);

}  // namespace tez::platform::internal
