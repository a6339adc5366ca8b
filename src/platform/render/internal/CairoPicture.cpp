/*
 * Holds a cairo image for drawing and converts pixels both ways between it and a PixelBuffer. Each
 * direction flips the rows and changes the alpha form: reading out divides the colours by alpha,
 * building a surface multiplies them by it. RGBA32 buffers are handled as raw bytes, other formats
 * through Color values.
 */
#include "platform/render/internal/CairoPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tez::platform::render {

uint8_t ChannelByte(float v) {
    // The negated test also catches NaN, which must not reach the cast.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// The sizes are raised to at least 1 before the surface is made from them, which relies on the
// members being declared in this order.
CairoPicture::CairoPicture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {}

CairoPicture::~CairoPicture() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void CairoPicture::CopyTo(PixelBuffer& out) {
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // When the sizes differ, the top-left corners line up and the rest of the larger one is left
    // out; pixels of `out` beyond the picture keep their values.
    const int w = std::min(width_, out.width()), h = std::min(height_, out.height());
    const bool direct = out.format() == TextureFormat::RGBA32;
    std::span<uint8_t> bytes = out.bytes();
    for (int row = 0; row < h; ++row) {
        // Cairo's top row is the platform's last.
        const int y = out.height() - 1 - row;
        const auto* line = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(row) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = line[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // With alpha 128, a stored 64 becomes (16320 + 64) / 128 = 128. Alpha 0 would divide
            // by zero, and alpha 255 needs no change.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            if (direct) {
                uint8_t* o = &bytes[(static_cast<size_t>(y) * out.width() + x) * 4];
                o[0] = static_cast<uint8_t>(std::min<uint32_t>(r, 255));
                o[1] = static_cast<uint8_t>(std::min<uint32_t>(g, 255));
                o[2] = static_cast<uint8_t>(std::min<uint32_t>(b, 255));
                o[3] = static_cast<uint8_t>(a);
            } else {
                out.Set(x, y, {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f});
            }
        }
    }
}

cairo_surface_t* SurfaceOf(const PixelBuffer& pixels) {
    // The null `adjust` becomes an empty function, which leaves the raw byte path open.
    return SurfaceOf(pixels, 0, 0, pixels.width(), pixels.height(), nullptr);
}

cairo_surface_t* SurfaceOf(const PixelBuffer& pixels, int x0, int top, int width, int height,
                           const std::function<Color(Color)>& adjust) {
    // The corner is limited first, as the size depends on it: in pixels 80 wide, x0 70 and width
    // 20 give width 10. Empty pixels still give a 1 by 1 surface, left transparent because the
    // loops below do not run.
    x0 = std::clamp(x0, 0, std::max(pixels.width() - 1, 0));
    top = std::clamp(top, 0, std::max(pixels.height() - 1, 0));
    width = std::clamp(width, 1, std::max(pixels.width() - x0, 1));
    height = std::clamp(height, 1, std::max(pixels.height() - top, 1));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool direct = pixels.format() == TextureFormat::RGBA32 && !adjust;
    std::span<const uint8_t> bytes = pixels.bytes();
    const int rows = std::min(height, pixels.height() - top), columns = std::min(width, pixels.width() - x0);
    for (int row = 0; row < rows; ++row) {
        // The surface's top row is the pixels' last.
        const int y = pixels.height() - 1 - (top + row);
        auto* line = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * stride);
        for (int column = 0; column < columns; ++column) {
            const int x = x0 + column;
            uint32_t r, g, b, a;
            if (direct) {
                const uint8_t* p = &bytes[(static_cast<size_t>(y) * pixels.width() + x) * 4];
                r = p[0], g = p[1], b = p[2], a = p[3];
            } else {
                Color c = pixels.Get(x, y);
                if (adjust) c = adjust(c);
                r = ChannelByte(c.r), g = ChannelByte(c.g), b = ChannelByte(c.b), a = ChannelByte(c.a);
            }
            // Premultiplied, as cairo keeps them.
            r = (r * a + 127) / 255;
            // With alpha 128, a channel of 200 becomes 25727 / 255 = 100; with alpha 255 it stays
            // 200.
            g = (g * a + 127) / 255;
            b = (b * a + 127) / 255;
            line[column] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Tells cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace tez::platform::render
