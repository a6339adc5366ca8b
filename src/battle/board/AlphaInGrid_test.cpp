/*
 * Drives one marker through its show, hide and stop animations on a stepped engine and checks
 * size, alpha, position, grid rebuilds and the return to the pool. The fixture builds a board with
 * a marker at full size 2, and RunTo moves time to a point measured from start, which a test sets
 * before it begins an animation. The checks sit before, within and after the animation, so they
 * depend on the show and hide times in WarBasicCfg.
 */
#include "battle/board/AlphaInGrid.h"

#include <gtest/gtest.h>

#include "battle/board/BattleBoardRegistration.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Renderer.h"
#include "tests/support/FreshEngine.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector3;

struct AlphaInGridTest : ::testing::Test {
    // The renderer and the grid are added before the fade, because AlphaInGrid::Awake looks both
    // up on the object. The color is a static shared between tests and is put back to opaque
    // white.
    AlphaInGridTest() {
        UIClass::ResetForTests();
        AlphaInGrid::color = {1, 1, 1, 1};
        board = SceneObject::Create("MapRoot");
        marker = SceneObject::Create("P_CanRun");
        marker->SetParent(board, false);
        marker->GetTransform().SetLocalPosition({12.5f, 1, 7.5f});
        marker->GetTransform().SetLocalScale({2, 1, 2});
        auto* renderer = marker->AddComponent<platform::MeshRenderer>();
        // Registered only when not found, so later tests in the same process reuse the shader.
        if (platform::Shader::Find("Test/Marker") == nullptr) platform::Shader::Register("Test/Marker", {});
        renderer->SetSharedMaterial(platform::Material::Create("Test/Marker"));
        grid = marker->AddComponent<GridGenerator>();
        grid->gridSize = 2;
        fade = marker->AddComponent<AlphaInGrid>();
        fade->basicH = 0.5f;
    }
    ~AlphaInGridTest() override { UIClass::ResetForTests(); }
    float Alpha() const { return fade->material->GetColor("_Color").a; }
    float Size() const { return marker->GetTransform().LocalScale().x; }
    // Steps of 10 ms until `seconds` of real time have passed since the test's start.
    void RunTo(double seconds) {
        while (Engine::RealtimeSinceStartup() - start < seconds - 1e-6) Engine::StepSeconds(0.01);
    }

    // Members are initialised before the constructor body runs, so the engine is fresh before any
    // object is created.
    test::FreshEngine engine{100};
    GridGenerator* grid = nullptr;
    SceneObject* board = nullptr;
    SceneObject* marker = nullptr;
    AlphaInGrid* fade = nullptr;
    double start = 0;
};

TEST_F(AlphaInGridTest, GrowsInAfterItsDelayAndStandsOnItsCell) {
    ASSERT_NE(fade->material, nullptr);
    EXPECT_EQ(fade->gridGenerator.Get(), grid);
    start = Engine::RealtimeSinceStartup();
    // Moves of 1 and -1 start the slide at larger x and smaller z than the cell, which the checks
    // at 0.22 s rely on.
    fade->StartShow(0.16f, 1, -1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    RunTo(0.15);
    EXPECT_FLOAT_EQ(Size(), 2);  // not yet growing
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // 0.06 s after the delay ended, so the marker is in the middle of its growth.
    RunTo(0.22);
    EXPECT_GT(Size(), 0);
    EXPECT_LT(Size(), 2);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_LT(Alpha(), 1);
    const Vector3 sliding = marker->GetTransform().LocalPosition();
    EXPECT_GT(sliding.x, 12.5f);
    EXPECT_LT(sliding.z, 7.5f);
    // No ground below: the grid lies at the marker's base height.
    ASSERT_FALSE(grid->verticesArr.empty());
    EXPECT_FLOAT_EQ(grid->verticesArr.front().y, 0.5f);
    RunTo(0.30);
    EXPECT_FLOAT_EQ(Size(), 2);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    const Vector3 at = marker->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 12.5f);
    EXPECT_FLOAT_EQ(at.z, 7.5f);
    EXPECT_FLOAT_EQ(marker->GetTransform().LocalScale().y, 1);
    // Leaves time for the extra frame that ShowIE waits before its last rebuild.
    RunTo(0.35);
    EXPECT_FALSE(fade->aniCor.IsRunning());
}

TEST_F(AlphaInGridTest, AShrinkingMarkerShownAgainGrowsFromZero) {
    start = Engine::RealtimeSinceStartup();
    fade->StartHide();
    RunTo(0.05);
    EXPECT_LT(Size(), 2);
    EXPECT_GE(Alpha(), 1);  // shrinks without fading
    // Interrupts the shrink. The size of 2 reached at the end shows that the full size was not
    // taken again from the shrunken marker.
    fade->StartShow(0, 0, 0);
    Engine::Step();
    EXPECT_LT(Size(), 0.5f);
    RunTo(0.3);
    EXPECT_FLOAT_EQ(Size(), 2);
    EXPECT_EQ(marker->Parent(), board);  // the stopped shrink gave nothing back to the pool
}

TEST_F(AlphaInGridTest, AHiddenMarkerIsBackInThePoolAfterItsShrink) {
    start = Engine::RealtimeSinceStartup();
    fade->StartHide();
    RunTo(0.08);
    // Still shrinking at 0.08 s, so the marker hangs under the board; by 0.13 s it has left it for
    // the pool entry under its object name.
    EXPECT_EQ(marker->Parent(), board);
    RunTo(0.13);
    EXPECT_NE(marker->Parent(), board);
    EXPECT_EQ(UIClass::UiComBuffDic["P_CanRun"].size(), 1u);
}

TEST_F(AlphaInGridTest, StopAniKeepsWhereItIsAndRebuilds) {
    start = Engine::RealtimeSinceStartup();
    fade->StartShow(0, 1, 0);
    RunTo(0.06);
    const float size = Size();
    // The growth's own rebuild has already finished here, so the one seen running after StopAni
    // can only come from that call.
    ASSERT_FALSE(grid->generateAdaptiveGridCor.IsRunning());
    fade->StopAni();
    EXPECT_TRUE(grid->generateAdaptiveGridCor.IsRunning());  // a rebuild at the end of the frame
    RunTo(0.3);
    // An animation still running would have reached size 2 by now.
    EXPECT_FLOAT_EQ(Size(), size);
    ASSERT_FALSE(grid->generateAdaptiveGridCor.IsRunning());
    fade->StopAni();  // nothing runs: nothing rebuilt
    EXPECT_FALSE(grid->generateAdaptiveGridCor.IsRunning());
}

TEST_F(AlphaInGridTest, IsATemplateComponent) {
    // The component type is found by name only after this registration has run.
    RegisterBattleBoard();
    const platform::ComponentType* type = platform::ComponentTypes::Find("AlphaInGrid");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->Field("basicH"), nullptr);
}

}  // namespace
}  // namespace tez
