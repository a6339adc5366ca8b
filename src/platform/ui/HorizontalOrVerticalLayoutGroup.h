// Layout groups that place their children in one row (horizontal) or one column (vertical),
// `Spacing` pixels apart, inside the padding. With child control on an axis the group sets the
// children's sizes on it from what they offer (LayoutUtility.h): between their minimum and
// preferred sizes as the room allows, and room beyond the preferred sizes shared by their
// flexible sizes; force-expand counts every child as at least flexible 1 there. Without control
// a child keeps its size and the group only places it. Content that does not fill the group is
// placed by the child alignment.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tez::platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool on) { childControlWidth_ = on; }
    bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool on) { childControlHeight_ = on; }
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool on) { childForceExpandWidth_ = on; }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool on) { childForceExpandHeight_ = on; }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalculateAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);

  private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, Axis axis) const;
    bool Controls(Axis axis) const {
        return axis == Axis::Horizontal ? childControlWidth_ : childControlHeight_;
    }
    bool ForcesExpand(Axis axis) const {
        return axis == Axis::Horizontal ? childForceExpandWidth_ : childForceExpandHeight_;
    }
    // The axis runs across the row (column) rather than along it.
    bool Across(Axis axis) const { return vertical_ != (axis == Axis::Vertical); }

    bool vertical_;
    float spacing_ = 0;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        LayoutGroup::BindJsonFields(t);
        t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_);
    }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override { CalculateAlongAxis(Axis::Horizontal); }
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(Axis::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override { CalculateAlongAxis(Axis::Horizontal); }
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(Axis::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical); }
};

}  // namespace tez::platform
