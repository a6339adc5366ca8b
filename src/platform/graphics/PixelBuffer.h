// The pixels of a texture or a render target, stored in the texture's format: a colour written
// is quantised to the format at once, so what is read back is what the format can hold. Rows
// run from the bottom of the picture to its top, as the engine numbers them: pixel (0, 0) is
// the bottom-left corner. Coordinates must be inside the buffer; the textures handle wrapping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/Color.h"

namespace tez::platform {

// The pixel formats of textures and render targets, with their layout in memory.
enum class TextureFormat : int32_t {
    RGBA32,          // 8 bits per channel: red, green, blue, alpha bytes
    RGB24,           // 8 bits per channel, no alpha (reads 1): red, green, blue bytes
    RGB565,          // red 5, green 6, blue 5 bits in one little-endian 16-bit word, red highest
    RGB111110Float,  // unsigned small floats, red 11 bits (bits 0-10), green 11 (11-21),
                     // blue 10 (22-31), in one little-endian 32-bit word; no alpha
    RGBA64,          // four unsigned 16-bit channels, little-endian: red, green, blue, alpha
};

int BytesPerPixel(TextureFormat format);
bool HasAlpha(TextureFormat format);
const char* FormatName(TextureFormat format);

// A buffer filled with one colour keeps that colour alone until its pixels are read as bytes or
// drawn on: a camera clears its frame every frame, and headless nothing looks at it.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    // All bytes zero (black; transparent where the format has alpha). Sizes below 0 count as 0.
    PixelBuffer(int width, int height, TextureFormat format);
    // A copy of a buffer of one colour is one too, without its bytes.
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer& operator=(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept = default;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept = default;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);
    void Fill(Color color);
    // The colour of every pixel while the buffer holds the one it was filled with (or made
    // with) and nothing was drawn on it since; none otherwise.
    std::optional<Color> Uniform() const;

    // The colour as the format stores it. Channels are limited to 0 to 1 (the packed float
    // format keeps values above 1, up to its largest); NaN reads as 0; without alpha, alpha is 1.
    static Color Quantise(TextureFormat format, Color color);

    std::span<const uint8_t> bytes() const {
        Materialise();
        return data_;
    }
    std::span<uint8_t> bytes() {
        Materialise();
        return data_;
    }

  private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(BytesPerPixel(format_));
    }
    // Writes the one colour into every pixel's bytes, once they are asked for.
    void Materialise() const;

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    mutable std::vector<uint8_t> data_;
    // While true every pixel is `uniform_` (its bytes in the format), whatever `data_` holds.
    mutable bool isUniform_ = false;
    std::array<uint8_t, 8> uniform_{};
};

}  // namespace tez::platform
