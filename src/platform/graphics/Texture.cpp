/*
 * Keeps a texture's pixels in memory, samples them for draws, and lets code edit, copy, decode and
 * encode them. Pixel access by code goes through CheckReadable, while the ForDraw calls read the
 * same buffer without it, so a texture closed to code can still be drawn. Writes land in that
 * buffer at once; the applied state is only a flag and a counter beside it.
 */
#include "platform/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/frame/EngineLog.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/ScreenCapture.h"

namespace tez::platform {

namespace {

// The remainder in C++ takes the sign of the dividend, so with size 4 index -1 gives -1 and is
// lifted to 3. Size must be at least 1, or the clamp range is inverted and the remainder divides
// by zero.
int WrapIndex(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, size - 1);
    const int m = i % size;
    return m < 0 ? m + size : m;
}

// Into [0, 1) for repeat and [0, 1] for clamp, so the pixel arithmetic stays small.
float WrapUnit(float u, TextureWrapMode mode) {
    // NaN would pass through the clamp, and infinity minus its floor is NaN; either would reach
    // the cast to int in BilinearForDraw, where the conversion is undefined.
    if (!std::isfinite(u)) return 0.0f;
    if (mode == TextureWrapMode::Clamp) return std::clamp(u, 0.0f, 1.0f);
    // Subtracting the floor also handles points below 0: -0.25 - (-1) is 0.75.
    const float f = u - std::floor(u);
    return f < 1.0f ? f : 0.0f;  // a tiny negative u can round up to 1
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

// --- Texture

Texture::Texture(int width, int height, TextureFormat format)
    : pixels_((CheckSize(width, height), PixelBuffer(width, height, format))) {}

// The constructor calls this in a comma expression ahead of the PixelBuffer, so a bad size throws
// before a buffer of that size is built.
void Texture::CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        throw std::invalid_argument("a texture is 1 to " + std::to_string(kMaxSize) +
                                    " pixels on each side, not " + SizeText(width, height));
    }
}

Color Texture::TexelForDraw(int x, int y) const {
    return pixels_.Get(WrapIndex(x, width(), wrapMode_), WrapIndex(y, height(), wrapMode_));
}

Color Texture::BilinearForDraw(float u, float v) const {
    return BilinearForDraw(u, v, wrapMode_);
}

Color Texture::BilinearForDraw(float u, float v, TextureWrapMode wrap) const {
    // The 0.5 moves the origin to the centre of the first pixel. At width 4, u = 0.5 gives x =
    // 1.5, an equal mix of pixels 1 and 2. At u = 0, x is -0.5: repeat mixes the last pixel with
    // the first, clamp takes the first twice.
    const float x = WrapUnit(u, wrap) * static_cast<float>(width()) - 0.5f;
    const float y = WrapUnit(v, wrap) * static_cast<float>(height()) - 0.5f;
    // Floor must come before the cast, which cuts towards zero: -0.5 would become pixel 0 instead
    // of -1 and the weight would turn negative.
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    auto at = [&](int px, int py) {
        return pixels_.Get(WrapIndex(px, width(), wrap), WrapIndex(py, height(), wrap));
    };
    const Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

// --- Texture2D

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height, format), mipmap_(mipChain) {}

int Texture2D::mipmapCount() const {
    if (!mipmap_) return 1;
    int levels = 1;
    // Counts halvings of the longer side, rounding down: 8 x 4 goes 8, 4, 2, 1 and gives 4 levels.
    for (int side = std::max(width(), height()); side > 1; side /= 2) ++levels;
    return levels;
}

void Texture2D::CheckReadable() const {
    if (!readable_) {
        throw std::logic_error("Texture2D \"" + name() + "\": its pixels are not readable by code");
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    CheckReadable();
    return TexelForDraw(x, y);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    CheckReadable();
    return BilinearForDraw(u, v);
}

std::vector<Color> Texture2D::GetPixels() const {
    CheckReadable();
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()));
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) colors.push_back(pixels_.Get(x, y));
    }
    return colors;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    CheckReadable();
    // Unlike GetPixel, a write does not wrap: x = -1 is dropped and does not mark the texture as
    // changed.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pixels_.Set(x, y, color);
    Written();
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    CheckReadable();
    const std::size_t count = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
    // Checked before the first write, so a wrong count leaves the pixels as they were.
    if (colors.size() != count) {
        throw std::invalid_argument("Texture2D.SetPixels: " + std::to_string(colors.size()) +
                                    " colours for " + SizeText(width(), height()) + " pixels");
    }
    std::size_t i = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) pixels_.Set(x, y, colors[i++]);
    }
    Written();
}

