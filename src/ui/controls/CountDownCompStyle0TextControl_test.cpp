/*
 * Drives a count-down with a simulated clock and checks the text it shows, the seconds it reports
 * and how often it calls the end. The fixture fixes the server time and builds one control with
 * its text child. Tests then set an end time, run quarter-second frames and read the results, or
 * call the tick directly where only the text matters. The later tests cover a forced text,
 * teardown and the return to a pool, after which no callback may arrive.
 */
#include "ui/controls/CountDownCompStyle0TextControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameTime.h"
#include "platform/frame/Engine.h"
#include "platform/frame/TimedCalls.h"
#include "platform/ui/ContentSizeFitter.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/PreRichText.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::Engine;

// With no fraction of a second, the count starts on a second's boundary and each tick sees a whole
// step: 3, 2, 1.
constexpr int64_t kServerMs = 1'700'000'000'000;  // a whole server second

constexpr const char* kLanguage = R"({
  "time_2": "天", "time_3": "小时", "time_4": "分", "time_5": "秒",
  "cd_end": "已结束",
  "cd_rep": "剩余[time]后开启",
  "cd_sold": "已售罄"
})";

class CountDownTest : public test::ControlsTest {
  protected:
    // The clock is set before any end time is derived from it, and the text child is made before
    // the control, which looks it up by name.
    CountDownTest() {
        SetTable("language", kLanguage);
        GameTime::ReTimeSyns(0, kServerMs);
        platform::SceneObject* o = Box("CountDown", nullptr, 200, 40);
        text = MakePreRichText("PreText_CountDown", o, 200, 40);
        cd = o->AddComponent<CountDownCompStyle0TextControl>();
    }
    // Frames of a quarter second (a longer frame is cut to the engine's longest step); the
    // first tick runs in the first frame, the next ones a whole second apart.
    static void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i) Engine::StepSeconds(0.25);
    }
    std::string Shown() const { return ShownBelow(text); }

    PreRichText* text = nullptr;
    CountDownCompStyle0TextControl* cd = nullptr;
};

