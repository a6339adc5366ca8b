/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * measured against the parent's rectangle. The setters clean their input and store it through
 * Change; PlaceLocally derives the placement from the stored values, and readers go through
 * EnsurePlaced before they use it. Of the position held by Transform only z counts: the setters
 * here store its x and y as 0, because those follow from the anchors.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/scene/SceneObject.h"

namespace tez::platform {

namespace {
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
Vector2 Finite(Vector2 v) {
    return {Finite(v.x), Finite(v.y)};
}

float AxisValue(Vector2 v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}
void SetComponent(Vector2& v, RectTransform::Axis axis, float value) {
    (axis == RectTransform::Axis::Horizontal ? v.x : v.y) = value;
}
}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* present = Find(&object)) return *present;
    // Read before the swap: afterwards LocalPosition gives the place worked out from the anchors,
    // not the plain x and y.
    const Vector3 local = object.GetTransform().LocalPosition();
    RectTransform& made = object.UseTransform<RectTransform>();
    made.SetAnchoredPosition3D(local);
    return made;
}

RectTransform* RectTransform::Find(const SceneObject* object) {
    if (object == nullptr) return nullptr;
    // The transform is the object's own; a const object hands out a const one.
    Transform& transform = const_cast<SceneObject*>(object)->GetTransform();
    // The exact type first: ray casts and layouts ask this of every element they pass.
    if (typeid(transform) == typeid(RectTransform)) return static_cast<RectTransform*>(&transform);
    // Reached by plain transforms, which give null, and by classes derived from RectTransform,
    // which are still found.
    return dynamic_cast<RectTransform*>(&transform);
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object() != nullptr ? Object()->Parent() : nullptr;
    return Find(parent);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Change(anchorMin_, Finite(anchor));
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
    Change(anchorMax_, Finite(anchor));
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 pivot) {
    Change(pivot_, Finite(pivot));
}
void RectTransform::SetSizeDelta(Vector2 size) {
    Change(sizeDelta_, Finite(size));
}
void RectTransform::SetAnchoredPosition(Vector2 position) {
    Change(anchoredPosition_, Finite(position));
}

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
    // The pivot picks a point between the anchors. With anchors 0 and 0.5, pivot 0.5 and a parent
    // from -960 that is 1920 wide, the fraction is 0.25 and the reference is -480.
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {Finite(parent.x + parent.width * fx), Finite(parent.y + parent.height * fy)};
}

Vector3 RectTransform::PlaceLocally() const {
    const Rect parent = ParentRectangle();
    // Finite again: sums of huge finite values may overflow.
    const float w = std::max(0.0f, Finite(parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x));
    const float h = std::max(0.0f, Finite(parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y));
    // The pivot is the origin, so a height of 40 with pivot 1 starts at y = -40.
    placedRect_ = {-pivot_.x * w, -pivot_.y * h, w, h};
    // The kept world corners belong to the old rectangle; GetWorldCorners works them out again
    // when this is false.
    cornersPlaced_ = false;
    const Vector2 reference = AnchorReference(parent);
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y,
            Transform::LocalPosition().z};
}

Rect RectTransform::GetRect() const {
    EnsurePlaced();
    return placedRect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRectangle();
    // The part of the size the anchors already give. For a parent 1920 wide and anchors 0 and 0.5
    // it is 960, so a wanted size of 1000 leaves a delta of 40.
    const float stretched =
        AxisValue(parent.Size(), axis) * (AxisValue(anchorMax_, axis) - AxisValue(anchorMin_, axis));
    Vector2 delta = sizeDelta_;
    SetComponent(delta, axis, Finite(size) - stretched);
    Change(sizeDelta_, Finite(delta));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Whole vectors are copied and one component of each replaced, so the other axis keeps its
    // settings.
    Vector2 anchorMin = anchorMin_, anchorMax = anchorMax_;
    Vector2 sizeDelta = sizeDelta_, anchoredPosition = anchoredPosition_;
    SetComponent(anchorMin, axis, anchor);
    SetComponent(anchorMax, axis, anchor);
    SetComponent(sizeDelta, axis, Finite(size));
    const float pivot = AxisValue(pivot_, axis);
    // The distance from the edge to the pivot, negative from the right or top. Inset 30, size 200
    // and pivot 0 from the right give -30 - 200 = -230.
    const float position =
        fromEnd ? -Finite(inset) - Finite(size) * (1.0f - pivot) : Finite(inset) + Finite(size) * pivot;
    SetComponent(anchoredPosition, axis, Finite(position));
    Change(anchorMin_, anchorMin);
    Change(anchorMax_, anchorMax);
    Change(sizeDelta_, sizeDelta);
    Change(anchoredPosition_, anchoredPosition);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Must come before the flag is tested: placing anew clears cornersPlaced_, and testing first
    // could return outdated corners.
    EnsurePlaced();
    if (!cornersPlaced_) {
        placedCorners_ = GetLocalCorners();
        for (Vector3& c : placedCorners_) c = TransformPoint(c);
        cornersPlaced_ = true;
    }
    return placedCorners_;
}

Vector3 RectTransform::LocalPosition() const {
    return PlacedLocalPosition();
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The reverse of PlaceLocally: with the reference at (-960, 540), a local position of (-460,
    // -40) is stored as (500, -580).
    const Vector2 reference = AnchorReference(ParentRectangle());
    SetAnchoredPosition({position.x - reference.x, position.y - reference.y});
    Transform::SetLocalPosition({0, 0, Finite(position.z)});
}

}  // namespace tez::platform
