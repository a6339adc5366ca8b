// A sprite: a rectangle of a texture shown as one picture, with its pivot, its pixels per world
// unit, the border that a sliced image keeps unstretched, and a name. Rectangles are in the
// texture's pixels from its bottom-left corner. A sprite shares its texture; several sprites of
// an atlas share one. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

// A rectangle in pixels, from its bottom-left corner.
struct TextureRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(TextureRect a, TextureRect b) = default;
};

class Sprite {
  public:
    // Throws std::invalid_argument for a null texture, a rectangle that is empty or reaches
    // outside the texture, a pivot that is not finite, pixels per unit at or below 0, or a
    // border that is negative or wider than the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, TextureRect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    TextureRect rect() const { return rect_; }
    // Normalised within the rectangle: (0, 0) its bottom-left corner, (1, 1) its top-right.
    Vector2 pivot() const { return pivot_; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top, in pixels.
    Vector4 border() const { return border_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The alpha of the texture's pixel under `point`, given in pixels from the rectangle's
    // bottom-left corner; 0 outside the rectangle. Reads the pixels, so the texture must be
    // readable (std::logic_error otherwise), as the alpha hit test of an image needs.
    float AlphaAt(Vector2 point) const;

  private:
    Sprite() = default;

    std::shared_ptr<Texture2D> texture_;
    TextureRect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    std::string name_;
};

}  // namespace tez::platform
