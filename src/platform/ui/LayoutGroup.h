// The base of the layout groups: the padding and the alignment of the children inside it, the
// children it lays out (active, not ignoring layout, in child order), and the sizes it offers its
// own parent's layout (worked out from its children). Children are placed from the group's
// top-left corner: their anchors go to the parent's left and top edges. Adding a group gives its
// object a rect transform. Main thread only; the layout pass calls it (LayoutRebuilder.h).
#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

// Pixels kept free inside the group's edges.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
  public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    ChildAlignment GetChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(ChildAlignment alignment) { childAlignment_ = alignment; }

    float MinWidth() const override { return totals_[0].min; }
    float PreferredWidth() const override { return totals_[0].preferred; }
    float FlexibleWidth() const override { return totals_[0].flexible; }
    float MinHeight() const override { return totals_[1].min; }
    float PreferredHeight() const override { return totals_[1].preferred; }
    float FlexibleHeight() const override { return totals_[1].flexible; }
    int LayoutPriority() const override { return 0; }

  protected:
    using Axis = RectTransform::Axis;

    void Awake() override;
    RectTransform& OwnRect() const;
    // Gathered afresh on each call: what the group lays out now.
    std::vector<RectTransform*> RectChildren() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
    float TotalMin(Axis axis) const { return totals_[Index(axis)].min; }
    float TotalPreferred(Axis axis) const { return totals_[Index(axis)].preferred; }
    float TotalFlexible(Axis axis) const { return totals_[Index(axis)].flexible; }
    // 0, 0.5 or 1: where the alignment puts the children on the axis (top is 0 vertically).
    float AlignmentOnAxis(Axis axis) const;
    // The inset from the left (top) edge that aligns content needing that much room on the axis.
    float GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    // Places the child `position` in from the left (top) edge, keeping its size, or with `size`.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size);
    static int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

  private:
    struct Totals {
        float min = 0, preferred = 0, flexible = -1;
    };
    Padding padding_;
    ChildAlignment childAlignment_ = ChildAlignment::UpperLeft;
    Totals totals_[2];

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("childAlignment", &LayoutGroup::childAlignment_);
    }
};

}  // namespace tez::platform
