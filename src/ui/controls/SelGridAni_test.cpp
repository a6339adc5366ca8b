/*
 * Samples the scale over 200 frames of 0.01 s, 2 s in all and so longer than one period, and
 * compares the extremes with the bounds for the default sizes.
 */
#include "ui/controls/SelGridAni.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/frame/Engine.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

struct SelGridAniTest : test::UiTestFixture {};

TEST_F(SelGridAniTest, PulsesBetweenTheBoundsOverAPeriod) {
    platform::SceneObject* o = platform::SceneObject::Create("Sel");
    auto* ani = o->AddComponent<SelGridAni>();
    // Unequal axes show that the factor multiplies each axis separately; y, at 1, gives the factor
    // itself.
    ani->defScale = {2, 1, 1};
    // Both start outside the range of the pulse, so the first sample replaces them.
    float low = 10, high = 0;
    // One period of sin(t x 3.8) is 2 pi / 3.8, about 1.65 s.
    for (int i = 0; i < 200; ++i) {
        platform::Engine::StepSeconds(0.01);
        const platform::Vector3 s = o->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(s.x, 2 * s.y);
        low = std::min(low, s.y);
        high = std::max(high, s.y);
    }
    // Samples are 0.038 rad apart, so the nearest one misses an extreme by about 0.00002, well
    // within the tolerance.
    EXPECT_NEAR(low, 1.18f, 0.002f);
    EXPECT_NEAR(high, 1.38f, 0.002f);
}

}  // namespace
}  // namespace tez
