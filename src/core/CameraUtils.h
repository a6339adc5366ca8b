// Places and turns the battle-board camera around a target point: look-at angles, keeping a
// distance on the ground plane (x–z), orbiting between two points, random ring positions.
// Angles in degrees unless stated; single precision. Main thread only.
#pragma once

#include <cstdint>

#include "platform/scene/Transform.h"
#include "platform/scene/Vector.h"

namespace tez {

enum class CameraFollowType : int32_t { Distance3D = 0, Distance2D = 1 };

class CameraUtils {
  public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;

    // The rotation (pitch, yaw, 0) that looks from camPos towards _destPos; with caseX false
    // the pitch is kept from _quaternion.
    static Quaternion CaseAngle(Vector3 _destPos, Vector3 camPos, Quaternion _quaternion, bool caseX);
    // Distance on the ground plane.
    static float GetVec2Distance(Vector3 a, Vector3 b);
    static float GetVec2Distance(Vector2 a, Vector2 b);
    static float GetVec3Distance(Vector3 a, Vector3 b);
    // Moves the camera along the line from the target so that it stands _expectDis away (in
    // world space).
    static void KeepDistance(Vector3 _destPos, platform::Transform& _camTr, float _expectDis);
    // The camera keeps its height and moves along the ground line from the target through it;
    // the camera unchanged when the distance cannot be reached or it stands above the target.
    static Vector3 KeepDistanceAndY(Vector3 _destPos, Vector3 _camPos, float _expectDis,
                                    CameraFollowType _followType);
    static Vector3 KeepDistance2DAndY(Vector3 _destPos, Vector3 _camPos, float _expectDis);
    // Turns the camera by _rotAngle about the middle of A and B on the ground plane.
    static Vector3 CasePointByTwoPoint(Vector3 _posA, Vector3 _posB, Vector3 _camPos, float _rotAngle);
    // In radians, of the value clamped to [−1, 1].
    static float Asin(float _val);
    static float Acos(float _val);
    // Into [−180, 180) for values from −540 up.
    static float ControlAngleVal(float _val);
    // Moves the centre by a random angle and a random radius in [_minDis, _maxDis] on the
    // ground plane, drawn from the engine's generator (not MathUtils).
    static void GetCircularRndPos(Vector3& _centerPos, float _minDis, float _maxDis);
};

}  // namespace tez