// The ticks at 0, 1 and 2 seconds report 3, 2 and 1. The tick at 3 seconds finds 0 left and calls
// the end instead of the per-second callback.
TEST_F(CountDownTest, ReportsEachSecondThenCallsTheEndOnce) {
    std::vector<int64_t> seconds;
    int ends = 0;
    cd->SetSecondLeft(
        3, [&] { ++ends; }, [&](int64_t s) { seconds.push_back(s); });
    Engine::Step();
    EXPECT_EQ(Shown(), "00:00:03");
    Seconds(2);
    EXPECT_EQ(seconds, (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(ends, 0);
    Seconds(1);
    EXPECT_EQ(ends, 1);
    // The tick goes on after the end, calling neither callback again.
    Seconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(seconds.size(), 3u);
    EXPECT_EQ(Shown(), "00:00:00");
    // Reaching the end doesn't cancel the repeating call; only a teardown does.
    EXPECT_TRUE(cd->Subscribed());
}

TEST_F(CountDownTest, AnEndInThePastCallsTheEndOnly) {
    std::vector<int64_t> seconds;
    int ends = 0;
    // The first tick already sees -10 seconds left, so it takes the end branch and the per-second
    // callback is never reached.
    cd->SetEndTimestamp(
        kServerMs / 1000 - 10, [&] { ++ends; }, [&](int64_t s) { seconds.push_back(s); });
    Seconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(seconds.empty());
}

// The first end comes after 1 second and the second one 2 seconds later, well within the 5 seconds
// run. The exact list shows that each end is called once and that the tick doesn't drop the
// callback set from inside the first one.
TEST_F(CountDownTest, AnEndCallbackMaySetTheNextEndTime) {
    std::vector<int> ends;
    cd->SetSecondLeft(
        1,
        [&] {
            ends.push_back(1);
            cd->SetSecondLeft(
                2, [&] { ends.push_back(2); }, nullptr);
        },
        nullptr);
    Seconds(5);
    EXPECT_EQ(ends, (std::vector<int>{1, 2}));
}

// One control serves all rows, since SetEndTimestamp starts each count afresh. The rows sit on the
// borders where the format changes: at style 3, 3599 seconds read 59:59 and 3600 read 01:00:00.
TEST_F(CountDownTest, TheTextByStyleEndKeyAndTemplate) {
    struct Case {
        const char* name;
        int style;
        const char* countEndKey;
        const char* countDownRepKey;
        int64_t left;
        const char* shown;
    };
    const Case cases[] = {
        {"style 0 at the end without an end key", 0, "", "", 0, "00:00:00"},
        {"style 0 past the end", 0, "", "", -5, "00:00:00"},
        {"the end key at 0", 0, "cd_end", "", 0, "已结束"},
        {"the end key waits for the end", 0, "cd_end", "", 61, "00:01:01"},
        {"style 3 below an hour", 3, "", "", 3599, "59:59"},
        {"style 3 from an hour", 3, "", "", 3600, "01:00:00"},
        {"style 5 below a day", 5, "", "", 86399, "23:59:59"},
        {"the template's time placeholder", 0, "", "cd_rep", 65, "剩余00:01:05后开启"},
        {"the end key over the template", 0, "cd_end", "cd_rep", 0, "已结束"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cd->style = c.style;
        cd->countEndKey = c.countEndKey;
        cd->countDownRepKey = c.countDownRepKey;
        cd->SetEndTimestamp(GameTime::GetTimestamp() + c.left, nullptr, nullptr);
        // Called directly, without a frame: the clock hasn't moved since the end time was derived,
        // so the seconds left are exactly those of the row.
        cd->InvokeRefreshUi();
        EXPECT_EQ(Shown(), c.shown);
    }
}

// A tick that changes the text sizes the one-line container, as setting its text does.
TEST_F(CountDownTest, ATickThatWidensTheTextWidensItsContainer) {
    // The text fits its width to what it shows, as in the templates.
    text->Object()->FindChild("Text")->AddComponent<platform::ContentSizeFitter>()->SetHorizontalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    cd->style = 3;
    cd->SetSecondLeft(9, nullptr, nullptr);
    Seconds(1);
    // Five characters are minutes and seconds, such as 00:09. The assertion makes sure that the
    // narrow form is the one measured.
    ASSERT_EQ(Shown().size(), 5u) << Shown();
    const float narrow = text->GetRectTransform().GetRect().width;
    // The new end time shows at the next tick.
    cd->SetSecondLeft(7200, nullptr, nullptr);
    Seconds(1);
    // Two hours need eight characters, whether the last tick showed 02:00:00 or 01:59:59.
    ASSERT_EQ(Shown().size(), 8u) << Shown();
    // The margin of 10 pixels rules out a difference that comes from the digits alone.
    EXPECT_GT(text->GetRectTransform().GetRect().width, narrow + 10);
}

TEST_F(CountDownTest, FormatNamesOfTheStyles) {
    const char* names[] = {"time_dur_clock_full",     "time_dur_cchar_auto_d1", "time_dur_cchar_onedur_d1",
                           "time_dur_clock_auto",     "time_dur_day_first",     "time_dur_clock_day_first",
                           "time_dur_day_clock_full", "time_dur_cchar_full_d1"};
    // The index in the list is the style number, so a reordered format table fails here. Both
    // neighbours of the range, 8 and -1, are checked below.
    for (int style = 0; style < 8; ++style) {
        EXPECT_EQ(CountDownCompStyle0TextControl::DurFormatOfStyle(style), names[style]) << style;
    }
    EXPECT_EQ(CountDownCompStyle0TextControl::DurFormatOfStyle(8), "time_dur_cchar_auto");
    EXPECT_EQ(CountDownCompStyle0TextControl::DurFormatOfStyle(-1), "time_dur_cchar_auto");
}

// The first tick reports 2, then the forced text holds for 4 seconds, past the original end,
// without a report or an end call. The next SetSecondLeft sets pmStyle back to 0, and that count
// runs to its own end.
TEST_F(CountDownTest, AForcedStringSuspendsTheCountUntilTheNextEndTime) {
    std::vector<int64_t> seconds;
    int ends = 0;
    cd->SetSecondLeft(
        2, [&] { ++ends; }, [&](int64_t s) { seconds.push_back(s); });
    Engine::Step();
    cd->SetForceString("cd_sold");
    EXPECT_EQ(Shown(), "已售罄");
    Seconds(4);
    EXPECT_EQ(Shown(), "已售罄");
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(seconds, (std::vector<int64_t>{2}));
    cd->SetSecondLeft(
        1, [&] { ++ends; }, nullptr);
    Seconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Shown(), "00:00:00");
}

TEST_F(CountDownTest, TeardownStopsTheTickAndForgetsTheCallbacks) {
    int ends = 0;
    cd->SetSecondLeft(
        1, [&] { ++ends; }, nullptr);
    Engine::Step();
    cd->ClearUICtrl();
    // The tick was started with a pointer of the base type, so the query passes the same type.
    EXPECT_FALSE(
        platform::TimedCalls::IsInvoking(static_cast<CountDownUIBaseControl*>(cd), "InvokeRefreshUi"));
    EXPECT_EQ(cd->endTimestamp, 0);
    Seconds(3);
    EXPECT_EQ(ends, 0);
    // Teardown leaves the text alone: the last one shown, from the first tick, stays.
    EXPECT_EQ(Shown(), "00:00:01");

    // Destroyed while ticking: no call reaches it afterwards.
    cd->SetSecondLeft(
        1, [&] { ++ends; }, nullptr);
    platform::SceneObject::Destroy(cd->Object());
    Seconds(3);
    EXPECT_EQ(ends, 0);
}

// Each way of giving back must stop the tick and drop the end time and both callbacks, because the
// next owner reuses the same object.
TEST_F(CountDownTest, APooledCountDownGivenBackDoesNotTick) {
    struct Case {
        const char* name;
        std::function<void(CountDownCompStyle0TextControl&)> giveBack;
    } cases[] = {
        {"the pool's return", [](CountDownCompStyle0TextControl& c) { UIClass::DisUIComp_Buff(c.Object()); }},
        {"the owner's teardown", [](CountDownCompStyle0TextControl& c) { c.DoClearUICtrl(); }},
        {"the owner's clear of its controls",
         [](CountDownCompStyle0TextControl& c) { c.ClearControl(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SceneObject* owner = Box("Owner", nullptr, 300, 60);
        platform::SceneObject* o = Box("CountDownCell", owner, 200, 40);
        PreRichText* shown = MakePreRichText("PreText_CountDown", o, 200, 40);
        auto* cell = o->AddComponent<CountDownCompStyle0TextControl>();
        int ends = 0;
        std::vector<int64_t> seconds;
        cell->SetSecondLeft(
            2, [&] { ++ends; }, [&](int64_t s) { seconds.push_back(s); });
        Engine::Step();
        // Shows that the count was running. Without it, the checks after the return would also
        // pass for a control that never started.
        ASSERT_EQ(seconds, (std::vector<int64_t>{2}));

        c.giveBack(*cell);
        EXPECT_FALSE(cell->Subscribed());
        EXPECT_FALSE(
            platform::TimedCalls::IsInvoking(static_cast<CountDownUIBaseControl*>(cell), "InvokeRefreshUi"));
        EXPECT_EQ(cell->endTimestamp, 0);
        EXPECT_FALSE(cell->endFunc);
        EXPECT_FALSE(cell->secFunc);
        // Taken out again by another window: the old count stays gone.
        o->SetParent(owner, false);
        // Four seconds lie well past the old end at 2, so a surviving tick or callback would show
        // up.
        Seconds(4);
        EXPECT_EQ(seconds, (std::vector<int64_t>{2}));
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(ShownBelow(shown), "00:00:02");
        platform::SceneObject::Destroy(o);
        platform::SceneObject::Destroy(owner);
    }
}

// A duration of 0 returns before an end time is set, so nothing subscribes. 90 seconds start a
// count and read 00:01:30.
TEST_F(CountDownTest, TheTemplateDurationStartsOnlyWhenPositive) {
    cd->InputSecondLeft = 0;
    cd->SetInputSecondLeft();
    EXPECT_FALSE(cd->Subscribed());
    cd->InputSecondLeft = 90;
    cd->SetInputSecondLeft();
    Engine::Step();
    EXPECT_EQ(Shown(), "00:01:30");
}

}  // namespace
}  // namespace tez
