/*
 * Chooses a codec by the first bytes of a picture and moves pixels between the codecs and the
 * engine's buffers. Decoding hands the size limits to the codec together with the bytes. Encoding
 * first goes through ToRows8, which brings the pixels to 8 bits per channel and turns the rows
 * over, since a buffer starts at the bottom and a picture file at the top. A failure in either
 * direction gives an empty result, with the reason passed out through SetError.
 */
#include "platform/graphics/ImageCodec.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "core/state/ProgramState.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/internal/PictureCodecs.h"

namespace tez::platform {

namespace {

// Atomic for the decoding threads, so the reset below puts it back.
std::atomic<int64_t> pixelLimit{ImageCodec::kDefaultPixelLimit};  // kept: reset below
StateReset pixelLimitReset{"ImageCodec.pixelLimit", [] { pixelLimit = ImageCodec::kDefaultPixelLimit; }};

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

}  // namespace

namespace internal {

// `channels` must be 3 or 4: another number would choose RGB24 but size the rows for itself.
Rows8 ToRows8(const PixelBuffer& pixels, int channels) {
    const TextureFormat eight = channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    if (pixels.format() != eight) {
        // Through a buffer of 8-bit channels, which rounds each channel the way a pixel write does.
        PixelBuffer converted(pixels.width(), pixels.height(), eight);
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) converted.Set(x, y, pixels.Get(x, y));
        }
        // Goes one level deep, since `converted` already has the wanted format.
        return ToRows8(converted, channels);
    }
    Rows8 rows{pixels.width(), pixels.height(), channels, {}};
    // The copy below takes the buffer's rows as packed without padding: 5 RGB pixels are 15 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * static_cast<std::size_t>(channels);
    rows.data.resize(rowBytes * static_cast<std::size_t>(rows.height));
    for (int top = 0; top < rows.height; ++top) {
        // With a height of 3, the rows 0, 1 and 2 from the top come from buffer rows 2, 1 and 0.
        const auto bottomUp = static_cast<std::size_t>(rows.height - 1 - top);
        std::memcpy(rows.data.data() + rowBytes * static_cast<std::size_t>(top),
                    pixels.bytes().data() + rowBytes * bottomUp, rowBytes);
    }
    return rows;
}

// An empty text means that the size is accepted.
std::string CheckPictureSize(int64_t width, int64_t height, const PictureLimits& limits) {
    if (width < 1 || height < 1) return "the picture has no pixels";
    if (width > limits.maxSide || height > limits.maxSide) {
        return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
               ", above the largest texture side " + std::to_string(limits.maxSide);
    }
    // Comes after the side test, which keeps the product small. With a side limit of 16384 and
    // 16777216 pixels allowed, 5000 x 5000 passes the sides but fails here with 25000000.
    if (width * height > limits.maxPixels) {
        return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
               ", above the limit of " + std::to_string(limits.maxPixels) + " pixels";
    }
    return {};
}

}  // namespace internal

void ImageCodec::SetPixelLimit(int64_t pixels) {
    pixelLimit = std::max<int64_t>(pixels, 1);
}

int64_t ImageCodec::PixelLimit() {
    return pixelLimit;
}

PictureKind ImageCodec::Sniff(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof kPng && std::equal(kPng, kPng + sizeof kPng, bytes.begin()))
        return PictureKind::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return PictureKind::Jpg;
    return PictureKind::Unknown;
}

std::optional<PixelBuffer> ImageCodec::Decode(std::span<const uint8_t> bytes, std::string* error) {
    // The limit is read once, so a change made meanwhile counts from the next decode.
    const internal::PictureLimits limits{Texture::kMaxSize, PixelLimit()};
    PixelBuffer pixels;
    std::string reason;
    bool done = false;
    switch (Sniff(bytes)) {
        case PictureKind::Png:
            done = internal::DecodePng(bytes, limits, pixels, reason);
            break;
        case PictureKind::Jpg:
            done = internal::DecodeJpg(bytes, limits, pixels, reason);
            break;
        case PictureKind::Unknown:
            reason = "the bytes are neither a PNG nor a JPG picture";
            break;
    }
    if (!done) {
        // Whatever a codec left in `pixels` is dropped, so a caller gets no half-decoded picture.
        SetError(error, std::move(reason));
        return std::nullopt;
    }
    return pixels;
}

std::vector<uint8_t> ImageCodec::EncodePng(const PixelBuffer& pixels, std::string* error) {
    std::vector<uint8_t> out;
    std::string reason;
    if (!internal::EncodePng(internal::ToRows8(pixels, HasAlpha(pixels.format()) ? 4 : 3), out, reason)) {
        SetError(error, std::move(reason));
        // Removes bytes written before the failure, because callers tell failure by the empty
        // result.
        out.clear();
    }
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpg(const PixelBuffer& pixels, int quality, std::string* error) {
    std::vector<uint8_t> out;
    std::string reason;
    if (!internal::EncodeJpg(internal::ToRows8(pixels, 3), std::clamp(quality, 1, 100), out, reason)) {
        SetError(error, std::move(reason));
        out.clear();
    }
    return out;
}

}  // namespace tez::platform
