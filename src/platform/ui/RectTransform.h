// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors (two
// fractions of the parent's rectangle, equal for a point anchor, apart to stretch), a pivot
// (the fraction of its own rectangle that sits at the anchored position), a size delta (the size
// beyond what the anchors stretch) and an anchored position (from the anchors' reference point
// to the pivot). The rectangle and the corners are worked out on the first read and kept with the
// world placement (Transform.h), so an element follows every change of its parents' rectangles.
// A parent without a rectangle counts as a rectangle of size 0 at its origin.
//
// Rule: no value that is not a finite number is ever stored (a setter takes such a component as
// 0), and a rectangle's size is never negative (a size that anchors and size delta make negative
// is 0), so no NaN or infinity reaches a rectangle, a corner or a layout. Main thread only.
#pragma once

#include <array>

#include "platform/scene/Rect.h"
#include "platform/scene/Transform.h"

namespace tez::platform {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(SceneObject* object) : Transform(object) {}

    // The object's rect transform, given to it on the first call (SceneObject::UseTransform): the
    // plain transform's local x and y become the anchored position (a new object starts at (0, 0)),
    // its depth, rotation and scale stay.
    static RectTransform& Of(SceneObject& object);
    // Null when the object has a plain transform.
    static RectTransform* Find(const SceneObject* object);
    // The parent's rect transform; null for a root or under a plain transform.
    RectTransform* ParentRect() const;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // Both anchors at one point.
    void SetAnchors(Vector2 anchor) { SetAnchors(anchor, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    // The anchored position with the local depth as z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

    // The rectangle in the element's own space, its pivot at the origin.
    Rect GetRect() const;
    // Sets the size delta so that the rectangle has this size on the axis with the present anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent on that edge's axis, `inset` pixels in from
    // it, with this size (the layout groups place their children this way).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The four corners, bottom-left, top-left, top-right, bottom-right: in the element's own space,
    // and in the world (through every parent's position, rotation and scale).
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

  private:
    Vector3 PlaceLocally() const override;
    // The parent's rectangle, in the parent's space.
    Rect ParentRectangle() const;
    // Where the anchors put the pivot's reference point in the parent's space.
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    // The size a new element gets.
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    // Kept with the placement; the world corners from their first read after it.
    mutable Rect placedRect_;
    mutable bool cornersPlaced_ = false;
    mutable std::array<Vector3, 4> placedCorners_;
};

}  // namespace tez::platform
