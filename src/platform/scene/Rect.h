// An axis-aligned rectangle in a 2D space with y up: its minimum corner (x, y), width and height.
// On the screen the origin is the bottom-left corner, in pixels.
#pragma once

#include <algorithm>

#include "platform/scene/Vector.h"

namespace tez::platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    friend bool operator==(const Rect& a, const Rect& b) = default;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Borders count as inside; a rectangle of negative size is measured between its two edges.
    bool Contains(Vector2 p) const {
        const float left = std::min(x, x + width), right = std::max(x, x + width);
        const float bottom = std::min(y, y + height), top = std::max(y, y + height);
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    // The part of this rectangle inside `other`; of size 0 where they do not overlap.
    Rect ClippedTo(const Rect& other) const {
        const float left = std::clamp(x, other.xMin(), other.xMax());
        const float right = std::clamp(xMax(), left, other.xMax());
        const float bottom = std::clamp(y, other.yMin(), other.yMax());
        const float top = std::clamp(yMax(), bottom, other.yMax());
        return {left, bottom, right - left, top - bottom};
    }
};

}  // namespace tez::platform
