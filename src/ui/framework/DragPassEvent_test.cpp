#include "ui/framework/DragPassEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "tests/support/UiInput.h"
#include "ui/framework/ModTestFixture.h"

namespace tez::test {
namespace {

using platform::PointerEventData;
using platform::SceneObject;

// Stands for the list behind: writes the drags it receives.
class DragRecorder : public platform::Component,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
  public:
    std::string log;
    void OnBeginDrag(PointerEventData&) override { log += "begin "; }
    void OnDrag(PointerEventData&) override { log += "drag "; }
    void OnEndDrag(PointerEventData&) override { log += "end "; }
};

struct DragPassEventTest : ModTestFixture {
    // A 400 x 400 element with an image at the canvas's top-left corner.
    SceneObject* Layer(const char* name, SceneObject* parent) {
        SceneObject* o = Box(name, parent, 400, 400);
        o->AddComponent<platform::Image>();
        return o;
    }
};

// A drag that starts on the button reaches the list behind it, past an image that does not take
// drags; with nothing behind that takes them, nothing happens.
TEST_F(DragPassEventTest, DragsGoOnToTheFirstHandlerBehind) {
    SceneObject* list = Layer("List", gameCanvas);
    auto* recorder = list->AddComponent<DragRecorder>();
    SceneObject* frame = Layer("Frame", gameCanvas);
    SceneObject* button = Layer("Btn", frame);
    button->AddComponent<DragPassEvent>();
    platform::Engine::Step();
    Drag("GameCanvas/Frame/Btn", {0, -100}, 3);
    EXPECT_EQ(recorder->log, "begin drag drag drag end ");

    recorder->log.clear();
    list->SetActive(false);
    Drag("GameCanvas/Frame/Btn", {0, -100}, 3);
    EXPECT_EQ(recorder->log, "");
}

}  // namespace
}  // namespace tez::test
