/*
 * Works out a mask's clip rectangle in world space and tests pointer hits in the rectangle's own
 * space. Both take off the same padding, so clipping and hits agree only while the two
 * calculations change together. New padding marks the graphics below as dirty.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ScreenPoints.h"

namespace tez::platform {

namespace {

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void RectMask2D::Awake() {
    // Called for its effect: an object with a plain transform gets a rect transform here.
    RectTransform::Of(*Object());
}

void RectMask2D::SetPadding(Vector4 padding) {
    padding_ = {Finite(padding.x), Finite(padding.y), Finite(padding.z), Finite(padding.w)};
    MarkGraphicsBelow();
}

Rect RectMask2D::ClipRect() const {
    const RectTransform& rect = RectTransform::Of(*Object());
    const Rect world = WorldBounds(rect);
    const Rect local = rect.GetRect();
    // Padding is in the rectangle's own units; the world bounds may be scaled.
    const float sx = local.width > 0 ? world.width / local.width : 1.0f;
    const float sy = local.height > 0 ? world.height / local.height : 1.0f;
    // A local width of 100 that is 200 wide in the world gives a scale of 2, so a padding of 10
    // takes off 20.
    const float xMin = world.xMin() + padding_.x * sx, xMax = world.xMax() - padding_.z * sx;
    const float yMin = world.yMin() + padding_.y * sy, yMax = world.yMax() - padding_.w * sy;
    // Padding wider than the rectangle gives size 0, never a negative one.
    return {xMin, yMin, std::max(0.0f, xMax - xMin), std::max(0.0f, yMax - yMin)};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActiveAndEnabled()) return true;
    const RectTransform& rect = RectTransform::Of(*Object());
    Vector2 local;
    if (!ScreenPoints::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local))
        return false;
    const Rect r = rect.GetRect();
    const Rect inner{r.x + padding_.x, r.y + padding_.y, r.width - padding_.x - padding_.z,
                     r.height - padding_.y - padding_.w};
    // Padding that uses up the whole rectangle leaves nothing to hit.
    return inner.width > 0 && inner.height > 0 && inner.Contains(local);
}

void RectMask2D::MarkGraphicsBelow() {
    if (Object() != nullptr) Graphic::SetAllDirtyBelow(*Object());
}

}  // namespace tez::platform
