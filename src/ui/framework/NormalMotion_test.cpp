/*
 * Steps the entrance by hand in milliseconds and compares position, scale and alpha with values
 * worked out from its settings. The tests share one pattern: lay out the element, set the motion's
 * fields, start it with CaseMotion, then advance it and read the element back. Where the callback
 * matters it is counted, so that both an early and a repeated call show up.
 */
#include "ui/framework/NormalMotion.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "ui/framework/MotionTestFixture.h"

namespace tez::test {
namespace {

class NormalMotionTest : public MotionTestFixture {
  protected:
    // A move from (0, 0) to the laid-out (200, -100), scale 0 to 1.
    NormalMotion* Entrance(float speed, float delay) {
        // The laid-out state is the end the motion runs to, so it is in place before CaseMotion.
        // With both starts at pixel 0, a position is simply the eased fraction of (200, -100).
        Rect().SetAnchoredPosition({200, -100});
        Rect().SetLocalScale({1, 1, 1});
        auto* motion = Attach<NormalMotion>();
        motion->startX = ValType(0, SetType::Pixel);
        motion->startY = ValType(0, SetType::Pixel);
        motion->startScale = {0, 0};
        motion->speed = speed;
        motion->delayTime = delay;
        motion->CaseMotion();
        return motion;
    }
};

// k is the elapsed share of the default one-second move. For speed 0.5 at 500 ms, eased = 0.5 *
// (0.5 * 0.5 + 1 - 0.5) = 0.375, which puts the element at (75, -37.5) with scale 0.375.
TEST_F(NormalMotionTest, SpeedZeroIsLinearAndOneQuadratic) {
    // eased = k (k speed + 1 - speed)
    struct Case {
        float speed;
        int at;
        float eased;
    } const cases[] = {
        {0, 250, 0.25F}, {0, 500, 0.5F},    {1, 250, 0.0625F},
        {1, 500, 0.25F}, {1, 750, 0.5625F}, {0.5F, 500, 0.375F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " at " << c.at << " ms");
        NormalMotion* motion = Entrance(c.speed, 0);
        Advance(*motion, c.at);
        EXPECT_NEAR(Rect().AnchoredPosition().x, 200 * c.eased, 0.01);
        EXPECT_NEAR(Rect().AnchoredPosition().y, -100 * c.eased, 0.01);
        EXPECT_NEAR(Rect().LocalScale().x, c.eased, 1e-4);
        // The next pass attaches a fresh motion to the same element, so this one is taken off
        // first.
        element->RemoveComponent(motion);
    }
}

// The delay of 0.5 s plus the move of 1 s ends at 1.5 s. At 1000 ms the move is (1000 - 500) /
// 1000 = 0.5 through, hence x = 100; 1499 ms is still too early for the callback and 1500 ms is
// the end.
TEST_F(NormalMotionTest, ADelayHoldsTheStartAndTheCallbackRunsOnceAtTheEnd) {
    NormalMotion* motion = Entrance(0, 0.5F);
    int called = 0;
    motion->SetCallBackFun([&called] { ++called; });
    Advance(*motion, 400);
    EXPECT_EQ(Rect().AnchoredPosition(), (platform::Vector2{0, 0}));
    Advance(*motion, 600);
    EXPECT_NEAR(Rect().AnchoredPosition().x, 100, 0.01) << "half way at 1 s";
    EXPECT_EQ(called, 0);
    Advance(*motion, 499);
    EXPECT_EQ(called, 0);
    Advance(*motion, 1);
    EXPECT_EQ(Rect().AnchoredPosition(), (platform::Vector2{200, -100}));
    EXPECT_EQ(called, 1);
    // Further steps after the end must not call back again.
    Advance(*motion, 20);
    Advance(*motion, 20);
    EXPECT_EQ(called, 1);
}

// The move takes 1 s and the fade 2 s, both without delay. Alpha is therefore 0.5 when the move is
// done and 0.75 at 1.5 s; the last long step goes to 2.1 s, past the end, and alpha must stop at
// 1.
TEST_F(NormalMotionTest, AFadeThatOutlastsTheMoveEndsAtItsOwnEndWithOneCallback) {
    Rect().SetAnchoredPosition({200, 0});
    auto* motion = Attach<NormalMotion>();
    motion->startX = ValType(0, SetType::Pixel);
    motion->startY = ValType(0, SetType::Pixel);
    motion->startAlpha = 0;
    motion->alphaMotionTime = 2;
    int called = 0;
    motion->SetCallBackFun([&called] { ++called; });
    motion->CaseMotion();
    Advance(*motion, 1000);
    EXPECT_NEAR(Rect().AnchoredPosition().x, 200, 0.01);
    EXPECT_NEAR(Alpha(), 0.5F, 1e-4);
    EXPECT_EQ(called, 0) << "the fade still runs";
    Advance(*motion, 500);
    EXPECT_NEAR(Alpha(), 0.75F, 1e-4);
    Advance(*motion, 600);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    for (int i = 0; i < 3; ++i) Advance(*motion, 20);
    EXPECT_EQ(called, 1);
}

TEST_F(NormalMotionTest, AFadeThatEndsBeforeTheMoveHoldsItsEndAlpha) {
    // The laid-out alpha of 0.5 is the fade's end, and the fade runs down to it from 1.
    element->GetComponent<platform::CanvasGroup>()->SetAlpha(0.5F);
    auto* motion = Attach<NormalMotion>();
    motion->startAlpha = 1;
    motion->alphaMotionTime = 0.5F;
    motion->CaseMotion();
    Advance(*motion, 250);
    EXPECT_NEAR(Alpha(), 0.75F, 1e-4);
    // At 750 ms the fade is over but the move is not. Without a limit at the end, the fade would
    // be 1.5 times through and give 1 - 0.5 * 1.5 = 0.25.
    Advance(*motion, 500);
    EXPECT_NEAR(Alpha(), 0.5F, 1e-4) << "not carried past the end alpha";
}

TEST_F(NormalMotionTest, ResetWaitsForTheEndUnlessPlayingAndClearTakesTheEndState) {
    NormalMotion* motion = Entrance(0, 0);
    Advance(*motion, 500);
    // At 500 ms of 1000 the motion is running, so only the reset that allows for playing takes
    // effect.
    motion->ResetMotion(false);
    EXPECT_TRUE(motion->CaseMotionDone) << "refused while it runs";
    motion->ResetMotion(true);
    EXPECT_FALSE(motion->CaseMotionDone);
    EXPECT_EQ(Rect().AnchoredPosition(), (platform::Vector2{200, -100})) << "the rest state";
    motion->CaseMotion();
    Advance(*motion, 300);
    motion->MotionClear();
    EXPECT_EQ(Rect().AnchoredPosition(), (platform::Vector2{200, -100}));
    EXPECT_FLOAT_EQ(Rect().LocalScale().x, 1);
    EXPECT_FALSE(motion->CaseMotionDone);

    // This second motion has not been started, and its reset is expected to log that motionRT is
    // null.
    auto* loose = element->AddComponent<NormalMotion>();
    LogCapture log;
    loose->ResetMotion(false);
    EXPECT_TRUE(log.Contains("Element - motionRT为空"));
}

TEST_F(NormalMotionTest, ResetAllReplaysEveryMotionBelowAndReleasesTheHold) {
    NormalMotion* motion = Entrance(0, 0);
    motion->InitStop = true;
    Advance(*motion, 400);
    MotionBase::ResetAllEasyMotion(*parent, true, false);
    EXPECT_FALSE(motion->InitStop);
    EXPECT_FALSE(motion->CaseMotionDone);
    // No Advance follows: CaseMotion itself must put the element at its start position.
    motion->CaseMotion();
    EXPECT_EQ(Rect().AnchoredPosition(), (platform::Vector2{0, 0})) << "from the start again";
}

}  // namespace
}  // namespace tez::test
