/*
 * Fits a polygon to the shorter side of its rectangle and builds one quad per side. PopulateMesh
 * scales by the size that Update stores, so after a resize the mesh is right only once Update has
 * run.
 */
#include "ui/controls/MyUIPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.h"

namespace tez {

void MyUIPolygon::Update() {
    const platform::Rect rect = GetRectTransform().GetRect();
    size = std::min(rect.width, rect.height);
    thickness = std::clamp(thickness, 0.0f, size / 2);
}

std::vector<MyUIPolygon::Quad> MyUIPolygon::PopulateMesh() {
    std::vector<Quad> quads;
    if (sides <= 0) return quads;
    const size_t count = static_cast<size_t>(sides) + 1;
    if (VerticesDistances.size() != count) VerticesDistances.assign(count, 1.0f);
    // The last point repeats the first one 360 degrees on, so unequal distances would leave the
    // outline open.
    VerticesDistances.back() = VerticesDistances.front();
    const float pivotX = GetRectTransform().Pivot().x;
    platform::Vector2 prevOuter, prevInner;
    for (size_t i = 0; i < count; ++i) {
        const float degrees = static_cast<float>(i) * 360.0f / static_cast<float>(sides) + rotation;
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const platform::Vector2 dir{std::cos(a), std::sin(a)};
        // Pivot x 0.5, size 100 and distance 1 give -50: angle 0 lands at (-50, 0).
        const float outerR = -(pivotX * size * VerticesDistances[i]);
        // The inner point lies thickness nearer the centre; outerR is negative.
        const platform::Vector2 outer = dir * outerR;
        const platform::Vector2 inner = fill ? platform::Vector2{} : dir * (outerR + thickness);
        // Point 0 only seeds the previous pair.
        if (i > 0) quads.push_back({prevOuter, outer, inner, prevInner});
        prevOuter = outer;
        prevInner = inner;
    }
    return quads;
}

}  // namespace tez
