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

// The look rotation turns +z onto the forward with +y kept up; its yaw reads back as the
// engine's (0 along +z, 90 along +x).
TEST(Vector, LookRotationTurnsForwardOntoTheDirection) {
    struct Case {
        Vector3 forward;
        float yaw, pitch;
    } cases[] = {{{0, 0, 1}, 0, 0},  {{1, 0, 0}, 90, 0},   {{0, 0, -1}, 180, 0}, {{-1, 0, 0}, 270, 0},
                 {{1, 0, 1}, 45, 0}, {{-3, 0, 3}, 315, 0}, {{0, -1, 1}, 0, 45},  {{2, 2, 0}, 90, 315}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const Quaternion q = Quaternion::LookRotation(c.forward);
        const Vector3 e = q.EulerAngles();
        EXPECT_NEAR(AngleGap(e.y, c.yaw), 0, 1e-3f);
        EXPECT_NEAR(AngleGap(e.x, c.pitch), 0, 1e-3f);
        EXPECT_NEAR(AngleGap(e.z, 0), 0, 1e-3f);
        const Vector3 turned = q * Vector3{0, 0, 1};
        const float n = std::sqrt(Vector3::Dot(c.forward, c.forward));
        EXPECT_NEAR(turned.x, c.forward.x / n, 1e-5f);
        EXPECT_NEAR(turned.y, c.forward.y / n, 1e-5f);
        EXPECT_NEAR(turned.z, c.forward.z / n, 1e-5f);
    }
    // No direction: no turn. Straight up, with no plane to keep +y in: still onto the direction.
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion{});
    const Vector3 up = Quaternion::LookRotation({0, 2, 0}) * Vector3{0, 0, 1};
    EXPECT_NEAR(up.y, 1, 1e-5f);
    EXPECT_NEAR((Quaternion::LookRotation({0, 0, -1}, {0, 0, -1}) * Vector3{0, 0, 1}).z, -1, 1e-5f);
    // Another up rolls the rotation: +y goes where up points, across the forward.
    const Quaternion rolled = Quaternion::LookRotation({0, 0, 1}, {1, 0, 0});
    const Vector3 rolledUp = rolled * Vector3{0, 1, 0};
    EXPECT_NEAR(rolledUp.x, 1, 1e-5f);
}

}  // namespace
}  // namespace tez::platform
