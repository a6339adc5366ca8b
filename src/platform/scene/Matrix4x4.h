// A 4 x 4 matrix in single precision for placements and projections: m[row][column], points as
// columns (the matrix times the point), so a translation sits in the last column. Perspective
// matrices follow the engine's convention: the camera looks along -z of view space and clip
// space runs from -1 to 1 on every axis.
#pragma once

#include "platform/scene/Vector.h"

namespace tez::platform {

struct Matrix4x4 {
    float m[4][4] = {};

    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 Rotate(Quaternion rotation);
    // Translation times rotation times scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees, width over height, near and far distances.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    // Every entry a finite number.
    bool IsFinite() const;
    // The inverse; the zero matrix for a singular or non-finite one (callers test IsFinite and
    // the determinant's sign through `invertible`).
    Matrix4x4 Inverse(bool* invertible = nullptr) const;

    // The point with w 1, divided by the resulting w (0 for a w of 0: no NaN or infinity).
    Vector3 MultiplyPoint(Vector3 point) const;
    // The point with w 1, the projective row left out (placements).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // The direction, without translation.
    Vector3 MultiplyVector(Vector3 direction) const;
};

}  // namespace tez::platform
