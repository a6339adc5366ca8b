#include "platform/scene/Vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tez::platform {
namespace {

float AngleGap(float a, float b) {
    return std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
}

TEST(Vector, EulerAnglesReadBackTheAnglesOfEuler) {
    struct Case {
        float x, y, z;
    } cases[] = {{0, 0, 0},       {30, 0, 0},  {45, 270, 0}, {10, 20, 30},
                 {350, 100, 200}, {89, 45, 0}, {270, 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z);
        const Vector3 e = Quaternion::Euler(c.x, c.y, c.z).EulerAngles();
        EXPECT_NEAR(AngleGap(e.x, c.x), 0, 2e-3f);
        EXPECT_NEAR(AngleGap(e.y, c.y), 0, 2e-3f);
        EXPECT_NEAR(AngleGap(e.z, c.z), 0, 2e-3f);
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LT(e.x, 360.0f);
    }
}

}  // namespace
}  // namespace tez::platform
