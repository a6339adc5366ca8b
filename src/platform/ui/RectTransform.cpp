#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace tez::platform {

namespace {
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
Vector2 Finite(Vector2 v) { return {Finite(v.x), Finite(v.y)}; }

float AxisValue(Vector2 v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
void SetComponent(Vector2& v, RectTransform::Axis axis, float value) {
    (axis == RectTransform::Axis::Horizontal ? v.x : v.y) = value;
}
}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* present = Find(&object)) return *present;
    const Vector3 local = object.GetTransform().LocalPosition();
    RectTransform& made = object.UseTransform<RectTransform>();
    made.SetAnchoredPosition3D(local);
    return made;
}

RectTransform* RectTransform::Find(const SceneObject* object) {
    // The transform is the object's own; a const object hands out a const one.
    return object != nullptr ? dynamic_cast<RectTransform*>(&const_cast<SceneObject*>(object)->GetTransform())
                             : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object() != nullptr ? Object()->Parent() : nullptr;
    return Find(parent);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { anchorMin_ = Finite(anchor); }
void RectTransform::SetAnchorMax(Vector2 anchor) { anchorMax_ = Finite(anchor); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 pivot) { pivot_ = Finite(pivot); }
void RectTransform::SetSizeDelta(Vector2 size) { sizeDelta_ = Finite(size); }
void RectTransform::SetAnchoredPosition(Vector2 position) { anchoredPosition_ = Finite(position); }

Vector3 RectTransform::AnchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, Transform::LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    SetAnchoredPosition({position.x, position.y});
    Transform::SetLocalPosition({0, 0, Finite(position.z)});
}

Rect RectTransform::ParentRectangle() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {Finite(parent.x + parent.width * fx), Finite(parent.y + parent.height * fy)};
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRectangle();
    // Finite again: sums of huge finite values may overflow.
    const float w = std::max(0.0f, Finite(parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x));
    const float h = std::max(0.0f, Finite(parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y));
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRectangle();
    const float stretched = AxisValue(parent.Size(), axis) * (AxisValue(anchorMax_, axis) - AxisValue(anchorMin_, axis));
    Vector2 delta = sizeDelta_;
    SetComponent(delta, axis, Finite(size) - stretched);
    sizeDelta_ = Finite(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    SetComponent(anchorMin_, axis, anchor);
    SetComponent(anchorMax_, axis, anchor);
    SetComponent(sizeDelta_, axis, Finite(size));
    const float pivot = AxisValue(pivot_, axis);
    const float position = fromEnd ? -Finite(inset) - Finite(size) * (1.0f - pivot) : Finite(inset) + Finite(size) * pivot;
    SetComponent(anchoredPosition_, axis, Finite(position));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 reference = AnchorReference(ParentRectangle());
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector2 reference = AnchorReference(ParentRectangle());
    SetAnchoredPosition({position.x - reference.x, position.y - reference.y});
    Transform::SetLocalPosition({0, 0, Finite(position.z)});
}

}  // namespace tez::platform
