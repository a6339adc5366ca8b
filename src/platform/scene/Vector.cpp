/*
 * Converts between Euler angles, turned axes and quaternions. LookRotation builds three
 * perpendicular axes and hands them to FromAxes, while EulerAngles undoes Euler by reading matrix
 * entries that hold only for a unit quaternion. Degenerate input, such as a zero quaternion or a
 * zero forward, gives the identity instead of a division by zero.
 */
#include "platform/scene/Vector.h"

namespace tez::platform {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-6 rounds to exactly 360
// when 360 is added; the last test turns that into 0.
float To360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}
}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * kDegToRad * 0.5f, hy = y * kDegToRad * 0.5f, hz = z * kDegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor turns first, so this order is what makes it z, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n == 0) return {};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0) return {};
    return {x / n, y / n, z / n, w / n};
}

namespace {
Vector3 Unit(Vector3 v, float length) {
    return v / length;
}
float Length(Vector3 v) {
    return std::sqrt(Vector3::Dot(v, v));
}

// The quaternion of the rotation matrix whose columns are the turned axes.
Quaternion FromAxes(Vector3 ax, Vector3 ay, Vector3 az) {
    // Each branch divides by four times a component that is large in its case, which keeps s away
    // from 0. A half turn about y has trace -1 and takes the third branch: s = 4, q = (0, 1, 0,
    // 0).
    const float trace = ax.x + ay.y + az.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(ay.z - az.y) / s, (az.x - ax.z) / s, (ax.y - ay.x) / s, 0.25f * s};
    } else if (ax.x > ay.y && ax.x > az.z) {
        const float s = std::sqrt(1.0f + ax.x - ay.y - az.z) * 2.0f;
        q = {0.25f * s, (ay.x + ax.y) / s, (az.x + ax.z) / s, (ay.z - az.y) / s};
    } else if (ay.y > az.z) {
        const float s = std::sqrt(1.0f + ay.y - ax.x - az.z) * 2.0f;
        q = {(ay.x + ax.y) / s, 0.25f * s, (az.y + ay.z) / s, (az.x - ax.z) / s};
    } else {
        const float s = std::sqrt(1.0f + az.z - ax.x - ay.y) * 2.0f;
        q = {(az.x + ax.z) / s, (az.y + ay.z) / s, 0.25f * s, (ax.y - ay.x) / s};
    }
    return q.Normalized();
}
}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    constexpr float kTiny = 1e-6f;
    const float length = Length(forward);
    if (length < kTiny) return {};
    const Vector3 az = Unit(forward, length);
    Vector3 ax = Vector3::Cross(up, az);
    const float side = Length(ax);
    if (side < kTiny) {
        // No plane to keep `up` in: the shortest arc from +z.
        const Vector3 axis = Vector3::Cross({0, 0, 1}, az);
        const float axisLength = Length(axis);
        // A forward along -z leaves no axis to turn about either, so a half turn about y is
        // chosen.
        if (axisLength < kTiny) return az.z > 0 ? Quaternion{} : Quaternion{0, 1, 0, 0};
        const float angle = std::atan2(axisLength, az.z) * 0.5f;
        const Vector3 n = Unit(axis, axisLength) * std::sin(angle);
        return {n.x, n.y, n.z, std::cos(angle)};
    }
    ax = Unit(ax, side);
    return FromAxes(ax, Vector3::Cross(az, ax), az);
}

Vector3 Quaternion::EulerAngles() const {
    // Entries of the rotation matrix R = Ry · Rx · Rz that the three angles come from.
    const float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float clamped = sinX > 1.0f ? 1.0f : (sinX < -1.0f ? -1.0f : sinX);
    const float ax = std::asin(clamped);
    float ay, az;
    // The cut-off lies about 0.8 degrees from vertical; beyond it both atan2 arguments shrink
    // towards 0. Since asin stays within ±90, Euler(120, 0, 0) reads back as (60, 180, 180), the
    // same rotation.
    if (std::fabs(clamped) < 0.9999f) {
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Looking straight up or down: only the sum of y and z turns, so z is taken as 0.
        ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        az = 0.0f;
    }
    return {To360(ax * kRadToDeg), To360(ay * kRadToDeg), To360(az * kRadToDeg)};
}

}  // namespace tez::platform
