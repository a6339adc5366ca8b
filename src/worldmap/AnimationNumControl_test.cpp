// The animated number on a stepped clock: what each frame of a count shows, the first value and
// the value after a negative one shown at once, a count restarted from the value shown, and an
// inactive element left alone.
#include "worldmap/AnimationNumControl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "ui/controls/ControlsTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;

// Fixture with one number on a rich text whose language row places it at p0. The clock is set to
// 10 frames a second, a tenth of a second per step, so the default duration of 1.5 s takes about
// 15 steps.
class AnimationNumControlTest : public ControlsTest {
  protected:
    AnimationNumControlTest() {
        SetTable("language", R"({"army_limit": "兵力上限 [p0]"})");
        Engine::SetTargetFrameRate(10);
        PreRichText* pre = MakePreRichText("PreText_TeamTitleInfo", canvas, 300, 30);
        num = pre->Object()->AddComponent<AnimationNumControl>();
    }
    std::string Shown() const { return ShownBelow(num); }

    // Member initialisers run before the constructor's body, so the canvas already exists when the
    // text is put under it there.
    platform::SceneObject* canvas = Box("Canvas", nullptr, 800, 600);
    AnimationNumControl* num = nullptr;
};

TEST_F(AnimationNumControlTest, ACountShowsTheStartFirstThenRisingValuesAndEndsOnTheTarget) {
    num->SetValue(10, true, "army_limit");
    EXPECT_EQ(num->currentValue, 10) << "the first value at once, even animated";
    EXPECT_EQ(Shown(), "兵力上限 10");
    // SetValue shows the count's starting frame before it returns, so 10 is still on screen here
    // though 40 is the target.
    num->SetValue(40, true, "army_limit");
    EXPECT_EQ(num->currentValue, 10) << "the count's first frame shows the start";
    std::vector<int> seen;
    // The limit of 30 steps, about twice the length of a count, ends the loop even if the count
    // never stops; the check after it tells the two cases apart.
    for (int i = 0; i < 30 && num->IsCounting(); ++i) {
        Engine::Step(1);
        seen.push_back(num->currentValue);
    }
    EXPECT_FALSE(num->IsCounting());
    ASSERT_GE(seen.size(), 10u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Strictly between both ends halfway through: a jump at the first or last step would pass the
    // sorted check but not this one.
    EXPECT_GT(seen[seen.size() / 2], 10);
    EXPECT_LT(seen[seen.size() / 2], 40);
    EXPECT_EQ(seen.back(), 40);
    EXPECT_EQ(Shown(), "兵力上限 40");
    EXPECT_GE(Engine::Time(), 1.5) << "over 1.5 s";
    // Falling the same way.
    num->SetValue(10, true, "army_limit");
    // Half a second of 1.5 s, so the number has left 40 and is still short of 10.
    Engine::Step(5);
    EXPECT_LT(num->currentValue, 40);
    EXPECT_GT(num->currentValue, 10);
}

TEST_F(AnimationNumControlTest, ANewValueRestartsFromTheValueShown) {
    // Shown without a count, and 0 is not negative, so the next call does count.
    num->SetValue(0, false, "army_limit");
    num->SetValue(100, true, "army_limit");
    Engine::Step(5);
    const int shown = num->currentValue;
    ASSERT_GT(shown, 0);
    num->SetValue(10, true, "army_limit");
    EXPECT_EQ(num->currentValue, shown);
    // One step is enough to see the direction: a count that went on towards 100 could not fall
    // below the value shown.
    Engine::Step(1);
    EXPECT_LT(num->currentValue, shown) << "from the value shown down to 10";
    EXPECT_GT(num->currentValue, 10);
    for (int i = 0; i < 30 && num->IsCounting(); ++i) Engine::Step(1);
    EXPECT_EQ(num->currentValue, 10);
}

TEST_F(AnimationNumControlTest, AfterANegativeValueTheNextShowsAtOnce) {
    // A negative value leaves nothing to count from, which is why the animated 30 below starts no
    // count.
    num->SetValue(-5, false, "army_limit");
    num->SetValue(30, true, "army_limit");
    EXPECT_FALSE(num->IsCounting());
    EXPECT_EQ(Shown(), "兵力上限 30");
}

TEST_F(AnimationNumControlTest, AnInactiveElementKeepsTheOldValueUntilTheNextCall) {
    num->SetValue(10, true, "army_limit");
    num->Object()->SetActive(false);
    num->SetValue(40, true, "army_limit");
    // Two seconds, longer than a whole count, so one that had only been delayed would show up
    // here.
    Engine::Step(20);
    EXPECT_EQ(num->currentValue, 10);
    EXPECT_FALSE(num->IsCounting());
    num->Object()->SetActive(true);
    num->SetValue(40, false, "army_limit");
    EXPECT_EQ(Shown(), "兵力上限 40");
}

}  // namespace
}  // namespace tez::test
