/*
 * Holds the steps that concrete layout groups share: gathering the children to place, keeping the
 * size totals of each axis, and turning padding and alignment into a start offset. Totals and
 * padding that are not finite are stored as 0. Positions count from the parent's left or top edge,
 * so they grow rightwards and downwards.
 */
#include "platform/ui/LayoutGroup.h"

#include <cmath>

#include "platform/ui/LayoutUtility.h"

namespace tez::platform {

namespace {
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
}  // namespace

void LayoutGroup::Awake() {
    RectTransform::Of(*Object());
}

void LayoutGroup::SetPadding(Padding padding) {
    padding_ = {Finite(padding.left), Finite(padding.right), Finite(padding.top), Finite(padding.bottom)};
}

RectTransform& LayoutGroup::OwnRect() const {
    return RectTransform::Of(*Object());
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    if (Object() == nullptr) return out;
    for (const auto& child : Object()->Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        RectTransform* rect = RectTransform::Find(child.get());
        if (rect != nullptr && !LayoutUtility::IgnoresLayout(*rect)) out.push_back(rect);
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    totals_[Index(axis)] = {Finite(min), Finite(preferred), Finite(flexible)};
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    const int a = static_cast<int>(childAlignment_);
    // Relies on the enum running in rows of three: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across
    // and 7 / 3 = 2 gives 1 down.
    return axis == Axis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    const bool horizontal = axis == Axis::Horizontal;
    const float required =
        requiredSpaceWithoutPadding + (horizontal ? padding_.Horizontal() : padding_.Vertical());
    const float available = horizontal ? OwnRect().GetRect().width : OwnRect().GetRect().height;
    // Negative when the content is too big; centred content then sticks out on both sides. With
    // 1000 wide, 640 needed and no padding, the surplus is 360 and centring starts at 180.
    const float surplus = available - required;
    return (horizontal ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position) {
    const float size = axis == Axis::Horizontal ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxis(child, axis, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(
        axis == Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

}  // namespace tez::platform
