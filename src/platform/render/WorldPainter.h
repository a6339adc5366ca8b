// Draws the 3D scene for the pictures, under the canvases: for each camera in depth order (those
// drawing into a texture aside), its clear (a plain sky colour for the sky box, its background
// colour for a solid clear), then every active mesh renderer on a layer the camera draws as the
// rectangle its mesh bounds cover on the screen, filled in its material's main colour ("_Color";
// none or transparent: not drawn), and every active line renderer as its polyline with its widths
// and colours, farther things first. Deterministic: nothing but the scene and the cameras count.
// Main thread only.
#pragma once

#include "platform/graphics/Color.h"

typedef struct _cairo cairo_t;

namespace tez::platform::render {

class WorldPainter {
  public:
    // The colour a sky-box clear paints.
    static constexpr Color kSky{0.55f, 0.72f, 0.86f, 1};

    // Onto a picture `height` pixels high whose user space is the screen's pixels, y down.
    // Returns how many renderers it drew.
    static int Draw(cairo_t* cr, int height);
};

}  // namespace tez::platform::render
