/*
 * Checks the motion against values worked out by hand at chosen times. Each test attaches a motion
 * to the fixture's element, starts it with CaseMotion, moves the time on with Advance and reads
 * back the element's place, scale or alpha. The expected times count from 0, the clock's value
 * when the motion starts.
 */
#include "ui/framework/EasyMotion.h"

#include <gtest/gtest.h>

#include "ui/framework/MotionTestFixture.h"

namespace tez::test {
namespace {

class EasyMotionTest : public MotionTestFixture {
  protected:
    // The offset of 422 pixels equals the length of 422 ms, so the element moves about one pixel
    // per millisecond and x is the time minus 122: at 100 ms it is -22.
    EasyMotion* Spring() {
        Rect().SetAnchoredPosition({300, 0});
        auto* motion = Attach<EasyMotion>();
        motion->startX = ValType(-422, SetType::Pixel);
        motion->startScale = {0, 0};
        motion->springScale = 0.2F;
        motion->motionTime = 0.3F;
        motion->alphaType = 1;
        return motion;
    }
};

// The scale curve (mc + a t'^2) / 1000 with mc = 1200 and a = -1200 / 90000: from 0 at the
// start to 1.2 at 300 ms, back to 1 after e = sqrt(200 / (1200 / 90000)) = 122.47 ms; the end
// moves to 422 ms and the move is linear over all of it.
TEST_F(EasyMotionTest, TheSpringPeaksAtTheMotionTimeAndSettlesAboutOneHundredTwentyTwoMillisecondsLater) {
    EasyMotion* motion = Spring();
    motion->CaseMotion();
    EXPECT_EQ(motion->EndTimeL(), 422);
    EXPECT_FLOAT_EQ(Rect().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(Rect().AnchoredPosition().x, 300 - 422);
    // scale is in thousandths, the unit of the curve before its division by 1000.
    struct Frame {
        int at;
        float scale;
        float x;
    } const frames[] = {
        {100, 1200 - 1200.0F / 90000 * 200 * 200, 300 - 322},
        {300, 1200, 300 - 122},
        {400, 1200 - 1200.0F / 90000 * 100 * 100, 300 - 22},
        {422, 1000, 300},
    };
    int now = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.at);
        // Advance takes a step, so the frame's time is turned into the distance from the frame
        // before.
        Advance(*motion, f.at - now);
        now = f.at;
        EXPECT_NEAR(Rect().LocalScale().x, f.scale / 1000, 1e-4);
        EXPECT_NEAR(Rect().LocalScale().y, f.scale / 1000, 1e-4);
        EXPECT_NEAR(Rect().AnchoredPosition().x, f.x, 0.01);
    }
    Advance(*motion, 50);
    EXPECT_FLOAT_EQ(Rect().LocalScale().x, 1) << "the end holds";
}

TEST_F(EasyMotionTest, TheThreeFadeTypes) {
    struct Case {
        float alphaType;
        float atStart;
        float halfWay;  // 100 ms into the fade window
        float atEnd;
        // Type 2 has faded to 0 by then, and clearing must bring back the 0.8 it began with.
        float afterClear;
    } const cases[] = {
        {0, 0.8F, 0.8F, 0.8F, 0.8F},
        {1, 0, 0.4F, 0.8F, 0.8F},
        {2, 0.8F, 0.4F, 0, 0.8F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alphaType);
        // An alpha below 1 shows that the fades run to or from the element's own value: halfway is
        // 0.4, not 0.5.
        element->GetComponent<platform::CanvasGroup>()->SetAlpha(0.8F);
        auto* motion = Attach<EasyMotion>();
        motion->alphaType = c.alphaType;
        // springScale stays 0, so no settle time is added and the motion ends at 500 ms.
        motion->motionTime = 0.5F;
        motion->CaseMotion();
        EXPECT_NEAR(Alpha(), c.atStart, 1e-4);
        // The fade in runs over [0, 200] ms, the fade out over [300, 500] ms.
        Advance(*motion, c.alphaType == 2 ? 400 : 100);
        EXPECT_NEAR(Alpha(), c.halfWay, 1e-4);
        Advance(*motion, c.alphaType == 2 ? 100 : 400);
        EXPECT_NEAR(Alpha(), c.atEnd, 1e-4);
        motion->MotionClear();
        EXPECT_NEAR(Alpha(), c.afterClear, 1e-4);
        element->RemoveComponent(motion);
    }
}

TEST_F(EasyMotionTest, NoMotionTimeNeverStartsAndTheCallbackRunsOnce) {
    auto* idle = Attach<EasyMotion>();
    idle->motionTime = 0;
    idle->CaseMotion();
    EXPECT_FALSE(idle->CaseMotionDone);
    element->RemoveComponent(idle);

    EasyMotion* motion = Spring();
    int called = 0;
    motion->SetCallBackFun([&called] { ++called; });
    motion->CaseMotion();
    motion->CaseMotion();
    // A second run would take the scale already shrunk to 0 as its end scale, find no settle time
    // and end at 300 ms.
    EXPECT_EQ(motion->EndTimeL(), 422) << "once per layout";
    // One millisecond short of the end, so the next step is the one that fires the callback.
    Advance(*motion, 421);
    EXPECT_EQ(called, 0);
    Advance(*motion, 1);
    Advance(*motion, 20);
    EXPECT_EQ(called, 1);
}

TEST_F(EasyMotionTest, StopFreezesWhereItIsAndResetWaitsForTheEnd) {
    EasyMotion* motion = Spring();
    motion->CaseMotion();
    Advance(*motion, 100);
    const platform::Vector2 frozen = Rect().AnchoredPosition();
    motion->MotionStop();
    // The clock goes on while the motion is frozen: this step reaches 200 ms, before the planned
    // end at 422, and the later one of 300 reaches 500, past it.
    Advance(*motion, 100);
    EXPECT_EQ(Rect().AnchoredPosition(), frozen);
    motion->ResetMotion(false);
    EXPECT_TRUE(motion->CaseMotionDone) << "before the end";
    Advance(*motion, 300);
    motion->ResetMotion(false);
    EXPECT_FALSE(motion->CaseMotionDone);
    EXPECT_EQ(Rect().AnchoredPosition(), (platform::Vector2{300, 0}));
}

}  // namespace
}  // namespace tez::test
