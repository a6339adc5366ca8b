/*
 * Drives flights on a stepped clock: each test starts one through CreatFlyUp, advances real time
 * and then reads the icon's position, opacity and scale, or the shared flyUpList. A flight that
 * neither a delay nor its group's pacing holds back joins that list within the call, so the size
 * of the list right afterwards tells whether it started. The path maths is checked on its own,
 * without a scene; the other tests share a fixture that supplies the top canvas.
 */
#include "ui/controls/FlyUpGameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FlyUpGameObjectTest : UiTestFixture {
    SceneObject* canvas = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        canvas = Box("canvas", nullptr, 800, 600);
        UIClass::SetTopCanvas(canvas);
        // The default destination lies a tenth of this height below the start, so 600 makes the
        // drop 60.
        TezSceneBase::screenHeight = 600;
        // Real time well past the start, as in a running game.
        Engine::StepSeconds(10);
    }
    void TearDown() override {
        // ShrinksAndGoesBackToThePool installs a hook that captures one of its locals by
        // reference, so the hook must not outlive that test.
        TezModBase::disUIComp_Buff.ResetForTests();
        UiTestFixture::TearDown();
    }
    SceneObject* Icon(const char* name = "icon") { return Box(name, canvas, 20, 20); }
    static Vector2 At(SceneObject* o) {
        const auto p = o->GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    // A point flight with the defaults a caller passes.
    static void Fly(SceneObject* o, const std::string& group, float destY, float time, float interval = 0,
                    bool delayShow = false) {
        FlyUpGameObject::CreatFlyUp(o, 0, 0, false, group, 100, destY, time, nullptr, 0.5f, 0, false,
                                    interval, delayShow);
    }
};

TEST(FlyUpGameObjectPath, EaseAndCurve) {
    // The two halves mirror each other: a quarter of the way gives 4 x 0.25^3 = 0.0625, three
    // quarters gives 1 - 0.0625 = 0.9375.
    struct Case {
        float t, eased;
    } eases[] = {{0, 0}, {0.25f, 0.0625f}, {0.5f, 0.5f}, {0.75f, 0.9375f}, {1, 1}};
    for (const Case& c : eases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(FlyUpGameObject::EaseInOutCubic(c.t), c.eased);
    }
    // From (0, 0) to (100, 0) through the control point (50, 50), half their distance up.
    struct PosCase {
        // Ratios outside 0 to 1 stop at the end points. At 0.5 the ease leaves 0.5, and the curve
        // gives x = 0.5 x 50 + 0.25 x 100 = 50 and y = 0.5 x 50 = 25.
        float ratio;
        Vector2 pos;
    } path[] = {{-1, {0, 0}}, {0, {0, 0}}, {0.5f, {50, 25}}, {1, {100, 0}}, {2, {100, 0}}};
    for (const PosCase& c : path) {
        SCOPED_TRACE(c.ratio);
        const Vector2 p = FlyUpGameObject::GetPos({0, 0}, {100, 0}, c.ratio);
        EXPECT_NEAR(p.x, c.pos.x, 1e-4);
        EXPECT_NEAR(p.y, c.pos.y, 1e-4);
    }
}

TEST_F(FlyUpGameObjectTest, DefaultsForValuesThatAreNotNumbers) {
    SceneObject* icon = Icon();
    // The four NaNs are, in order, destX, destY, flyUpTime and, after the parent, alphaTime.
    FlyUpGameObject::CreatFlyUp(icon, 10, 20, false, "g", kNaN, kNaN, kNaN, nullptr, kNaN, 0, false, 0,
                                false);
    ASSERT_EQ(FlyUpGameObject::flyUpList.size(), 1u);
    const FlyItem& item = FlyUpGameObject::flyUpList.front();
    EXPECT_FLOAT_EQ(item.endTime - item.startTime, 1.5f);
    EXPECT_FLOAT_EQ(item.destX, 10);
    EXPECT_FLOAT_EQ(item.destY, 20 - 60);
    EXPECT_FLOAT_EQ(item.alphaTime, 0.5f);
    EXPECT_EQ(icon->GetComponent<platform::CanvasGroup>()->Alpha(), 1);
}

TEST_F(FlyUpGameObjectTest, FliesOnRealTimeWhilePausedFadesAndIsDestroyed) {
    SceneObject* icon = Icon();
    Engine::SetTimeScale(0);
    Fly(icon, "g", -100, 1);
    Engine::StepSeconds(0.25);
    EXPECT_NEAR(At(icon).y, FlyUpGameObject::GetPos({0, 0}, {100, -100}, 0.25f).y, 0.5);
    // This brings the flight to 0.85 s of its 1 s. With 0.15 s left of a 0.5 s fade, the opacity
    // is 0.3.
    Engine::StepSeconds(0.6);
    // Fading out in the last half second.
    EXPECT_NEAR(icon->GetComponent<platform::CanvasGroup>()->Alpha(), 0.15f / 0.5f, 1e-3);
    // The icon is due to be destroyed, so from here on it is looked at only through its weak
    // handle, not through the raw pointer.
    const auto life = icon->Handle();
    Engine::StepSeconds(0.2);
    Engine::Step();
    EXPECT_TRUE(life.expired() || life.lock()->IsDestroyed());
    EXPECT_TRUE(FlyUpGameObject::flyUpList.empty());
    EXPECT_FALSE(FlyUpGameObject::IsFlying());
}

