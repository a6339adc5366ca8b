/*
 * Keeps an image as packed bytes in a texture format, or as a single packed pixel while one colour
 * stands for the whole image. Store and Load pack and unpack a pixel, so Get returns the colour as
 * the format rounded it. Fill only records one packed pixel; the next Set inside the image calls
 * Materialise, which spreads it over the byte array first. While the uniform flag is up, the byte
 * array may hold old content and must not be read.
 */
#include "platform/graphics/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tez::platform {

namespace {

// 0 to `max` for 0 to 1; NaN and values below 0 give 0. Halves round to even, as the engine's
// colour conversion does.
uint32_t ToUnorm(float value, uint32_t max) {
    // Written as a negation so that NaN, which fails the comparison, also ends up here.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return max;
    return static_cast<uint32_t>(std::nearbyint(value * static_cast<float>(max)));
}

float FromUnorm(uint32_t bits, uint32_t max) {
    return static_cast<float>(bits) / static_cast<float>(max);
}

// An unsigned float of a 5-bit exponent (bias 15) and `m` mantissa bits, rounded to nearest
// even; NaN and values at or below 0 give 0, values past the largest give the largest.
uint32_t ToSmallFloat(float value, int m) {
    if (!(value > 0.0f)) return 0;
    // Exponent 31 is kept for infinity and NaN, so the largest value has exponent 30 and a full
    // mantissa: 1983 for m = 6, which reads back as 65024.
    const uint32_t largest = (30u << m) | ((1u << m) - 1u);
    if (std::isinf(value)) return largest;
    int e = 0;
    const float f = std::frexp(value, &e);  // value = f * 2^e, f in [0.5, 1)
    // frexp's fraction starts at 0.5 whereas the format's starts at 1, hence e - 1. With m = 6,
    // 1.5 gives f = 0.75 and e = 1, so biased is 15, the mantissa 32 and the result 992.
    const int biased = e - 1 + 15;
    if (biased > 30) return largest;
    if (biased <= 0) {
        // Below the smallest normal; rounding up to 1 << m lands on it exactly.
        return static_cast<uint32_t>(std::nearbyint(std::ldexp(value, 14 + m)));
    }
    const auto mantissa =
        static_cast<uint32_t>(std::nearbyint((f * 2.0f - 1.0f) * static_cast<float>(1u << m)));
    // A mantissa rounded up to 1 << m carries into the exponent, which is the right value.
    return std::min((static_cast<uint32_t>(biased) << m) + mantissa, largest);
}

float FromSmallFloat(uint32_t bits, int m) {
    const uint32_t exponent = bits >> m;
    const uint32_t mantissa = bits & ((1u << m) - 1u);
    if (exponent == 0) return std::ldexp(static_cast<float>(mantissa), -14 - m);
    if (exponent == 31) {
        return mantissa == 0 ? std::numeric_limits<float>::infinity()
                             : std::numeric_limits<float>::quiet_NaN();
    }
    return std::ldexp(static_cast<float>((1u << m) + mantissa), static_cast<int>(exponent) - 15 - m);
}

// Low byte first, whatever the host's byte order, and p needs no alignment. Get16 must mirror it.
void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

uint32_t Get16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}

void Put32(uint8_t* p, uint32_t v) {
    Put16(p, v & 0xFFFFu);
    Put16(p + 2, v >> 16);
}

uint32_t Get32(const uint8_t* p) {
    return Get16(p) | (Get16(p + 2) << 16);
}

void Store(TextureFormat format, uint8_t* p, Color c) {
    switch (format) {
        case TextureFormat::RGBA32:
            p[3] = static_cast<uint8_t>(ToUnorm(c.a, 255));
            [[fallthrough]];
        case TextureFormat::RGB24:
            p[0] = static_cast<uint8_t>(ToUnorm(c.r, 255));
            p[1] = static_cast<uint8_t>(ToUnorm(c.g, 255));
            p[2] = static_cast<uint8_t>(ToUnorm(c.b, 255));
            return;
        case TextureFormat::RGB565:
            Put16(p, (ToUnorm(c.r, 31) << 11) | (ToUnorm(c.g, 63) << 5) | ToUnorm(c.b, 31));
            return;
        case TextureFormat::RGB111110Float:
            // Red takes bits 0 to 10, green 11 to 21 and blue 22 to 31, with one mantissa bit
            // fewer. The results stay below 2048 and 1024, so no channel spills into the next.
            Put32(p, ToSmallFloat(c.r, 6) | (ToSmallFloat(c.g, 6) << 11) | (ToSmallFloat(c.b, 5) << 22));
            return;
        case TextureFormat::RGBA64:
            Put16(p, ToUnorm(c.r, 65535));
            Put16(p + 2, ToUnorm(c.g, 65535));
            Put16(p + 4, ToUnorm(c.b, 65535));
            Put16(p + 6, ToUnorm(c.a, 65535));
            return;
    }
}

