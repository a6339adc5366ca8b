#include "ui/controls/TezTipUIControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "core/Notice.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::Input;
using platform::SceneObject;

constexpr const char* kTip = "Prefab/Control/CommonComp/Tip/SampleTip.prefab";

// The tip's element, 300 x 100 px (or as wide as the test sets).
class SampleTipElement : public TezUIBase {
  public:
    static inline float width = 300;
    SampleTipElement() {
        Width = {width, SetType::Pixel};
        Height = {100, SetType::Pixel};
        _widthUnit = _heightUnit = SetType::Pixel;
    }
    template <class Table>
    static void BindJsonFields(Table&) {}
};
class SampleTip : public TezTipUIControl {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};

class TezTipUIControlTest : public ManagerTestFixture {
  protected:
    SceneObject* top = nullptr;
    SceneObject* anchor = nullptr;
    int filled = 0;

    void SetUp() override {
        ManagerTestFixture::SetUp();
        Input::ResetForTests();
        SampleTipElement::width = 300;
        platform::ComponentTypes::Register<SampleTipElement>("SampleTipElement");
        platform::ComponentTypes::Register<SampleTip>("SampleTip");
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        top = Box("TopCanvas", nullptr, 1080, 1920);
        UIClass::SetTopCanvas(top);
        OpenNow("BagMod");
        anchor = Box("Btn_Item", Window("BagMod")->Object(), 100, 100);
    }
    void TearDown() override {
        Input::ResetForTests();
        ManagerTestFixture::TearDown();
    }
    // Shows the tip at the anchor; the fill places it at x (when given) and refreshes it.
    void Show(SceneObject* at, float x = -1) {
        TezTipUIControl::ShowTipUI(kTip, at, 0.5f, 0, 0.5f, 1, [this, x](SceneObject* tip) {
            ++filled;
            if (x >= 0) tip->GetComponent<TezUIBase>()->X.val = x;
            tip->GetComponent<TezTipUIControl>()->RefreshUi();
        });
    }
    void Arrive() {
        bridge->Arrive(kTip, R"({"name": "SampleTip", "rect": {"sizeDelta": [300, 100]},
            "components": [{"type": "SampleTipElement"}, {"type": "SampleTip"}]})");
    }
    // Loaded and shown once, the tip put back: later requests show after two frames.
    void Loaded() {
        Show(anchor);
        if (bridge->waiting.contains(kTip)) Arrive();
        for (int i = 0; i < 30 && TezTipUIControl::ShownTip(kTip) == nullptr; ++i) Engine::StepSeconds(0.02);
        Hide();
        filled = 0;
    }
    static void Hide() {
        if (SceneObject* tip = TezTipUIControl::ShownTip(kTip))
            tip->GetComponent<TezTipUIControl>()->HideUI();
        Engine::Step();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step();
    }
    static float Alpha(SceneObject* tip) { return tip->GetComponent<platform::CanvasGroup>()->Alpha(); }
};

// The first request loads the template and shows the tip about 0.2 s later; one during the load
// is dropped. The tip shows invisible and appears once placed.
TEST_F(TezTipUIControlTest, TheFirstRequestLoadsAndShowsAboutAFifthOfASecondLater) {
    Show(anchor);
    EXPECT_EQ(TezTipUIControl::LoadState(kTip), 1);
    Show(anchor);
    EXPECT_EQ(bridge->asked.back(), kTip);
    Arrive();
    const double start = Engine::Time();
    while (TezTipUIControl::ShownTip(kTip) == nullptr && Engine::Time() - start < 1)
        Engine::StepSeconds(0.02);
    EXPECT_NEAR(Engine::Time() - start, 0.2 + 2 * 0.02, 0.03);
    EXPECT_EQ(TezTipUIControl::LoadState(kTip), 2);
    EXPECT_EQ(filled, 1);
    SceneObject* tip = TezTipUIControl::ShownTip(kTip);
    EXPECT_EQ(tip->Parent(), top);
    EXPECT_EQ(tip->GetComponent<TezTipUIControl>()->Anchor(), anchor);
    EXPECT_EQ(Alpha(tip), 0);
    Frames(3);
    EXPECT_EQ(Alpha(tip), 1);
}

