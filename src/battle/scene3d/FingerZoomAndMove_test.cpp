/*
 * Feeds simulated touches to FingerZoomAndMove, steps the engine and checks what reaches the
 * writers. Expected distances go through TranslatePxToCm, so the tests do not depend on the pixel
 * density.
 */
#include "battle/scene3d/FingerZoomAndMove.h"

#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "tests/support/FreshEngine.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

using platform::Engine;
using platform::Input;

struct FingerZoomAndMoveTest : ::testing::Test {
    FingerZoomAndMoveTest() {
        Input::ResetForTests();
        // The screen size has to be set before the component is added, since Awake copies it into
        // the watched rectangle. GetDownY is left unset on purpose, to cover a value that has a
        // writer but no reader.
        TezSceneBase::screenWidth = 800;
        TezSceneBase::screenHeight = 600;
        gesture = platform::SceneObject::Create("Gesture")->AddComponent<FingerZoomAndMove>();
        gesture->GetDownX = [] { return 10.0f; };
        gesture->GetDownDis = [] { return 2.0f; };
        gesture->SetX = [this](float v) { x = v; };
        gesture->SetY = [this](float v) { y = v; };
        gesture->SetDis = [this](float v) { dis = v; };
    }
    ~FingerZoomAndMoveTest() override {
        Input::ResetForTests();
        TezSceneBase::screenWidth = 0;
        TezSceneBase::screenHeight = 0;
    }

    test::FreshEngine engine{30};
    FingerZoomAndMove* gesture = nullptr;
    // -1 shows that a writer has not been called yet.
    float x = -1, y = -1, dis = -1;
};

TEST_F(FingerZoomAndMoveTest, WatchesTheScreenAndMapsCentreAndSpread) {
    EXPECT_EQ(gesture->startXY, (platform::Vector2{0, 0}));
    EXPECT_EQ(gesture->endXY, (platform::Vector2{800, 600}));
    Input::TouchDown(0, {100, 100});
    Input::TouchDown(1, {200, 100});
    Input::TouchDown(2, {900, 100});  // outside the rectangle: not collected
    Engine::Step();
    EXPECT_EQ(gesture->downX, 10);
    EXPECT_TRUE(gesture->downXStart);
    EXPECT_FALSE(gesture->downYStart);  // no reader
    // Only the two touches inside count: their centre is at x 150 and their spread is 100. The
    // values equal the readers' 10 and 2, as nothing has moved since the baseline.
    EXPECT_EQ(gesture->startDis, 100);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(dis, 2);
    Input::TouchMove(0, {150, 100});
    Input::TouchMove(1, {350, 100});
    Engine::Step();
    // Centre 150 -> 250, spread 100 -> 200.
    EXPECT_FLOAT_EQ(x, 10 + UiConfig::TranslatePxToCm(100) * 5);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FLOAT_EQ(dis, 2 + UiConfig::TranslatePxToCm(100) * 5);
}

TEST_F(FingerZoomAndMoveTest, DirectionSignsAndOneFingerHasNoSpread) {
    gesture->directionX = -1;
    Input::TouchDown(0, {100, 100});
    Engine::Step();
    Input::TouchMove(0, {160, 130});
    Engine::Step();
    EXPECT_FLOAT_EQ(x, 10 - UiConfig::TranslatePxToCm(60) * 5);
    EXPECT_FLOAT_EQ(y, UiConfig::TranslatePxToCm(30) * 5);
    // With one finger the spread is 0 at the baseline and after the move, so the distance stays at
    // the reader's 2.
    EXPECT_FLOAT_EQ(dis, 2);
}

TEST_F(FingerZoomAndMoveTest, AutomaticResetDriftsBackToTheDownValues) {
    gesture->automaticReset = true;
    Input::TouchDown(0, {100, 100});
    Engine::Step();
    Input::TouchMove(0, {200, 100});
    Engine::Step();
    const float moved = x;
    Input::TouchUp(0);
    Engine::Step(3);  // the lift's frame still lists the touch
    // The frames after the lift's own each halve the remaining way, so x is between the moved
    // value and 10, not yet at rest.
    EXPECT_LT(x, moved);
    EXPECT_GT(x, 10);
    // The touch frames did write y, so the marker is put back to show that the drift leaves that
    // writer uncalled.
    y = -1;
    Engine::Step(60);
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_FLOAT_EQ(y, -1);  // no reader for y: its writer is left alone
}

}  // namespace
}  // namespace tez
