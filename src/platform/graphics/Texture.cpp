#include "platform/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/frame/EngineLog.h"
#include "platform/graphics/ImageCodec.h"

namespace tez::platform {

namespace {

int WrapIndex(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, size - 1);
    const int m = i % size;
    return m < 0 ? m + size : m;
}

// Into [0, 1) for repeat and [0, 1] for clamp, so the pixel arithmetic stays small.
float WrapUnit(float u, TextureWrapMode mode) {
    if (!std::isfinite(u)) return 0.0f;
    if (mode == TextureWrapMode::Clamp) return std::clamp(u, 0.0f, 1.0f);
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
    const float x = WrapUnit(u, wrap) * static_cast<float>(width()) - 0.5f;
    const float y = WrapUnit(v, wrap) * static_cast<float>(height()) - 0.5f;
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
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pixels_.Set(x, y, color);
    Written();
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    CheckReadable();
    const std::size_t count = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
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
    return pixels_.bytes();
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++applyCount_;
    unapplied_ = false;
    if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) return false;
    pixels_ = PixelBuffer(width, height, format);
    mipmap_ = mipChain;
    Written();
    return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable) {
    std::string error;
    std::optional<PixelBuffer> picture = ImageCodec::Decode(bytes, &error);
    if (!picture) {
        EngineLog::LogWarning("Texture2D.LoadImage \"" + name() + "\": " + error);
        return false;
    }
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
