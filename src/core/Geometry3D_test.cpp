/*
 * Checks line and plane crossings, the parallel case and vector lengths with values that are exact
 * in float.
 */
#include "core/Geometry3D.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

using platform::Vector3;

TEST(Geometry3D, PlaneLineIntersection) {
    EXPECT_EQ(Geometry3D::GetPlaneLineIntersectPoint({0, 10, 0}, {0, -1, 0}, {5, 2, 5}, {0, 1, 0}),
              (Vector3{0, 2, 0}));
    // D need not have unit length: t = (-10) / (-1) = 10, so x moves from 1 to 11.
    EXPECT_EQ(Geometry3D::GetPlaneLineIntersectPoint({1, 10, 1}, {1, -1, 0}, {0, 0, 0}, {0, 1, 0}),
              (Vector3{11, 0, 1}));
    // Parallel to the plane: the zero vector.
    EXPECT_EQ(Geometry3D::GetPlaneLineIntersectPoint({0, 10, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}),
              (Vector3{0, 0, 0}));
    EXPECT_EQ(Geometry3D::GetDistancePow2({2, 3, 6}), 49.0f);
    EXPECT_EQ(Geometry3D::GetDistance({2, 3, 6}), 7.0f);
}

}  // namespace
}  // namespace tez
