/*
 * Builds placement and projection matrices, multiplies and inverts them, and applies them to
 * points and directions. The builders start from the zero or the identity matrix and fill in the
 * entries that differ. Degenerate input, such as an empty view volume or a singular matrix, is met
 * with fixed fallback values, so these cases do not divide by zero.
 */
#include "platform/scene/Matrix4x4.h"

#include <cmath>

namespace tez::platform {

namespace {
constexpr float kDegToRad = 0.017453292f;
}  // namespace

// The right factor acts first: (a * b) applied to v equals a applied to (b * v).
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

// The resulting w is left undivided; MultiplyPoint does that division.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = a.m[i][0] * in[0] + a.m[i][1] * in[1] + a.m[i][2] * in[2] + a.m[i][3] * in[3];
    return {out[0], out[1], out[2], out[3]};
}

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 r = Identity();
    r.m[0][3] = offset.x;
    r.m[1][3] = offset.y;
    r.m[2][3] = offset.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r = Identity();
    r.m[0][0] = scale.x;
    r.m[1][1] = scale.y;
    r.m[2][2] = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The formulas below hold for a unit quaternion; another length would mix scaling into the
    // rotation.
    q = q.Normalized();
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r = Identity();
    r.m[0][0] = 1 - 2 * (y * y + z * z);
    r.m[0][1] = 2 * (x * y - z * w);
    // A quarter turn about y has y = w = 0.7071, which makes this entry 1 and m[2][0] -1, so +z
    // turns to +x.
    r.m[0][2] = 2 * (x * z + y * w);
    r.m[1][0] = 2 * (x * y + z * w);
    r.m[1][1] = 1 - 2 * (x * x + z * z);
    r.m[1][2] = 2 * (y * z - x * w);
    r.m[2][0] = 2 * (x * z - y * w);
    r.m[2][1] = 2 * (y * z + x * w);
    r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scale acts first and translation last, so the offset is neither scaled nor turned: with
    // scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands at x = 7.
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // Half the angle spans the centre to the top edge: 90 degrees gives tan 45 = 1 and f = 1.
    const float f = 1.0f / std::tan(fieldOfView * kDegToRad * 0.5f);
    Matrix4x4 r;
    r.m[0][0] = aspect != 0 ? f / aspect : 0;
    r.m[1][1] = f;
    const float depth = nearPlane - farPlane;
    // Near 1 and far 3 give -2 here and -3 in the next entry: z = -1 yields -1 / 1 = -1, and z =
    // -3 yields 3 / 3 = 1.
    r.m[2][2] = depth != 0 ? (farPlane + nearPlane) / depth : -1;
    r.m[2][3] = depth != 0 ? 2 * farPlane * nearPlane / depth : 0;
    // Makes the resulting w equal to -z, the distance ahead of the camera, which the later
    // division uses to shrink far things.
    r.m[3][2] = -1;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
    Matrix4x4 r = Identity();
    const float w = right - left, h = top - bottom, d = farPlane - nearPlane;
    // An axis of no extent is flattened to 0. Otherwise left 0 and right 10 give scale 0.2 and
    // offset -1, taking 0 to -1 and 10 to 1.
    r.m[0][0] = w != 0 ? 2 / w : 0;
    r.m[1][1] = h != 0 ? 2 / h : 0;
    // Negative because view space looks along -z: the near plane must come out at -1 and the far
    // plane at 1.
    r.m[2][2] = d != 0 ? -2 / d : 0;
    r.m[0][3] = w != 0 ? -(right + left) / w : 0;
    r.m[1][3] = h != 0 ? -(top + bottom) / h : 0;
    r.m[2][3] = d != 0 ? -(farPlane + nearPlane) / d : 0;
    return r;
}

bool Matrix4x4::IsFinite() const {
    for (const auto& row : m)
        for (float v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

Matrix4x4 Matrix4x4::Inverse(bool* invertible) const {
    // Gauss-Jordan with partial pivoting, in double so that projection matrices with large far
    // planes keep their precision.
    double a[4][8];
    // The left half starts as this matrix and the right half as the identity. Row steps that turn
    // the left into the identity turn the right into the inverse.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1 : 0;
        }
    // NaN or infinity skips the elimination altogether.
    bool ok = IsFinite();
    for (int col = 0; ok && col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        // The limit is absolute, not relative to the size of the entries, so a matrix of extremely
        // small entries also counts as singular.
        if (std::fabs(a[pivot][col]) < 1e-12) {
            ok = false;
            break;
        }
        if (pivot != col)
            for (int j = 0; j < 8; ++j) std::swap(a[pivot][j], a[col][j]);
        // Copied first, since the loop overwrites a[col][col] on the way; factor below is copied
        // for the same reason.
        const double scale = a[col][col];
        for (int j = 0; j < 8; ++j) a[col][j] /= scale;
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            const double factor = a[row][col];
            for (int j = 0; j < 8; ++j) a[row][j] -= factor * a[col][j];
        }
    }
    if (invertible != nullptr) *invertible = ok;
    Matrix4x4 r;
    if (!ok) return r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 v = *this * Vector4{p.x, p.y, p.z, 1};
    if (v.w == 0 || !std::isfinite(v.w)) return {0, 0, 0};
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}

// Matches MultiplyPoint when the last row is (0, 0, 0, 1), as TRS gives; a projection needs
// MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

}  // namespace tez::platform
