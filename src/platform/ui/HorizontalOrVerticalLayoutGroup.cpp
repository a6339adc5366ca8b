/*
 * Measures children that stand in a line and then gives them sizes and positions. Along the line
 * their sizes and the spacing add up; across it the largest child decides. SetChildrenAlongAxis
 * reads the totals of its axis, so CalculateAlongAxis must have run for that axis first. Both take
 * child sizes from SizesOf, so that measuring and placing agree.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutUtility.h"

namespace tez::platform {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    // A non-finite value is ignored and the earlier spacing stays.
    if (std::isfinite(spacing)) spacing_ = spacing;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, Axis axis) const {
    ChildSizes s{};
    if (Controls(axis)) {
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child whose size is not controlled counts with its current size as both minimum and
        // preferred, so a lack of room never shrinks it.
        const float size = axis == Axis::Horizontal ? child.SizeDelta().x : child.SizeDelta().y;
        s = {size, size, 0};
    }
    if (ForcesExpand(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(Axis axis) {
    const float padding = axis == Axis::Horizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
    const bool across = Across(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            // Padding is added to each child before comparing: minimums of 30 and 50 with padding
            // 10 give 60.
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a spacing after each child, but there is none after the last. An empty group
    // keeps just its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    const float size = horizontal ? OwnRect().GetRect().width : OwnRect().GetRect().height;
    const float alignment = AlignmentOnAxis(axis);
    const std::vector<RectTransform*> children = RectChildren();
    const auto place = [&](RectTransform& child, float position, float childSize) {
        if (Controls(axis)) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const float own = horizontal ? child.SizeDelta().x : child.SizeDelta().y;
            // A child that keeps its own size is aligned inside its slot: 100 in a slot of 150
            // with alignment 0.5 moves by 25.
            SetChildAlongAxis(child, axis, position + (childSize - own) * alignment);
        }
    };

    if (Across(axis)) {
        const float inner = size - (horizontal ? GetPadding().Horizontal() : GetPadding().Vertical());
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // With an inner size of 180, minimum 50 and preferred 120, a child gets 120, or 180 if
            // it is flexible. In a group that is too small it keeps its minimum and sticks out.
            const float required =
                std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
            place(*child, GetStartOffset(axis, required), required);
        }
        return;
    }

    float position = horizontal ? GetPadding().left : GetPadding().top;
    float flexibleShare = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            // With nobody to take the surplus, the whole block is aligned instead. The padding is
            // taken off because GetStartOffset is given the size of the content alone, as in the
            // branch above.
            position = GetStartOffset(axis, TotalPreferred(axis) - (horizontal ? GetPadding().Horizontal()
                                                                               : GetPadding().Vertical()));
        } else if (TotalFlexible(axis) > 0) {
            // Two children of preferred 100 and flexible 1, spacing 10, in a size of 310: the
            // surplus of 100 gives a share of 50, so each becomes 150.
            flexibleShare = surplus / TotalFlexible(axis);
        }
    }
    // Between the minimum and preferred sizes as the room allows.
    float towardsPreferred = 0;
    // Equal totals would divide by zero. Totals of 110 and 210 in a size of 160 give 0.5, so
    // children between 50 and 100 get 75.
    if (TotalMin(axis) != TotalPreferred(axis))
        towardsPreferred =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * flexibleShare;
        place(*child, position, childSize);
        // Moves on by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        position += childSize + spacing_;
    }
}

}  // namespace tez::platform
