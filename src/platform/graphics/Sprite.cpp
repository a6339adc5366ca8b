/*
 * Builds sprites whose rectangle, pivot, scale and border have been checked against the texture,
 * and reads the alpha under a point of one. Create does all the checks before it makes the object,
 * and Whole goes through it as well. AlphaAt relies on that: a point inside the rectangle then
 * falls on a pixel of the texture.
 */
#include "platform/graphics/Sprite.h"

#include <cmath>
#include <stdexcept>

namespace tez::platform {

namespace {

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, TextureRect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (texture == nullptr) throw std::invalid_argument("Sprite.Create: no texture");
    // The far edges may touch the texture's: on a 256 x 16 texture, x = 240 with width 16 passes
    // and width 17 does not.
    const bool inside = Finite(rect.x) && Finite(rect.y) && Finite(rect.width) && Finite(rect.height) &&
                        rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.x + rect.width <= static_cast<float>(texture->width()) &&
                        rect.y + rect.height <= static_cast<float>(texture->height());
    if (!inside)
        throw std::invalid_argument("Sprite.Create: the rectangle is empty or reaches outside the texture");
    if (!Finite(pivot.x) || !Finite(pivot.y))
        throw std::invalid_argument("Sprite.Create: the pivot is not finite");
    // The negated comparison also refuses NaN; infinity is above 0 and needs the second test.
    if (!(pixelsPerUnit > 0) || !Finite(pixelsPerUnit)) {
        throw std::invalid_argument("Sprite.Create: pixels per unit must be above 0");
    }
    // Opposite sides are added up: on a rectangle 10 wide, left 4 and right 6 fit, while left 4
    // and right 7 do not. NaN fails the comparisons too.
    const bool borderFits = border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 &&
                            border.x + border.z <= rect.width && border.y + border.w <= rect.height;
    if (!borderFits)
        throw std::invalid_argument("Sprite.Create: the border is negative or wider than the rectangle");
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture2D> texture) {
    if (texture == nullptr) throw std::invalid_argument("Sprite.Create: no texture");
    // Both sizes are read before the texture is moved into Create.
    const TextureRect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), rect);
}

float Sprite::AlphaAt(Vector2 point) const {
    // Written as a negation so that a NaN coordinate also gives 0 and never reaches the conversion
    // to int.
    if (!(point.x >= 0 && point.y >= 0 && point.x < rect_.width && point.y < rect_.height)) return 0.0f;
    // In double: a float sum rounds a point just inside the far edge onto the next pixel.
    const int x = static_cast<int>(std::floor(static_cast<double>(rect_.x) + point.x));
    // With the rectangle at 100 and the point at 9.999999, the double sum floors to 109; a float
    // sum would round to 110.
    const int y = static_cast<int>(std::floor(static_cast<double>(rect_.y) + point.y));
    return texture_->GetPixel(x, y).a;
}

}  // namespace tez::platform