TEST_F(FlyUpGameObjectTest, ShrinksAndGoesBackToThePool) {
    SceneObject* icon = Icon();
    SceneObject* pooled = nullptr;
    TezModBase::disUIComp_Buff.Install([&pooled](SceneObject* o) { pooled = o; });
    FlyUpGameObject::CreatFlyUp(icon, 0, 0, true, "g", 0, 100, 1, nullptr, 0.5f, 0, true, 0, false);
    Engine::StepSeconds(0.5);
    // Halfway through the 1 s flight the scale is 0.5 x 0.8 + 0.2 = 0.6.
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 0.5f * 0.8f + 0.2f, 1e-3);
    EXPECT_EQ(icon->GetTransform().LocalScale().z, 0);
    Engine::StepSeconds(0.6);
    EXPECT_EQ(pooled, icon);
    // With disToBuff set, the object is handed to the pool hook instead of being destroyed.
    EXPECT_FALSE(icon->IsDestroyed());
}

TEST_F(FlyUpGameObjectTest, GroupPacing) {
    SceneObject* a = Icon("a");
    SceneObject* b = Icon("b");
    SceneObject* c = Icon("c");
    // The first flight of a group is never held back.
    Fly(a, "rwd", 0, 5, 0.5f);
    EXPECT_EQ(FlyUpGameObject::flyUpList.size(), 1u);
    // Within the interval and without delayed show: dropped.
    Engine::StepSeconds(0.2);
    Fly(b, "rwd", 0, 5, 0.5f);
    EXPECT_EQ(FlyUpGameObject::flyUpList.size(), 1u);
    // Another group is not paced by this one; a negative interval never delays.
    Fly(b, "other", 0, 5, 0.5f);
    Fly(c, "rwd", 0, 5, -1);
    EXPECT_EQ(FlyUpGameObject::flyUpList.size(), 3u);
    // Empties only the list of flights. The group's last time is separate state and stays, which
    // the next part relies on.
    FlyUpGameObject::flyUpList.clear();

    // With delayed show it waits out the gap and then waits the gap again as its delay.
    Engine::StepSeconds(0.1);
    // Flight c joined 0.1 s ago and counts as the group's last one, even with its negative
    // interval. So 0.4 s of the 0.5 s interval remain, and waiting them twice makes 0.8 s: the
    // list is still empty after 0.45 s and holds the flight after 0.9 s.
    Fly(a, "rwd", 0, 5, 0.5f, true);
    EXPECT_TRUE(FlyUpGameObject::flyUpList.empty());
    Engine::StepSeconds(0.45);
    EXPECT_TRUE(FlyUpGameObject::flyUpList.empty());
    Engine::StepSeconds(0.45);
    ASSERT_EQ(FlyUpGameObject::flyUpList.size(), 1u);
    EXPECT_EQ(FlyUpGameObject::flyUpList.front().gameObject.lock().get(), a);
}

TEST_F(FlyUpGameObjectTest, DelayedStartAndMissingObjects) {
    SceneObject* icon = Icon();
    FlyUpGameObject::CreatFlyUp(icon, 0, 0, false, "g", 0, 50, 1, nullptr, 0.5f, 0.3f, false, 0, false);
    EXPECT_TRUE(FlyUpGameObject::flyUpList.empty());
    // Destroyed in its delay: it never joins.
    SceneObject::Destroy(icon);
    Engine::StepSeconds(0.4);
    EXPECT_TRUE(FlyUpGameObject::flyUpList.empty());

    SceneObject* late = Icon("late");
    FlyUpGameObject::CreatFlyUp(late, 0, 0, false, "h", 0, 50, 1, nullptr, 0.5f, 0.3f, false, 0, false);
    Engine::StepSeconds(0.4);
    ASSERT_EQ(FlyUpGameObject::flyUpList.size(), 1u);
    // Its times moved later by the delay.
    const FlyItem& item = FlyUpGameObject::flyUpList.front();
    // Start and end both moved, so the delay does not eat into the flight's 1 s.
    EXPECT_NEAR(item.endTime - item.startTime, 1, 1e-4);
    EXPECT_LE(item.startTime, static_cast<float>(Engine::RealtimeSinceStartup()));

    LogCapture log;
    FlyUpGameObject::CreatFlyUp(Icon("x"), nullptr, false, "g", 1, nullptr, 0.5f, 0, false, 0, false);
    EXPECT_TRUE(log.Contains("飞毛线，有对象是空怎么飞？叫技术查！"));
    FlyUpGameObject::CreatFlyUp(nullptr, 0, 0, false, "g", 0, 0, 1, nullptr, 0.5f, 0, false, 0, false);
    // The one entry is still the flight of "late", so neither call with a missing object added
    // anything.
    EXPECT_EQ(FlyUpGameObject::flyUpList.size(), 1u);
}

}  // namespace
}  // namespace tez::test
