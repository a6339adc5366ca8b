/*
 * Intersects a line with a plane and measures vectors by their components.
 */
#include "core/Geometry3D.h"

#include <cmath>

namespace tez {

using platform::Vector3;

Vector3 Geometry3D::GetPlaneLineIntersectPoint(Vector3 P, Vector3 D, Vector3 P1, Vector3 D1) {
    const float along = Vector3::Dot(D, D1);
    if (along == 0) return {0, 0, 0};
    // Steps of D from P to the plane: (-8) / (-1) = 8 for P.y = 10, D.y = -1 and a level plane at
    // y = 2.
    const float t = Vector3::Dot(P1 - P, D1) / along;
    return P + D * t;
}

float Geometry3D::GetDistancePow2(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

float Geometry3D::GetDistance(Vector3 v) {
    return std::sqrt(GetDistancePow2(v));
}

}  // namespace tez
