/*
 * Turns a value, whether set by code or read from the pointer, into a slider state. The value and
 * range setters all end in Set, which clamps, rounds, stores, moves the child anchors and then
 * notifies, in that order. A press or drag first becomes a point in the slider's rectangle, then a
 * fraction of its length, and then joins the same path through SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"

namespace tez::platform {

float Slider::Clamp(float value) const {
    // std::clamp needs the lower bound first, so the bounds are sorted here and a range of 10 to 0
    // works too: 12 becomes 10.
    value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) return;
    value = Clamp(value);
    // Compared after clamping and rounding, so a drag from 2.6 to 2.8 with whole numbers stays at
    // 3 and stops here.
    if (value == value_) return;
    value_ = value;
    UpdateFill();
    // Runs last, so a callback that reads the slider finds the new value and anchors.
    if (notify && onValueChanged) onValueChanged(value_);
}

void Slider::SetFillRect(std::string childName) {
    fillRect_ = std::move(childName);
    UpdateFill();
}

void Slider::SetHandleRect(std::string childName) {
    handleRect_ = std::move(childName);
    UpdateFill();
}

void Slider::UpdateFill() {
    if (Object() == nullptr) return;
    const float at = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    if (SceneObject* fill = fillRect_.empty() ? nullptr : Object()->FindChild(fillRect_)) {
        RectTransform& rect = RectTransform::Of(*fill);
        // Both anchors are read first, so the axis across the direction keeps what it had.
        Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
        if (direction_ == Direction::LeftToRight)
            min.x = 0, max.x = at;
        else
            min.y = 0, max.y = at;
        rect.SetAnchors(min, max);
    }
    if (SceneObject* handle = handleRect_.empty() ? nullptr : Object()->FindChild(handleRect_)) {
        RectTransform& rect = RectTransform::Of(*handle);
        Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
        if (direction_ == Direction::LeftToRight)
            min.x = max.x = at;
        else
            min.y = max.y = at;
        rect.SetAnchors(min, max);
    }
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) return;
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) return;
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (minValue_ == maxValue_) return 0;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float value) {
    if (!std::isfinite(value)) return;
    // Also holds for reversed bounds: 0.25 from 10 to 0 gives 7.5.
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && interactable_ && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform& rect = RectTransform::Of(*Object());
    const Camera* camera = EventSystem::EventCamera(*Object());
    Vector2 local;
    if (!ScreenPoints::ScreenPointToLocalPointInRectangle(rect, eventData.position, camera, local)) return;
    const Rect own = rect.GetRect();
    const bool across = direction_ == Direction::LeftToRight;
    const float size = across ? own.width : own.height;
    if (size <= 0) return;
    // Subtracting the rectangle's start gives the distance from the starting edge: 52 of 200 is
    // 0.26, or 2.6 in a range of 0 to 10.
    SetNormalizedValue(((across ? local.x - own.x : local.y - own.y)) / size);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

}  // namespace tez::platform
