#include "platform/ui/Tween.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

// Real time, not the scaled game time, and a group added where there was none.
TEST(Tween, FadesTheCanvasGroupOverRealTimeAndEndsExactlyAtTheEnd) {
    test::FreshEngine fresh;
    Engine::SetTimeScale(0);
    SceneObject* panel = SceneObject::Create("panel");
    RoutineHandle fade =
        RoutineHost::OnObject(panel).Start(Tween::FadeCanvasGroup(panel->Handle(), 1, 0, 0.5));
    auto* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Engine::StepSeconds(0.25);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4);
    Engine::StepSeconds(0.3);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(fade.IsRunning());
    // a destroyed object ends the tween without touching it
    SceneObject* gone = SceneObject::Create("gone");
    RoutineHandle other = RoutineHost::Persistent().Start(Tween::FadeCanvasGroup(gone->Handle(), 0, 1, 1));
    SceneObject::Destroy(gone);
    Engine::StepSeconds(0.1);
    Engine::StepSeconds(0.1);
    EXPECT_FALSE(other.IsRunning());
}

}  // namespace
}  // namespace tez::platform
