// The engine's value types for points and rotations, in single precision: 2D and 3D vectors
// (y up, the ground plane is x–z) and unit quaternions with the engine's Euler convention
// (angles in degrees; a rotation turns about z, then x, then y).
#pragma once

#include <cmath>

namespace tez::platform {

struct Vector2 {
    float x = 0, y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    // Exact comparison of the components.
    friend bool operator==(Vector2 a, Vector2 b) = default;

    static float Distance(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend Vector3 operator/(Vector3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    // Exact comparison of the components.
    friend bool operator==(Vector3 a, Vector3 b) = default;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component by component.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) {
        const Vector3 d = a - b;
        return std::sqrt(Dot(d, d));
    }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(Vector4 a, Vector4 b) = default;
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    friend bool operator==(Quaternion a, Quaternion b) = default;
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    // `v` turned by this rotation.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }

    // The rotation that undoes this one; the identity for a zero quaternion.
    static Quaternion Inverse(Quaternion q);
    // Of length 1; the identity for a zero quaternion.
    Quaternion Normalized() const;
    // The rotation about z by `z`, then about x by `x`, then about y by `y` degrees.
    static Quaternion Euler(float x, float y, float z);
    // The Euler angles of the rotation, each in [0, 360).
    Vector3 EulerAngles() const;
    // The rotation that turns +z onto `forward` and keeps +y as near `up` as it can. A zero
    // forward gives the identity; a forward along `up` turns +z onto it by the shortest arc.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
};

}  // namespace tez::platform