// Placed so that both edges stay on screen; a tip wider than the screen keeps its left edge at 0.
TEST_F(TezTipUIControlTest, TheTipStaysOnScreenAtBothEdges) {
    struct Case {
        const char* name;
        float width, x, placed;
    };
    const Case cases[] = {
        {"near the right edge", 300, 1000, 930},
        {"near the left edge", 300, 20, 150},
        {"inside", 300, 500, 500},
        {"wider than the screen", 1200, 500, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TezTipUIControl::ResetForTests();
        SampleTipElement::width = c.width;
        UIClass::ClearUiComBuffDic();
        Loaded();
        Show(anchor, c.x);
        Frames(3);
        SceneObject* tip = TezTipUIControl::ShownTip(kTip);
        ASSERT_NE(tip, nullptr);
        EXPECT_FLOAT_EQ(tip->GetComponent<TezUIBase>()->X.val, c.placed);
        Hide();
    }
}

// Each way a tip closes returns it to the pool; the back key does nothing else.
TEST_F(TezTipUIControlTest, TheTipHidesOnTheRightEvents) {
    struct Case {
        const char* name;
        char event;  // 'b' back key, 'o' release outside, 'm' "MOD_CHANGE", 'd' anchor destroyed
    };
    const Case cases[] = {
        {"back key", 'b'}, {"release outside", 'o'}, {"window change", 'm'}, {"anchor gone", 'd'}};
    Loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* at = Box("Btn_Other", Window("BagMod")->Object(), 100, 100);
        Show(at);
        Frames(4);
        SceneObject* tip = TezTipUIControl::ShownTip(kTip);
        ASSERT_NE(tip, nullptr);
        switch (c.event) {
            case 'b':
                EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
                break;
            case 'o':
                Input::SetMousePosition({-5000, -5000});
                Input::SetMouseButton(0, true);
                Engine::Step();
                Input::SetMouseButton(0, false);
                break;
            case 'm':
                Notice::DispatchEvent("MOD_CHANGE");
                break;
            case 'd':
                SceneObject::Destroy(at);
                break;
        }
        Frames(2);
        EXPECT_EQ(TezTipUIControl::ShownTip(kTip), nullptr);
        EXPECT_EQ(tip->Parent(), cacheRoot);
        EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
        EXPECT_EQ(Stack(), (std::vector<std::string>{"BagMod"}));
    }
}

// A second request while the tip shows refills it where it stands with the new anchor, its back
// key registered once; an anchor gone during the two-frame wait shows nothing.
TEST_F(TezTipUIControlTest, RequestsWhileShownAndAnchorsGoneBeforeShowing) {
    Loaded();
    Show(anchor);
    Frames(3);
    SceneObject* tip = TezTipUIControl::ShownTip(kTip);
    SceneObject* other = Box("Btn_Second", Window("BagMod")->Object(), 100, 100);
    Show(other);
    Frames(3);
    EXPECT_EQ(TezTipUIControl::ShownTip(kTip), tip);
    EXPECT_EQ(tip->GetComponent<TezTipUIControl>()->Anchor(), other);
    EXPECT_EQ(filled, 2);
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_FALSE(ApplicationEvent::RunOldestEscFunc());
    Frames(2);

    filled = 0;
    SceneObject* doomed = Box("Btn_Doomed", Window("BagMod")->Object(), 100, 100);
    Show(doomed);
    Engine::Step();
    SceneObject::Destroy(doomed);
    Frames(3);
    EXPECT_EQ(TezTipUIControl::ShownTip(kTip), nullptr);
    EXPECT_EQ(filled, 0);
}

}  // namespace
}  // namespace tez::test
