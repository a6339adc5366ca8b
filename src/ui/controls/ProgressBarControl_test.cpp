/*
 * Checks that the element passes reads and writes through to the slider on its own object, and
 * that it still answers when there is none.
 */
#include "ui/controls/ProgressBarControl.h"

#include <gtest/gtest.h>

#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;

struct ProgressBarControlTest : test::UiTestFixture {};

TEST_F(ProgressBarControlTest, WrapsTheSliderOfItsObject) {
    SceneObject* o = Box("Bar", nullptr, 200, 20);
    // The slider has to be added first, because the element looks for it once, on creation.
    auto* slider = o->AddComponent<platform::Slider>();
    auto* bar = o->AddComponent<ProgressBarControl>();
    ASSERT_EQ(bar->slider, slider);

    bar->SetMinValue(10);
    bar->SetMaxValue(20);
    bar->SetValue(25);
    EXPECT_FLOAT_EQ(slider->MinValue(), 10);
    EXPECT_FLOAT_EQ(bar->maxValue(), 20);
    // The slider keeps its range.
    EXPECT_FLOAT_EQ(bar->value(), 20);
    // Writing to the slider directly shows that the element keeps no value of its own.
    slider->SetValue(15);
    EXPECT_FLOAT_EQ(bar->value(), 15);
    EXPECT_TRUE(bar->IsEnabled());
    bar->SetIsEnabled(false);
    EXPECT_FALSE(slider->Enabled());
}

TEST_F(ProgressBarControlTest, WithoutASliderReadsNothing) {
    auto* bar = Box("Bar", nullptr, 200, 20)->AddComponent<ProgressBarControl>();
    // Both writes must pass without effect, leaving the reads at 0 and false.
    bar->SetValue(3);
    bar->SetIsEnabled(true);
    EXPECT_EQ(bar->slider, nullptr);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->IsEnabled());
}

}  // namespace
}  // namespace tez
