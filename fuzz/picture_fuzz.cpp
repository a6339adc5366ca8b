// libFuzzer target for picture bytes as they arrive from the network and from mail texts: any
// bytes go to the PNG and JPG decoders. Nothing may crash, leak or allocate past the pixel
// limit; a picture that decodes must stay inside the limits and survive a PNG round trip with
// its size and pixels.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/Texture.h"

namespace {

using tez::platform::ImageCodec;
using tez::platform::PixelBuffer;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "picture_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A small limit keeps each run quick; the refusal path is what matters for large headers.
    ImageCodec::SetPixelLimit(int64_t{512} * 512);
    const std::optional<PixelBuffer> picture = ImageCodec::Decode(std::span(data, size));
    if (!picture) return 0;
    if (picture->width() < 1 || picture->height() < 1 ||
        int64_t{picture->width()} * picture->height() > ImageCodec::PixelLimit()) {
        Fail("a decoded picture is outside the limits");
    }
    const std::vector<uint8_t> png = ImageCodec::EncodePng(*picture);
    const std::optional<PixelBuffer> again = ImageCodec::Decode(png);
    if (!again || again->width() != picture->width() || again->height() != picture->height()) {
        Fail("a decoded picture does not survive a PNG round trip");
    }
    if (picture->format() == tez::platform::TextureFormat::RGBA32 &&
        !std::equal(again->bytes().begin(), again->bytes().end(), picture->bytes().begin())) {
        Fail("a PNG round trip changed the pixels");
    }
    return 0;
}
