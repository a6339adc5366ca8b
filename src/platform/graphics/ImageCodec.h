// PNG and JPG pictures to and from pixels, through libpng and libjpeg-turbo. Picture bytes come
// from the network and from mail texts, so decoding never trusts them: the codecs' errors are
// caught at their error hooks, damaged or cut-off data fails, and a picture whose header
// announces more than the pixel limit (or a side above Texture::kMaxSize) is refused before its
// pixels are allocated. A failure answers nothing and says why. Any thread; the pixel limit is
// set at start-up or by a test.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/PixelBuffer.h"

namespace tez::platform {

enum class PictureKind { Unknown, Png, Jpg };

class ImageCodec {
  public:
    // 4096 x 4096 pixels.
    static constexpr int64_t kDefaultPixelLimit = int64_t{4096} * 4096;
    // The most pixels (width x height) a decoded picture may have; at least 1.
    static void SetPixelLimit(int64_t pixels);
    static int64_t PixelLimit();

    // By the signature at the start of the bytes.
    static PictureKind Sniff(std::span<const uint8_t> bytes);
    // The picture, rows from the bottom: RGBA32 for PNG (expanded from any colour type, 16-bit
    // channels cut to 8), RGB24 for JPG (grey expanded). On failure nothing, and the reason in
    // `error` when given. A JPG that libjpeg only warns about (cut off, corrupt data) fails too.
    static std::optional<PixelBuffer> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // 8 bits per channel; RGBA when the format has alpha, else RGB. Empty on failure.
    static std::vector<uint8_t> EncodePng(const PixelBuffer& pixels, std::string* error = nullptr);
    // RGB, alpha dropped; `quality` limited to 1 to 100. Empty on failure.
    static std::vector<uint8_t> EncodeJpg(const PixelBuffer& pixels, int quality,
                                          std::string* error = nullptr);
};

}  // namespace tez::platform
