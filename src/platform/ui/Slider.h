// A slider: a value within a range, set by code or by pressing and dragging along its rectangle
// (left to right, or bottom to top). With whole numbers the value is rounded to an integer.
// Value-changed runs when the value really changes, except through SetValueWithoutNotify. A slider
// that is not interactable, or not active and enabled, ignores the pointer. The child named by
// fillRect, when there is one, is stretched from the start to the value along the direction, so
// the bar shows it; the child named by handleRect, when there is one, is anchored at the value.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/EventHandlers.h"

namespace tez::platform {

class Slider : public Component,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Keeps the value within the new range (and says so when that changes it).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    float Value() const { return value_; }
    // Kept within the range (either order of the bounds), rounded with whole numbers; a value
    // that is not a number is ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    std::function<void(float)> onValueChanged;

    // The name of the child that shows the value; empty for none.
    const std::string& FillRect() const { return fillRect_; }
    void SetFillRect(std::string childName);
    // The name (or path) of the child that marks the value; empty for none.
    const std::string& HandleRect() const { return handleRect_; }
    void SetHandleRect(std::string childName);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("minValue", &Slider::minValue_)
            .Field("maxValue", &Slider::maxValue_)
            .Field("wholeNumbers", &Slider::wholeNumbers_)
            .Field("interactable", &Slider::interactable_)
            .Field("value", &Slider::value_)
            .Field("fillRect", &Slider::fillRect_)
            .Field("handleRect", &Slider::handleRect_);
    }

  protected:
    void Awake() override { UpdateFill(); }

  private:
    void Set(float value, bool notify);
    void UpdateFill();
    float Clamp(float value) const;
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    bool interactable_ = true;
    float value_ = 0;
    std::string fillRect_;
    std::string handleRect_;
};

}  // namespace tez::platform
