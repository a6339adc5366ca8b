#include "ui/framework/InputManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::Input;
using platform::RectTransform;
using platform::Vector2;

// A 1080 x 1920 portrait screen at 120 px/cm: start zone 60 px, bottom margin 120 px, slide step
// 36 px, back at rest under 24 px.
class InputManagerTest : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        InputManager::ResetForTests();
        Input::ResetForTests();
    }
    void TearDown() override {
        Input::ResetForTests();
        ManagerTestFixture::TearDown();
    }
    InputManager* Manager(int w = 1080, int h = 1920) {
        platform::Screen::SetSize(w, h);
        TezSceneBase::screenWidth = w;
        TezSceneBase::screenHeight = h;
        return InputManager::instance();
    }
    // The top window, closable by the gesture, its canvas group at `alpha`.
    ScriptedMod* Closable(float alpha = 1) {
        OpenNow("BagMod");
        ScriptedMod* mod = Window("BagMod");
        mod->SetIsCanMoveClose(true);
        auto* group = mod->Object()->GetComponent<platform::CanvasGroup>();
        if (group == nullptr) group = mod->Object()->AddComponent<platform::CanvasGroup>();
        group->SetAlpha(alpha);
        return mod;
    }
    static float X(const TezModBase* mod) { return RectTransform::Of(*mod->Object()).AnchoredPosition().x; }
    static float Alpha(const TezModBase* mod) {
        return mod->Object()->GetComponent<platform::CanvasGroup>()->Alpha();
    }
    static void Touch(Vector2 p) {
        Input::TouchDown(0, p);
        Engine::Step();
    }
    static void Move(float x) {
        Input::TouchMove(0, {x, 300});
        Engine::Step();
    }
    static void Release() {
        Input::TouchUp(0);
        Engine::Step();
    }
};

TEST_F(InputManagerTest, TheGestureStartsOnlyInTheZoneOverAClosableWindowOnPortrait) {
    struct Case {
        const char* name;
        int width, height;
        Vector2 down;
        bool closable;
        bool starts;
    };
    const Case cases[] = {
        {"in the zone", 1080, 1920, {50, 300}, true, true},
        {"right of the zone", 1080, 1920, {70, 300}, true, false},
        {"below the margin", 1080, 1920, {50, 100}, true, false},
        {"window not closable by the gesture", 1080, 1920, {50, 300}, false, false},
        {"landscape", 1920, 1080, {50, 300}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Every state as the next test finds it.
        ProgramStateBase::ResetAllForTests();
        IsolatedFolders::Apply();
        SetUp();
        InputManager* manager = Manager(c.width, c.height);
        ScriptedMod* mod = Closable();
        mod->SetIsCanMoveClose(c.closable);
        Touch(c.down);
        EXPECT_EQ(manager->leftBorderBackStart(), c.starts ? 0 : -1);
        Move(400);
        EXPECT_EQ(X(mod) != 0, c.starts);
        EXPECT_EQ(InputManager::disModClick, c.starts);
        Release();
    }
}

// Dragged to 850 the window moves 800 with alpha 0.15 of its rest, its clicks blocked; released
// there it closes and clicks are free again.
TEST_F(InputManagerTest, ReleasePastHalfTheScreenClosesTheWindow) {
    InputManager* manager = Manager();
    ScriptedMod* mod = Closable(0.8f);
    Touch({50, 300});
    Move(850);
    EXPECT_FLOAT_EQ(X(mod), 800);
    EXPECT_FLOAT_EQ(Alpha(mod), 0.15f * 0.8f);
    EXPECT_TRUE(InputManager::disModClick);
    EXPECT_FALSE(mod->CanCLICK());
    EXPECT_EQ(mod->GetDisableMouseEventVal(), 1);
    Move(300);  // back under half the screen: alpha (540 - 250) / 540 of the way
    EXPECT_FLOAT_EQ(Alpha(mod), ((540.0f - 250) / 540 * 0.85f + 0.15f) * 0.8f);
    Move(850);
    Release();
    EXPECT_FALSE(InputManager::disModClick);
    EXPECT_EQ(mod->specialCloseType, 0);
    EXPECT_EQ(manager->leftBorderBackStart(), -1);
    Engine::Step();
    EXPECT_TRUE(Stack().empty());
}

// Released at 400 the window slides back 36 px per fixed step and rests at full alpha once less
// than 24 px right of the down X.
TEST_F(InputManagerTest, ReleaseBeforeHalfTheScreenSlidesBack) {
    InputManager* manager = Manager();
    ScriptedMod* mod = Closable();
    Touch({50, 300});
    Move(400);
    EXPECT_FLOAT_EQ(X(mod), 350);
    Input::TouchUp(0);
    std::vector<float> xs;
    platform::Hook watch = Engine::AddFixedStepHook([&] { xs.push_back(X(mod)); });
    Engine::Step();
    EXPECT_EQ(manager->leftBorderBackStart(), 1);
    EXPECT_TRUE(InputManager::disModClick);
    for (int i = 0; i < 40 && manager->leftBorderBackStart() != -1; ++i) Engine::Step();
    // One value per fixed step; several steps run in one frame, so repeats are dropped. The last
    // step is the snap to rest (62 - 50 < 24).
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{350, 314, 278, 242, 206, 170, 134, 98, 62, 0}));
    EXPECT_EQ(manager->leftBorderBackStart(), -1);
    EXPECT_FLOAT_EQ(X(mod), 0);
    EXPECT_FLOAT_EQ(Alpha(mod), 1);
    EXPECT_FALSE(InputManager::disModClick);
    EXPECT_TRUE(mod->CanCLICK());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"BagMod"}));
}

