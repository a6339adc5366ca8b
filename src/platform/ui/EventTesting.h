// For the event and control tests only: overlay canvases on an 800 x 600 screen, elements
// placed in screen pixels, and a component that records every event it receives.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTesting.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform::testing {

class UiEventTest : public UiGraphicsTest {
  protected:
    UiEventTest() { Screen::SetSize(800, 600); }

    static Canvas& OverlayCanvas(const char* name, int order = 0) {
        auto* canvas = SceneObject::Create(name)->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        Canvas::ForceUpdateCanvases();
        return *canvas;
    }
    // An element at (x, y) from the parent's bottom-left corner, of that size.
    static SceneObject& AddBox(SceneObject& parent, const char* name, Rect at) {
        SceneObject* object = SceneObject::Create(name, &parent);
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetAnchors({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(at.Size());
        rect.SetAnchoredPosition(at.Min());
        return *object;
    }
    static Image& AddImage(SceneObject& parent, const char* name, Rect at) {
        return *AddBox(parent, name, at).AddComponent<Image>();
    }

    test::FreshEngine engine_;
};

// Appends "<object>.<handler>" to the shared log for each event; throws from the kinds named.
class RecorderBase : public Component {
  public:
    static inline ProgramState<std::vector<std::string>> log{"RecorderBase.log"};
    std::vector<EventKind> throwOn;
    PointerEventData last;

  protected:
    void Record(EventKind kind, PointerEventData* e) {
        if (e != nullptr) last = *e;
        for (EventKind k : throwOn) {
            if (k == kind) throw std::runtime_error("handler failed");
        }
        log.push_back(Object()->Name() + "." + std::string(EventKindName(kind)).substr(2));
    }
};

// Presses, clicks and selection.
class PointerRecorder : public RecorderBase,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public ISelectHandler,
                        public IDeselectHandler {
  public:
    void OnPointerDown(PointerEventData& e) override { Record(EventKind::PointerDown, &e); }
    void OnPointerUp(PointerEventData& e) override { Record(EventKind::PointerUp, &e); }
    void OnPointerClick(PointerEventData& e) override { Record(EventKind::PointerClick, &e); }
    void OnSelect(BaseEventData&) override { Record(EventKind::Select, nullptr); }
    void OnDeselect(BaseEventData&) override { Record(EventKind::Deselect, nullptr); }
};

// Drags and the wheel.
class DragRecorder : public RecorderBase,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
  public:
    void OnBeginDrag(PointerEventData& e) override { Record(EventKind::BeginDrag, &e); }
    void OnDrag(PointerEventData& e) override { Record(EventKind::Drag, &e); }
    void OnEndDrag(PointerEventData& e) override { Record(EventKind::EndDrag, &e); }
    void OnScroll(PointerEventData& e) override { Record(EventKind::Scroll, &e); }
};

}  // namespace tez::platform::testing
