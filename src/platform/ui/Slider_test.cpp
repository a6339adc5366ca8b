/*
 * Tests the slider through its public methods and simulated pointer input: presses and drags on a
 * bar, a table of range cases, and the anchors of the fill and handle children. The steps within
 * the pointer test build on each other, since each starts from the value the last one left.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/EventTesting.h"
#include "tests/support/UiInput.h"

namespace tez::platform {
namespace {

class SliderTest : public testing::UiEventTest {};

TEST_F(SliderTest, PointerSetsTheValueWithinTheRange) {
    Canvas& canvas = OverlayCanvas("canvas");
    SceneObject& bar = AddBox(*canvas.Object(), "bar", {100, 100, 200, 20});
    bar.AddComponent<Image>();
    Slider& slider = *bar.AddComponent<Slider>();
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    // Attached after the range is set up, so the list holds pointer changes only.
    slider.onValueChanged = [&](float v) { changes.push_back(v); };

    // 52 of 200 pixels in: 2.6, rounded.
    test::ClickAt({152, 110});
    EXPECT_EQ(slider.Value(), 3);
    // A drag moves it at once (no threshold), past the end it stays at the maximum.
    test::PressAt({150, 110});
    // The press at 150 gives 2.5, which std::round takes up to 3, and 155 gives 2.75, also 3.
    // Neither is a change, so neither reaches the list.
    test::MoveTo({155, 110});
    EXPECT_EQ(slider.Value(), 3);
    // 300 of 200 pixels in: the fraction 1.5 is cut to 1, which gives 10.
    test::MoveTo({400, 110});
    test::Release();
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(changes, (std::vector<float>{3, 10})) << "once per real change";

    slider.SetInteractable(false);
    // This press would bring the value down near the minimum, so a value still at 10 shows that it
    // was ignored.
    test::ClickAt({110, 110});
    EXPECT_EQ(slider.Value(), 10);
    slider.SetInteractable(true);
    // Interactable is on again, so this checks the enabled condition by itself.
    slider.SetEnabled(false);
    test::ClickAt({110, 110});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(SliderTest, ValuesKeptInRange) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {"inside", 0, 1, false, 0.25f, 0.25f},
        {"below", 0, 1, false, -3, 0},
        {"above", 0, 1, false, 3, 1},
        {"whole numbers round", 0, 10, true, 4.6f, 5},
        {"reversed range", 10, 0, false, 12, 10},
        {"not a number is ignored", 0, 1, false, NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slider& slider = *SceneObject::Create("slider")->AddComponent<Slider>();
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        // Setting the bounds one at a time can move the value: in the reversed case a minimum of
        // 10 beside the default maximum of 1 lifts 0 to 1. Going back to the lower bound gives the
        // cases a known start, which the ignored NAN must leave in place.
        slider.SetValueWithoutNotify(std::min(c.min, c.max));
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.expected);
    }
    Slider& slider = *SceneObject::Create("slider")->AddComponent<Slider>();
    slider.SetValue(0.8f);
    int changes = 0;
    slider.onValueChanged = [&](float) { ++changes; };
    slider.SetMaxValue(0.5f);
    EXPECT_EQ(slider.Value(), 0.5f) << "a narrower range moves the value";
    EXPECT_EQ(changes, 1);
    // The value now sits on the new maximum: 0.5 / 0.5.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
}

// The fill stretches from the start to the value and the handle, found by its path, sits at it;
// a slider from bottom to top does the same on the other axis.
TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    Canvas& canvas = OverlayCanvas("canvas");
    SceneObject& bar = AddBox(*canvas.Object(), "bar", {100, 100, 200, 20});
    SceneObject& fillArea = AddBox(bar, "Fill Area", {0, 0, 200, 20});
    AddBox(fillArea, "Fill", {0, 0, 200, 20});
    SceneObject& handleArea = AddBox(bar, "Handle Slide Area", {0, 0, 200, 20});
    AddBox(handleArea, "Handle", {0, 0, 20, 20});
    Slider& slider = *bar.AddComponent<Slider>();
    slider.SetMaxValue(100);
    slider.SetFillRect("Fill Area/Fill");
    slider.SetHandleRect("Handle Slide Area/Handle");
    // 40 of 100 puts the fill's end and both handle anchors at 0.4.
    slider.SetValue(40);
    const RectTransform& fill = RectTransform::Of(*bar.FindChild("Fill Area/Fill"));
    const RectTransform& handle = RectTransform::Of(*bar.FindChild("Handle Slide Area/Handle"));
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.4f);
    slider.SetDirection(Slider::Direction::BottomToTop);
    // SetDirection itself moves no anchors; this value change does, now along y.
    slider.SetValueWithoutNotify(75);
    EXPECT_FLOAT_EQ(handle.AnchorMin().y, 0.75f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().y, 0.75f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.4f) << "the other axis stays";
}

}  // namespace
}  // namespace tez::platform
