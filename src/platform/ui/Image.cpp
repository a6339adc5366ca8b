/*
 * Maps points of an image's rectangle to sprite pixels, decides which points a partial fill shows,
 * and works out the preferred size. A pointer test goes through SpritePixelAt, which treats each
 * axis separately and hands sliced and tiled axes to MapBordered. IsFilledAt answers straight
 * fills from a distance and radial ones from an angle inside a Sweep. The setters compare first,
 * then mark only what the change makes stale: vertices, layout or material.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/frame/EngineLog.h"

namespace tez::platform {

namespace {

// Preferred and MapBordered divide by the multiplied pixels per unit, so the multiplier must stay
// above zero.
constexpr float kMinMultiplier = 0.01f;

// The sprite's border on an axis: left and right, or bottom and top.
struct AxisBorder {
    float low = 0, high = 0;
};

// The border vector holds left, bottom, right, top in x, y, z, w, so the horizontal axis pairs x
// with z.
AxisBorder BorderOn(const Sprite& sprite, int axis) {
    const Vector4 b = sprite.border();
    return axis == 0 ? AxisBorder{b.x, b.z} : AxisBorder{b.y, b.w};
}

float SpriteSizeOn(const Sprite& sprite, int axis) {
    return axis == 0 ? sprite.rect().width : sprite.rect().height;
}

// One axis of a sliced or tiled image: `at` along a rectangle of `size` to a sprite pixel. The
// borders show at `ppu`, scaled down together when the rectangle is too small for both.
float MapBordered(float at, float size, float spriteSize, AxisBorder border, float ppu, bool tiled) {
    // With a 4 pixel sprite, borders of 1 and size 400 at ppu 1, `at` 300 gives 1 + 299 / 398 * 2,
    // about 2.5, when sliced. Tiled, 300.5 gives 1 + fmod(299.5, 2) = 2.5.
    float low = border.low / ppu, high = border.high / ppu;
    if (low + high > size && low + high > 0) {
        // Borders of 10 and 30 in a size of 10 scale by 0.25 to 2.5 and 7.5, meeting without
        // overlap.
        const float scale = size / (low + high);
        low *= scale;
        high *= scale;
    }
    if (at < low) return at / low * border.low;
    // Measured back from the far edge, so the high border keeps its own scale whatever the middle
    // does.
    if (at > size - high) return spriteSize - (size - at) / high * border.high;
    const float middle = spriteSize - border.low - border.high;
    // Borders that use up the sprite leave no middle to stretch or repeat; leaving here also keeps
    // fmod from a zero divisor.
    if (middle <= 0) return border.low;
    if (tiled) return border.low + std::fmod((at - low) * ppu, middle);
    const float span = size - low - high;
    return span > 0 ? border.low + (at - low) / span * middle : border.low;
}

// The clockwise angle, in degrees [0, 360), that turns direction `from` to direction `to`.
float ClockwiseDegrees(Vector2 from, Vector2 to) {
    // atan2 grows counter-clockwise, so `from` minus `to` is the clockwise turn: up to right is 90
    // - 0 = 90, right to up is -90 and becomes 270.
    const float a = std::atan2(from.y, from.x) - std::atan2(to.y, to.x);
    float degrees = a * 180.0f / std::numbers::pi_v<float>;
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

Vector2 Rotate(Vector2 v, float degreesClockwise) {
    // The matrix below turns counter-clockwise, hence the minus sign: up turned by 90 gives right.
    const float r = -degreesClockwise * std::numbers::pi_v<float> / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// A radial fill's full extent: `span` degrees clockwise from direction `start`, seen from
// `centre`.
struct Sweep {
    Vector2 centre;
    Vector2 start;  // the counter-clockwise end of the span
    float span = 360;
};

Sweep RadialSweep(Image::FillMethod method, int origin, const Rect& r) {
    const Vector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
    if (method == Image::FillMethod::Radial90) {
        // Indexed by Origin90, so the rows must keep its order. Each start runs along an edge and
        // turns clockwise into the rectangle.
        const Sweep corners[] = {{{r.xMin(), r.yMin()}, up, 90},
                                 {{r.xMin(), r.yMax()}, right, 90},
                                 {{r.xMax(), r.yMax()}, down, 90},
                                 {{r.xMax(), r.yMin()}, left, 90}};
        return corners[origin];
    }
    const Vector2 c = r.Center();
    if (method == Image::FillMethod::Radial180) {
        const Sweep edges[] = {{{c.x, r.yMin()}, left, 180},
                               {{r.xMin(), c.y}, up, 180},
                               {{c.x, r.yMax()}, right, 180},
                               {{r.xMax(), c.y}, down, 180}};
        return edges[origin];
    }
    // Origin360 goes bottom, right, top, left, unlike Origin180 above, which has left second.
    const Vector2 towards[] = {down, right, up, left};
    return {c, towards[origin], 360};
}

int OriginCount(Image::FillMethod method) {
    return method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical ? 2 : 4;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    // Compared before the move below empties `sprite`. Two sprites cut from one texture leave the
    // material as it is.
    const bool newTexture =
        (sprite ? sprite->texture() : nullptr) != (sprite_ ? sprite_->texture() : nullptr);
    sprite_ = std::move(sprite);
    SetVerticesDirty();
    SetLayoutDirty();
    if (newTexture) SetMaterialDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
    // The type decides which formula Preferred uses, so the layout is stale as well as the
    // vertices.
    SetLayoutDirty();
}

void Image::SetFillCenter(bool on) {
    if (on == fillCenter_) return;
    fillCenter_ = on;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    // The number carries over, not the side: origin 3 of a radial fill becomes 1 on a horizontal
    // one.
    fillOrigin_ = std::min(fillOrigin_, OriginCount(method) - 1);
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    // The limit comes from the method in force, so set the method before the origin.
    origin = std::clamp(origin, 0, OriginCount(fillMethod_) - 1);
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN would pass through clamp and never equal the stored amount, so it is stopped first.
    if (std::isnan(amount)) return;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    if (on == fillClockwise_) return;
    fillClockwise_ = on;
    SetVerticesDirty();
}

bool Image::IsFilledAt(Vector2 localPoint) const {
    const Rect r = GetRectTransform().GetRect();
    if (!r.Contains(localPoint)) return false;
    if (type_ != Type::Filled) return true;
    // Comes before the centre test below, so an amount of 0 hides the centre too.
    if (fillAmount_ <= 0) return false;
    if (fillAmount_ >= 1) return true;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        const float size = horizontal ? r.width : r.height;
        const float from = horizontal ? localPoint.x - r.xMin() : localPoint.y - r.yMin();
        const float t = size > 0 ? from / size : 0;
        return (fillOrigin_ == 0 ? t : 1 - t) <= fillAmount_;
    }
    const Sweep sweep = RadialSweep(fillMethod_, fillOrigin_, r);
    const Vector2 to{localPoint.x - sweep.centre.x, localPoint.y - sweep.centre.y};
    // The centre has no direction to measure; it belongs to any fill above 0.
    if (to.x == 0 && to.y == 0) return true;
    const float swept = fillAmount_ * sweep.span;
    // From the bottom with amount 0.25, 90 degrees are swept: point (-10, -20) about the centre
    // lies 26.6 degrees clockwise and shows, (10, -20) lies 333.4 and does not.
    if (fillClockwise_) return ClockwiseDegrees(sweep.start, to) <= swept;
    // Counter-clockwise from the span's clockwise end.
    const Vector2 end = Rotate(sweep.start, sweep.span);
    return ClockwiseDegrees(to, end) <= swept;
}

float Image::PixelsPerUnit() const {
    return sprite_ ? sprite_->pixelsPerUnit() / kReferencePixelsPerUnit : 1.0f;
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    if (std::isnan(multiplier)) return;
    // std::max would return a NaN given as its first argument, hence the separate check above.
    multiplier = std::max(multiplier, kMinMultiplier);
    if (multiplier == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = multiplier;
    SetVerticesDirty();
    SetLayoutDirty();
}

Vector2 Image::SpritePixelAt(Vector2 localPoint) const {
    if (!sprite_) return {};
    const Rect r = GetRectTransform().GetRect();
    const Vector2 at{localPoint.x - r.xMin(), localPoint.y - r.yMin()};
    const float size[] = {r.width, r.height};
    float out[2];
    for (int axis = 0; axis < 2; ++axis) {
        const float p = axis == 0 ? at.x : at.y;
        const float spriteSize = SpriteSizeOn(*sprite_, axis);
        if (type_ == Type::Sliced || type_ == Type::Tiled) {
            out[axis] = MapBordered(p, size[axis], spriteSize, BorderOn(*sprite_, axis),
                                    MultipliedPixelsPerUnit(), type_ == Type::Tiled);
        } else {
            // Stretched whole: 150 of 400 over a 4 pixel sprite is pixel 1.5. A rectangle without
            // extent reads pixel 0.
            out[axis] = size[axis] > 0 ? p / size[axis] * spriteSize : 0;
        }
    }
    return {out[0], out[1]};
}

bool Image::IsRaycastLocationValid(Vector2 localPoint) const {
    // Leaves before any pixel is read, so an unreadable texture costs nothing while the threshold
    // is 0.
    if (alphaHitThreshold_ <= 0) return true;
    if (alphaHitThreshold_ > 1) return false;
    if (!sprite_) return true;
    Vector2 pixel = SpritePixelAt(localPoint);
    // The rectangle's far edges belong to it; keep them on the last pixel.
    pixel.x = std::min(pixel.x, std::nextafter(sprite_->rect().width, 0.0f));
    pixel.y = std::min(pixel.y, std::nextafter(sprite_->rect().height, 0.0f));
    try {
        return sprite_->AlphaAt(pixel) >= alphaHitThreshold_;
    } catch (const std::logic_error&) {
        // As the engine does: a hit test that cannot read the pixels lets the pointer through.
        EngineLog::LogError("Image: the alpha hit test needs a readable texture, sprite \"" +
                            sprite_->name() + "\"");
        return true;
    }
}

float Image::Preferred(int axis) const {
    if (!sprite_) return 0;
    const float spriteSize = SpriteSizeOn(*sprite_, axis);
    const AxisBorder border = BorderOn(*sprite_, axis);
    // Judged per axis, so a sliced sprite bordered only left and right keeps its full sprite
    // height.
    const bool hasBorder = border.low + border.high > 0;
    if (type_ == Type::Sliced && hasBorder) return (border.low + border.high) / MultipliedPixelsPerUnit();
    if (type_ == Type::Tiled)
        return (hasBorder ? border.low + border.high : spriteSize) / MultipliedPixelsPerUnit();
    return spriteSize / PixelsPerUnit();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = GetRectTransform();
    // Preferred depends on the sprite and settings, not on the rectangle, so the first resize does
    // not affect the second.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, Preferred(0));
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, Preferred(1));
    SetAllDirty();
}

}  // namespace tez::platform
