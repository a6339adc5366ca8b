/*
 * Drives a real panel through the frame engine and checks what closes it and which handlers remain
 * afterwards. Handlers, notices, input and screen size are static state shared by all cases, so
 * the fixture resets them around each test and the case loop resets them before each new panel.
 */
#include "ui/controls/TezToggleComponent.h"

#include <gtest/gtest.h>

#include "app/ApplicationEvent.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FreshEngine.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::Input;
using platform::SceneObject;

struct TezToggleComponentTest : ::testing::Test {
    FreshEngine engine;
    TezToggleComponentTest() { Reset(); }
    ~TezToggleComponentTest() override { Reset(); }
    static void Reset() {
        ApplicationEvent::ResetForTests();
        Notice::Notices.clear();
        Input::ResetForTests();
        UIClass::ResetForTests();
        TezSceneBase::screenWidth = 1000;
        TezSceneBase::screenHeight = 600;
    }
    // A panel spanning screen x 500..600, y 300..350.
    static TezToggleComponent* Panel() {
        SceneObject* box = SceneObject::Create("panel");
        platform::RectTransform& r = platform::RectTransform::Of(*box);
        // With the pivot at the lower left corner, the panel grows right and up from the centre of
        // the 1000 by 600 screen: x from 500 to 600, y from 300 to 350.
        r.SetSizeDelta({100, 50});
        r.SetPivot({0, 0});
        return box->AddComponent<TezToggleComponent>();
    }
    static void ReleaseAt(platform::Vector2 p) {
        Input::SetMousePosition(p);
        // Press and release each get a frame of their own, because a button-up is a change between
        // two frames.
        Input::SetMouseButton(0, true);
        Engine::Step();
        Input::SetMouseButton(0, false);
        Engine::Step();
    }
};

// The ways a panel closes: a release outside (only with updateAutoHide), the back key, a window
// change; a release inside keeps it.
TEST_F(TezToggleComponentTest, ClosesOnTheRightEvents) {
    struct Case {
        const char* name;
        bool autoHide;
        char event;  // 'i' release inside, 'o' outside, 'b' back key, 'm' "MOD_CHANGE"
        bool closed;
    };
    const Case cases[] = {
        {"release inside", true, 'i', false},         {"release outside", true, 'o', true},
        {"outside, no auto-hide", false, 'o', false}, {"back key", false, 'b', true},
        {"window change", false, 'm', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        TezToggleComponent* panel = Panel();
        panel->updateAutoHide = c.autoHide;
        Engine::Step();
        switch (c.event) {
            case 'i':
                ReleaseAt({550, 320});
                break;
            case 'o':
                // Only x is outside: 450 lies left of 500, while 320 is within the panel's height.
                ReleaseAt({450, 320});
                break;
            case 'b':
                EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
                break;
            case 'm':
                Notice::DispatchEvent("MOD_CHANGE");
                break;
        }
        EXPECT_EQ(!panel->Object()->ActiveSelf(), c.closed);
        // Hidden means both handlers are gone.
        EXPECT_EQ(ApplicationEvent::CaseTipUIExist(), !c.closed);
        // Removes this case's panel so that it cannot answer the next case's event.
        SceneObject::Destroy(panel->Object());
    }
}

TEST_F(TezToggleComponentTest, OpeningTwiceRegistersTheBackKeyOnce) {
    TezToggleComponent* panel = Panel();
    panel->Object()->SetActive(false);
    panel->Object()->SetActive(true);
    // A third attempt on a panel that is already enabled; the evtAdded check makes it return
    // early.
    panel->AddEvt();
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    // The first run used the single hook and hid the panel, so a second run finds nothing to call.
    EXPECT_FALSE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_FALSE(panel->Object()->ActiveSelf());
}

}  // namespace
}  // namespace tez::test
