// Hands the drags it receives on to what lies underneath its object, so that a drag starting on a
// button or an icon still scrolls the list behind it: the first hit below the pointer, other than
// the object the event points at (and this one), that answers that kind of drag. No rate limit,
// and the event goes on unchanged. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/EventHandlers.h"

namespace tez {

class DragPassEvent : public platform::Component,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
  public:
    void OnBeginDrag(platform::PointerEventData& eventData) override {
        Pass(eventData, platform::EventKind::BeginDrag);
    }
    void OnDrag(platform::PointerEventData& eventData) override {
        Pass(eventData, platform::EventKind::Drag);
    }
    void OnEndDrag(platform::PointerEventData& eventData) override {
        Pass(eventData, platform::EventKind::EndDrag);
    }

  private:
    void Pass(platform::PointerEventData& eventData, platform::EventKind kind);
};

}  // namespace tez