std::span<const uint8_t> Texture2D::GetRawTextureData() const {
    CheckReadable();
    // The span owns nothing; do not keep it across Reinitialize or LoadImage, which replace the
    // buffer.
    return pixels_.bytes();
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++applyCount_;
    unapplied_ = false;
    // Passing false does not make a closed texture readable again.
    if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) return false;
    pixels_ = PixelBuffer(width, height, format);
    mipmap_ = mipChain;
    Written();
    return true;
}

void Texture2D::ReadPixels(PixelRect source, int destX, int destY, bool /*recalculateMipMaps*/) {
    CheckReadable();
    const std::shared_ptr<RenderTarget>& target = RenderTarget::active();
    // Declared out here because `from` may refer to it until the copy is done. The screen is drawn
    // only when no target is active.
    PixelBuffer screen;
    if (target == nullptr) screen = ScreenCapture::DrawScreen();
    const PixelBuffer& from = target != nullptr ? target->pixelsForDraw() : screen;
    // The part of the rectangle inside both, in 64 bits so that no edge overflows.
    auto span = [](int64_t start, int64_t length, int64_t fromSize, int64_t toStart, int64_t toSize) {
        // Offsets into the rectangle, not positions. A start of -2 and length 10 on a source 8
        // wide, copied to 0 in a texture 16 wide, gives 2 to 10, which reads source columns 0 to
        // 7. The outer max turns a range with nothing inside into an empty one.
        const int64_t first = std::max({int64_t{0}, -start, -toStart});
        const int64_t last = std::min({length, fromSize - start, toSize - toStart});
        return std::pair{first, std::max(first, last)};
    };
    const auto [c0, c1] = span(source.x, source.width, from.width(), destX, width());
    const auto [r0, r1] = span(source.y, source.height, from.height(), destY, height());
    for (int64_t row = r0; row < r1; ++row) {
        for (int64_t column = c0; column < c1; ++column) {
            pixels_.Set(static_cast<int>(destX + column), static_cast<int>(destY + row),
                        from.Get(static_cast<int>(source.x + column), static_cast<int>(source.y + row)));
        }
    }
    // If any side was trimmed, the offsets no longer run from 0 to the full length.
    const bool clipped = c0 != 0 || c1 != source.width || r0 != 0 || r1 != source.height;
    if (clipped) {
        EngineLog::LogError("Texture2D.ReadPixels: the rectangle reaches outside the " +
                            std::string(target != nullptr ? "render target" : "screen") +
                            " or the texture \"" + name() + "\"; only the part inside was read");
    }
    Written();
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable) {
    std::string error;
    // Decodes into a separate buffer, so a failure leaves the pixels and flags untouched.
    std::optional<PixelBuffer> picture = ImageCodec::Decode(bytes, &error);
    if (!picture) {
        EngineLog::LogWarning("Texture2D.LoadImage \"" + name() + "\": " + error);
        return false;
    }
    // The new buffer brings its own size and format; the mipmap setting stays.
    pixels_ = std::move(*picture);
    readable_ = !markNonReadable;
    ++applyCount_;
    unapplied_ = false;
    return true;
}

bool Texture2D::LoadImage(std::string_view bytes, bool markNonReadable) {
    return LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                     markNonReadable);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    CheckReadable();
    std::string error;
    std::vector<uint8_t> bytes = ImageCodec::EncodePng(pixels_, &error);
    // An empty result is the sign of failure. It is logged and handed back, so callers must test
    // for it.
    if (bytes.empty()) EngineLog::LogError("Texture2D.EncodeToPNG \"" + name() + "\": " + error);
    return bytes;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    CheckReadable();
    std::string error;
    std::vector<uint8_t> bytes = ImageCodec::EncodeJpg(pixels_, quality, &error);
    if (bytes.empty()) EngineLog::LogError("Texture2D.EncodeToJPG \"" + name() + "\": " + error);
    return bytes;
}

}  // namespace tez::platform
