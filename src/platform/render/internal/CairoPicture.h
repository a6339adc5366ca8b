// A cairo image surface the size of a picture, and the moves between cairo's pixels (top row
// first, premultiplied, native-endian ARGB) and the platform's (bottom row first, straight RGBA).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "platform/graphics/PixelBuffer.h"

namespace tez::platform::render {

// Owns one cairo surface and its context.
class CairoPicture {
  public:
    CairoPicture(int width, int height);
    ~CairoPicture();
    CairoPicture(const CairoPicture&) = delete;
    CairoPicture& operator=(const CairoPicture&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The picture as RGBA32 (any other format of `out` is converted through its colours).
    void CopyTo(PixelBuffer& out);

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A channel of 0 to 1 as a byte, rounded; outside the range (and NaN) limited to it.
uint8_t ChannelByte(float v);

// A new surface of the pixels (owned by the caller: cairo_surface_destroy).
cairo_surface_t* SurfaceOf(const PixelBuffer& pixels);
// Of a part of them, `width` x `height` from (x, top), counted from the top-left corner as the
// surface's rows run (kept inside the pixels), each colour passed through `adjust` when given.
cairo_surface_t* SurfaceOf(const PixelBuffer& pixels, int x, int top, int width, int height,
                           const std::function<Color(Color)>& adjust);

}  // namespace tez::platform::render
