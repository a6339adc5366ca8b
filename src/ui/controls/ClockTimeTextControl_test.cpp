/*
 * Drives the clock with simulated frames from a fixed server time and checks its text, blinking
 * and stopping. The counter sceondIndex grows by one per refresh, so the tests use it to tell
 * whether refreshes still happen. Stopping is tried through a direct clear, a disposal and a
 * return to the component pool.
 */
#include "ui/controls/ClockTimeTextControl.h"

#include <gtest/gtest.h>

#include "app/GameTime.h"
#include "platform/frame/Engine.h"
#include "platform/frame/TimedCalls.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/PreRichText.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::Engine;

// 09:05:30 in the server's time zone (UTC+8): 01:05:30 UTC.
constexpr int64_t kNineFiveThirtyMs = 1'700'010'330'000;

class ClockTimeTextTest : public test::ControlsTest {
  protected:
    // The time is set before the clock exists, so its first refresh already shows a known value.
    // The children are in place before the first step, because the clock looks them up only once
    // when it starts.
    ClockTimeTextTest() {
        GameTime::ReTimeSyns(0, kNineFiveThirtyMs);
        platform::SceneObject* o = Box("Clock", nullptr, 200, 40);
        hhmm = MakePreRichText("ClockHHmm", o, 100, 40);
        colon = Box("ClockMaoHao", o, 10, 40)->AddComponent<platform::CanvasGroup>();
        clock = o->AddComponent<ClockTimeTextControl>();
    }
    PreRichText* hhmm = nullptr;
    platform::CanvasGroup* colon = nullptr;
    ClockTimeTextControl* clock = nullptr;
};

TEST_F(ClockTimeTextTest, ShowsHoursAndMinutesWithABlinkingColon) {
    Engine::Step();  // the component starts and shows the time at once
    EXPECT_EQ(ShownBelow(hhmm), "09 05");
    EXPECT_FLOAT_EQ(colon->Alpha(), 1.0f);
    // The repeating refresh runs 0.1 s after the start, then every 0.5 s: frames of a quarter
    // second see each colon state twice.
    const float expected[] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f};
    for (float alpha : expected) {
        Engine::StepSeconds(0.25);
        EXPECT_FLOAT_EQ(colon->Alpha(), alpha);
    }
    // Half a minute on: the minute has turned.
    for (int i = 0; i < 120; ++i) Engine::StepSeconds(0.25);
    EXPECT_EQ(ShownBelow(hhmm), "09 06");
}

TEST_F(ClockTimeTextTest, ClearingStopsItUntilStartedAgain) {
    Engine::Step();
    clock->ClearUI();
    EXPECT_FALSE(clock->evtExist);
    EXPECT_FALSE(platform::TimedCalls::IsInvoking(clock, "RefreshTimeText"));
    const int index = clock->sceondIndex;
    for (int i = 0; i < 8; ++i) Engine::StepSeconds(0.25);
    EXPECT_EQ(clock->sceondIndex, index);

    clock->StartClock();
    EXPECT_TRUE(clock->uiExist);
    // StartClock has refreshed once already. The first repeated call falls within these two steps
    // and the next is not due until 0.6 s, hence exactly two more.
    Engine::StepSeconds(0.1);
    Engine::StepSeconds(0.1);
    EXPECT_EQ(clock->sceondIndex, index + 2);
    clock->Dispose();
    EXPECT_FALSE(platform::TimedCalls::IsInvoking(clock, "RefreshTimeText"));
}

TEST_F(ClockTimeTextTest, AClockGivenBackToThePoolStaysStopped) {
    Engine::Step();
    UIClass::DisUIComp_Buff(clock->Object());
    EXPECT_FALSE(clock->evtExist);
    EXPECT_EQ(clock->modBase, nullptr);
    const int index = clock->sceondIndex;
    clock->Object()->SetParent(nullptr, false);
    // These 2 s would hold four refreshes if the repeating call were still alive.
    for (int i = 0; i < 8; ++i) Engine::StepSeconds(0.25);
    EXPECT_EQ(clock->sceondIndex, index);
}

}  // namespace
}  // namespace tez
