/*
 * Computes camera positions and angles around a target, mostly on the x–z ground plane with the
 * height left alone. The distance helpers feed the functions that move the camera, which scale its
 * offset from the target. Where the target gives no direction, because the offset is zero, the
 * camera is left where it is. Inverse sines and cosines go through clamped wrappers, so rounding
 * cannot turn a ratio into NaN.
 */
#include "core/CameraUtils.h"

#include <cmath>
#include <limits>

#include "platform/frame/EngineRandom.h"

namespace tez {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

// The engine's float maths functions work in double and narrow the result.
float Atan2f(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), x));
}
float Sinf(float v) {
    return static_cast<float>(std::sin(static_cast<double>(v)));
}
float Cosf(float v) {
    return static_cast<float>(std::cos(static_cast<double>(v)));
}
float Clamp1(float v) {
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}
}  // namespace

Quaternion CameraUtils::CaseAngle(Vector3 _destPos, Vector3 camPos, Quaternion _quaternion, bool caseX) {
    // The arctangent gives the direction from the target to the camera, and the added 180 turns it
    // round to face the target. The pitch below is 45 for a camera 10 above and 10 away on the
    // ground.
    const float yaw = Atan2f(camPos.x - _destPos.x, camPos.z - _destPos.z) * kRad2Deg + 180.0f;
    const float pitch = caseX ? Atan2f(camPos.y - _destPos.y, GetVec2Distance(camPos, _destPos)) * kRad2Deg
                              : _quaternion.EulerAngles().x;
    return Quaternion::Euler(pitch, yaw, 0.0f);
}

float CameraUtils::GetVec2Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float CameraUtils::GetVec2Distance(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b);
}

float CameraUtils::GetVec3Distance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}

void CameraUtils::KeepDistance(Vector3 _destPos, platform::Transform& _camTr, float _expectDis) {
    const Vector3 cam = _camTr.Position();
    const float d = Vector3::Distance(cam, _destPos);
    // On the target itself there is no direction to move along, and the division below would be by
    // zero.
    if (d == 0) return;
    _camTr.SetPosition(_destPos + (cam - _destPos) * _expectDis / d);
}

Vector3 CameraUtils::KeepDistanceAndY(Vector3 _destPos, Vector3 _camPos, float _expectDis,
                                      CameraFollowType _followType) {
    // NaN marks a distance that cannot be reached, and it also remains for a follow type that is
    // neither of the two.
    float g = std::numeric_limits<float>::quiet_NaN();
    if (_followType == CameraFollowType::Distance2D) {
        g = _expectDis;
    } else if (_followType == CameraFollowType::Distance3D) {
        const float dy = _camPos.y - _destPos.y;
        // The ground side of a right triangle: distance 10 with a height difference of 6 leaves 8.
        // A height difference above the distance makes the root NaN.
        g = std::sqrt(_expectDis * _expectDis - dy * dy);
    }
    if (std::isnan(g)) return _camPos;
    const float h = GetVec2Distance(_camPos, _destPos);
    if (h == 0) return _camPos;
    // The share of the present offset to add: from 4 to 8 on the ground k is 1, so the offset is
    // added once more.
    const float k = g / h - 1.0f;
    return {_camPos.x + (_camPos.x - _destPos.x) * k, _camPos.y, _camPos.z + (_camPos.z - _destPos.z) * k};
}

Vector3 CameraUtils::KeepDistance2DAndY(Vector3 _destPos, Vector3 _camPos, float _expectDis) {
    return KeepDistanceAndY(_destPos, _camPos, _expectDis, CameraFollowType::Distance2D);
}

Vector3 CameraUtils::CasePointByTwoPoint(Vector3 _posA, Vector3 _posB, Vector3 _camPos, float _rotAngle) {
    // Equal in x and y (not z, as the data expects): spread the two apart.
    if (_posA.x == _posB.x && _posA.y == _posB.y) {
        _posA = _posA + Vector3{-1, 0, -1};
        _posB = _posB + Vector3{1, 0, 1};
    }
    const float cx = (_posA.x + _posB.x) / 2.0f;
    const float cz = (_posA.z + _posB.z) / 2.0f;
    const float r = GetVec2Distance(_posA, _posB) / 2.0f;
    // A and B on one ground point: a circle of radius 0 is its centre.
    if (r == 0) return {cx, _camPos.y, cz};
    // Each angle is recovered from B's own offset on one axis, so a _rotAngle of 0 gives B's
    // ground point at the camera's height.
    const float angleX = Asin((_posB.x - cx) / r) * kRad2Deg + _rotAngle;
    const float angleZ = Acos((_posB.z - cz) / r) * kRad2Deg + _rotAngle;
    return {cx + r * Sinf(angleX * kDeg2Rad), _camPos.y, cz + r * Cosf(angleZ * kDeg2Rad)};
}

// Rounding can push a ratio just past 1, where the library function would return NaN.
float CameraUtils::Asin(float _val) {
    return static_cast<float>(std::asin(static_cast<double>(Clamp1(_val))));
}

float CameraUtils::Acos(float _val) {
    return static_cast<float>(std::acos(static_cast<double>(Clamp1(_val))));
}

float CameraUtils::ControlAngleVal(float _val) {
    // The extra 360 keeps the dividend from going negative, since fmod keeps its sign: 190 becomes
    // 730, remainder 10, result -170.
    return std::fmod(_val + 180.0f + 360.0f, 360.0f) - 180.0f;
}

void CameraUtils::GetCircularRndPos(Vector3& _centerPos, float _minDis, float _maxDis) {
    // The angle is drawn before the radius; swapping the two draws would change the positions a
    // given generator state produces.
    const float theta = platform::EngineRandom::Range(0.0f, 360.0f) * kDeg2Rad;
    const float r = platform::EngineRandom::Range(_minDis, _maxDis);
    _centerPos.x += r * Cosf(theta);
    _centerPos.z -= r * Sinf(theta);
}

}  // namespace tez