// Another window over the dragged one ends the gesture; the dragged window rests and clicks again.
TEST_F(InputManagerTest, ATopWindowChangeDropsTheGesture) {
    InputManager* manager = Manager();
    ScriptedMod* mod = Closable();
    Touch({50, 300});
    Move(400);
    OpenNow("ShopMod");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"BagMod", "ShopMod"}));
    Engine::Step();
    EXPECT_EQ(manager->leftBorderBackStart(), -1);
    EXPECT_FALSE(InputManager::disModClick);
    EXPECT_EQ(mod->GetDisableMouseEventVal(), 0);
    EXPECT_FLOAT_EQ(X(mod), 0);
    Release();
}

// The long-press effect plays at 0.9 / duration, under the top canvas, at the touch; without a top
// canvas nothing shows and the error says so at each attempt.
TEST_F(InputManagerTest, LongPressEffect) {
    InputManager* manager = Manager();
    std::vector<float> played;
    int stopped = 0;
    InputManager::playParticles.Install([&](platform::SceneObject&, float s) { played.push_back(s); });
    InputManager::stopParticles.Install([&](platform::SceneObject&) { ++stopped; });
    {
        LogCapture log;
        manager->ShowLongPressEffect(0.5f);
        manager->ShowLongPressEffect(0.5f);
        EXPECT_EQ(log.Count(platform::LogType::Error, "InitLongPressEffect: Cant' found topCanvas"), 2);
        EXPECT_TRUE(played.empty());
    }
    platform::SceneObject* top = Box("TopCanvas", nullptr, 1080, 1920);
    UIClass::SetTopCanvas(top);
    UIClass::LoadPrefabAsync(InputManager::kLongPressEffect, std::nullopt);
    bridge->Arrive(InputManager::kLongPressEffect, R"({"name": "eff", "rect": {}})");
    Box("Other", top, 10, 10);
    Input::TouchDown(0, {200, 700});
    Engine::Step();
    TezUIBase::showLongPressEffect(0.5f);
    platform::SceneObject* effect = manager->LongPressEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), top);
    EXPECT_EQ(top->Children().back().get(), effect);
    EXPECT_EQ(RectTransform::Of(*effect).AnchoredPosition(), (Vector2{200, 700}));
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(played, std::vector<float>{0.9f / 0.5f});
    TezUIBase::hideLongPressEffect();
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(stopped, 2);
    InputManager::playParticles.ResetForTests();
    InputManager::stopParticles.ResetForTests();
}

// Receives the swipes while it is subscribed.
class SwipeMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    std::vector<std::pair<Vector2, Vector2>> swipes;
    void OnMouseMoveEvent(platform::Vector3 start, platform::Vector3 end) override {
        swipes.push_back({{start.x, start.y}, {end.x, end.y}});
    }
};

// One swipe per single-finger touch longer than 0.5 cm (60 px) over its last 0.2 s, from the
// oldest sample of that time to the end.
TEST_F(InputManagerTest, SwipesAreRaisedOncePerTouch) {
    struct Case {
        const char* name;
        Vector2 move;  // from (500, 1000), over two frames
        bool second;   // a second finger joins
        bool raised;
    };
    const Case cases[] = {
        {"right", {200, 0}, false, true},     {"left", {-200, 20}, false, true},
        {"up", {10, 200}, false, true},       {"down", {0, -200}, false, true},
        {"too short", {50, 0}, false, false}, {"two fingers", {200, 0}, true, false},
    };
    Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* mod = NewMod<SwipeMod>(c.name);
        platform::Hook relay = UIClass::AddMouseMoveEvent(mod);
        const Vector2 start{500, 1000};
        Input::TouchDown(0, start);
        Engine::Step();
        if (c.second) Input::TouchDown(1, {100, 100});
        Input::TouchMove(0, start + c.move * 0.5f);
        Engine::Step();
        Input::TouchMove(0, start + c.move);
        Engine::Step();
        Input::TouchUp(0);
        Input::TouchUp(1);
        Engine::Step();
        Engine::Step();
        ASSERT_EQ(mod->swipes.size(), c.raised ? 1u : 0u);
        if (c.raised) EXPECT_EQ(mod->swipes[0].second, start + c.move);
    }
}

}  // namespace
}  // namespace tez::test
