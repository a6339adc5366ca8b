// The game's scroll view: the engine's scroll rect that keeps still while the back gesture drags
// the top window aside, can hand its drag and wheel events on to the next scroll view under the
// pointer (a list inside a list that scrolls the other way), and tells its owner when a drag
// begins and ends (after the scroll view's own handling). Main thread only.
#pragma once

#include <functional>

#include "core/ServiceHook.h"
#include "platform/ui/ScrollRect.h"

namespace tez {

class TezScrollRect : public platform::ScrollRect {
  public:
    // A template sets it as it sets the engine's scroll view (its content above all).
    template <class Table>
    static void BindJsonFields(Table& t) {
        platform::ScrollRect::BindJsonFields(t);
    }
    // The back gesture is dragging the top window (InputManager.disModClick). Default: false.
    static inline ServiceHook<bool()> disModClick{"TezScrollRect.disModClick", [] { return false; }};

    std::function<void()> dragBeginAction;
    std::function<void()> dragEndAction;

    void SetDragThrough(bool value) { dragThrough = value; }

    bool IsActive() const override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnScroll(platform::PointerEventData& eventData) override;

    // The event, as `kind`, to the first scroll view among the hits at its position, nearest
    // first, other than the one under the pointer and this one.
    void PassEvent(platform::PointerEventData& eventData, platform::EventKind kind);

  private:
    bool dragThrough = false;
};

}  // namespace tez