Color Load(TextureFormat format, const uint8_t* p) {
    switch (format) {
        case TextureFormat::RGBA32:
            return {FromUnorm(p[0], 255), FromUnorm(p[1], 255), FromUnorm(p[2], 255), FromUnorm(p[3], 255)};
        case TextureFormat::RGB24:
            return {FromUnorm(p[0], 255), FromUnorm(p[1], 255), FromUnorm(p[2], 255), 1.0f};
        case TextureFormat::RGB565: {
            const uint32_t v = Get16(p);
            return {FromUnorm(v >> 11, 31), FromUnorm((v >> 5) & 63u, 63), FromUnorm(v & 31u, 31), 1.0f};
        }
        case TextureFormat::RGB111110Float: {
            const uint32_t v = Get32(p);
            return {FromSmallFloat(v & 0x7FFu, 6), FromSmallFloat((v >> 11) & 0x7FFu, 6),
                    FromSmallFloat(v >> 22, 5), 1.0f};
        }
        case TextureFormat::RGBA64:
            return {FromUnorm(Get16(p), 65535), FromUnorm(Get16(p + 2), 65535),
                    FromUnorm(Get16(p + 4), 65535), FromUnorm(Get16(p + 6), 65535)};
    }
    return {};
}

}  // namespace

// Must agree with the number of bytes Store writes for the format, since Materialise copies pixels
// of this size.
int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32:
            return 4;
        case TextureFormat::RGB24:
            return 3;
        case TextureFormat::RGB565:
            return 2;
        case TextureFormat::RGB111110Float:
            return 4;
        case TextureFormat::RGBA64:
            return 8;
    }
    return 4;
}

bool HasAlpha(TextureFormat format) {
    return format == TextureFormat::RGBA32 || format == TextureFormat::RGBA64;
}

const char* FormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32:
            return "RGBA32";
        case TextureFormat::RGB24:
            return "RGB24";
        case TextureFormat::RGB565:
            return "RGB565";
        case TextureFormat::RGB111110Float:
            return "RGB111110Float";
        case TextureFormat::RGBA64:
            return "RGBA64";
    }
    return "?";
}

PixelBuffer::PixelBuffer(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), isUniform_(true) {}

PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      isUniform_(other.isUniform_),
      uniform_(other.uniform_) {
    if (!isUniform_) data_ = other.data_;
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    isUniform_ = other.isUniform_;
    uniform_ = other.uniform_;
    // The bytes kept for reuse while a colour stands for them.
    if (!isUniform_) data_ = other.data_;
    return *this;
}

// Const although it changes the flag and the bytes: the picture stays the same, only its form
// differs. Concurrent calls on one buffer would race.
void PixelBuffer::Materialise() const {
    if (!isUniform_) return;
    isUniform_ = false;
    const std::size_t total = Offset(0, height_);
    const auto size = static_cast<std::size_t>(BytesPerPixel(format_));
    if (std::all_of(uniform_.begin(), uniform_.begin() + static_cast<std::ptrdiff_t>(size),
                    [](uint8_t b) { return b == 0; })) {
        data_.assign(total, 0);
        return;
    }
    data_.resize(total);
    // An image without pixels has no room for even the first one copied below.
    if (total == 0) return;
    std::memcpy(data_.data(), uniform_.data(), size);
    // Doubling the filled prefix.
    std::size_t filled = size;
    while (filled < total) {
        // Five pixels of 4 bytes fill as 4, 8, 16, 20; the minimum cuts the last chunk to 4. A
        // chunk never exceeds the prefix, so source and target do not overlap.
        const std::size_t chunk = std::min(filled, total - filled);
        std::memcpy(data_.data() + filled, data_.data(), chunk);
        filled += chunk;
    }
}

Color PixelBuffer::Get(int x, int y) const {
    if (!Inside(x, y)) return Color::Clear();
    if (isUniform_) return Load(format_, uniform_.data());
    return Load(format_, data_.data() + Offset(x, y));
}

void PixelBuffer::Set(int x, int y, Color color) {
    // Checked before Materialise, so a write outside the image does not cost the compact form.
    if (!Inside(x, y)) return;
    Materialise();
    Store(format_, data_.data() + Offset(x, y), color);
}

void PixelBuffer::Fill(Color color) {
    uniform_.fill(0);
    Store(format_, uniform_.data(), color);
    isUniform_ = true;
}

// Reports the form, not the content: an image painted in one colour pixel by pixel gives nullopt.
std::optional<Color> PixelBuffer::Uniform() const {
    if (!isUniform_) return std::nullopt;
    return Load(format_, uniform_.data());
}

Color PixelBuffer::Quantise(TextureFormat format, Color color) {
    // Eight bytes hold the widest format, RGBA64. In RGB565, red 0.5 becomes 16 of 31 and returns
    // as about 0.516, with alpha 1.
    uint8_t bytes[8] = {};
    Store(format, bytes, color);
    return Load(format, bytes);
}

}  // namespace tez::platform
