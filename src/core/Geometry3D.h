// Line–plane intersection and vector lengths in 3D, single precision.
#pragma once

#include "platform/scene/Vector.h"

namespace tez {

class Geometry3D {
  public:
    using Vector3 = platform::Vector3;

    // Where the line through P with direction D meets the plane through P1 with normal D1; the
    // zero vector when the line runs parallel to the plane.
    static Vector3 GetPlaneLineIntersectPoint(Vector3 P, Vector3 D, Vector3 P1, Vector3 D1);
    static float GetDistancePow2(Vector3 v);
    static float GetDistance(Vector3 v);
};

}  // namespace tez
