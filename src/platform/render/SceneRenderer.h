// Draws the loaded UI scene into a picture of the screen's size, as the player would see it:
// canvases in draw order (Canvas::InDrawOrder: world and camera canvases, then overlays, by
// layer and order), each in hierarchy order, skipping nested canvases that draw in their own
// order. Images (simple, sliced, tiled, filled), raw images (render targets among their
// textures), plain and rich texts (colours, sizes, gradients, inline sprites as marked cells)
// and mesh graphics (filled) with their colour and canvas-group alpha, clipped by rectangle
// masks and by the rectangles of stencil masks; the gray and colour-adjust materials' saturation and
// brightness are approximated. Drawing reads the scene only, except that rich texts are laid out first and
// mesh graphics build their meshes, as the engine does before it renders. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/render/TextPainter.h"

namespace tez::platform::render {

class SceneRenderer {
  public:
    // Throws as TextPainter does when the glyphs' font is missing.
    explicit SceneRenderer(TextMode mode = TextMode::Cells);
    ~SceneRenderer();
    SceneRenderer(SceneRenderer&&) noexcept;
    SceneRenderer& operator=(SceneRenderer&&) noexcept;

    // Draws over what `screen` holds (the caller clears it), at its size.
    void Draw(PixelBuffer& screen);
    // A new RGBA32 picture filled with `background`, then drawn.
    PixelBuffer Draw(int width, int height, Color background = Color::Black());

    // Graphics drawn by the last Draw.
    int DrawnCount() const;
    // The texts the last Draw showed, in draw order, each as its shown characters (inline
    // sprites left out): what a picture in either text mode reads.
    const std::vector<std::string>& DrawnTexts() const;
    // With true, each Draw paints the 3D scene first, under the canvases (WorldPainter). Off by
    // default: pictures of windows alone keep their own background.
    void SetDrawWorld(bool on);

    // Puts a renderer in the text mode behind ScreenCapture, so the end-of-frame captures show
    // the scene. Throws as the constructor does.
    static void ServeScreenCapture(TextMode mode);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tez::platform::render
