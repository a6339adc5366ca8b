/*
 * Answers 2D questions about triangles, polygons, lines and segments, largely through the sign and
 * size of a cross product. The segment tests combine the collinearity and side predicates, and the
 * intersection point is computed after those have confirmed that one exists. Two further checks
 * compare coordinates directly, for arrival at a target and for position in a rectangle.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tez {

namespace {
using platform::Vector2;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

// The sign gives the turn from p1 to p2 around p0, positive when counterclockwise with y pointing
// up; the size is twice the triangle's area.
float Geometry::Xmult(Vector2 p1, Vector2 p2, Vector2 p0) {
    return Cross(p1 - p0, p2 - p0);
}

float Geometry::Xmult(float x1, float y1, float x2, float y2, float x0, float y0) {
    return Xmult({x1, y1}, {x2, y2}, {x0, y0});
}

bool Geometry::Zero(float num) {
    // Strict comparison: a value of exactly eps does not count as zero.
    return std::fabs(num) < eps;
}

float Geometry::GetTriangleArea(Vector2 p0, Vector2 p1, Vector2 p2) {
    return std::fabs(Xmult(p0, p1, p2)) / 2.0f;
}

float Geometry::GetTriangleArea(float x0, float y0, float x1, float y1, float x2, float y2) {
    return GetTriangleArea({x0, y0}, {x1, y1}, {x2, y2});
}

bool Geometry::IsPointInTriangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    return IsPointInTriangle(p.x, p.y, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
}

bool Geometry::IsPointInTriangle(float x, float y, float x0, float y0, float x1, float y1, float x2,
                                 float y2) {
    return IsPointInTriangle(x, y, x0, y0, x1, y1, x2, y2, std::min({x0, x1, x2}), std::min({y0, y1, y2}),
                             std::max({x0, x1, x2}), std::max({y0, y1, y2}));
}

bool Geometry::IsPointInTriangle(float x, float y, float x0, float y0, float x1, float y1, float x2, float y2,
                                 float minX, float minY, float maxX, float maxY) {
    // Applied first, so the area tolerance below can never accept a point outside the box.
    if (x < minX || y < minY || x > maxX || y > maxY) return false;
    const Vector2 p{x, y}, p0{x0, y0}, p1{x1, y1}, p2{x2, y2};
    // a, b and c are twice the signed areas of the triangles p forms with the sides, and d is
    // twice the whole. Inside, the sizes add up to |d|; outside they exceed it. For (0,0), (10,0),
    // (0,10) and p = (6,6): 60 + 20 + 60 - 100 = 40, so p is outside.
    const float a = Cross(p - p1, p0 - p1);
    const float b = Cross(p - p1, p2 - p1);
    const float c = Cross(p - p2, p0 - p2);
    const float d = Cross(p0 - p2, p1 - p2);
    const float sum = std::fabs(a) + std::fabs(b) + std::fabs(c) - std::fabs(d);
    // The float sum against the double 0.2 (not 0.2f): the data was tuned on that comparison.
    return static_cast<double>(sum) < 0.2;
}

bool Geometry::IsPointInPolygon(Vector2 p, const std::vector<Vector2>& pArr) {
    // Four vertices give the triangles 0-1-2 and 0-2-3.
    for (std::size_t i = 2; i < pArr.size(); ++i) {
        if (IsPointInTriangle(p, pArr[0], pArr[i - 1], pArr[i])) return true;
    }
    return false;
}

float Geometry::GetDis2BetweenPoint(Vector2 p0, Vector2 p1) {
    const Vector2 d = p0 - p1;
    return d.x * d.x + d.y * d.y;
}

float Geometry::GetDisBetweenPoint(Vector2 p0, Vector2 p1) {
    return std::sqrt(GetDis2BetweenPoint(p0, p1));
}

bool Geometry::DotOnLineSegment(Vector2 p, Vector2 l1, Vector2 l2) {
    // On each axis the product is negative between the ends, zero at an end and positive beyond,
    // so the ends count as on the segment. For x = 3 between 0 and 2 it is (-3) * (-1) = 3, which
    // fails.
    return Zero(Cross(p - l2, l1 - l2)) && (l1.x - p.x) * (l2.x - p.x) < eps &&
           (l1.y - p.y) * (l2.y - p.y) < eps;
}

bool Geometry::PLineSameSide(Vector2 p1, Vector2 p2, Vector2 l1, Vector2 l2) {
    const Vector2 line = l1 - l2;
    // A point on the line makes the product 0, so it shares a side with no other point.
    return Cross(line, p1 - l2) * Cross(line, p2 - l2) > eps;
}

bool Geometry::Parallel(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2) {
    return Zero(Cross(u1 - u2, v1 - v2));
}

bool Geometry::DotsInSameLine(Vector2 p1, Vector2 p2, Vector2 p3) {
    return Zero(Cross(p1 - p3, p2 - p3));
}

bool Geometry::LineSegmentIntersect(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2) {
    // Collinear segments need their own test: their side products are all 0, so the final check
    // would report a hit even for segments lying apart.
    if (DotsInSameLine(u1, u2, v1) && DotsInSameLine(u1, u2, v2)) {
        return DotOnLineSegment(u1, v1, v2) || DotOnLineSegment(u2, v1, v2) || DotOnLineSegment(v1, u1, u2) ||
               DotOnLineSegment(v2, u1, u2);
    }
    return !PLineSameSide(u1, u2, v1, v2) && !PLineSameSide(v1, v2, u1, u2);
}

Vector2 Geometry::GetLineInterSection(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2) {
    // t is the crossing's position along u1 to u2 and is not limited to 0..1. For u (0,0)-(1,0)
    // and v (5,-1)-(5,1) it is 10 / 2 = 5, giving (5,0).
    const float t = Cross(u1 - v1, v1 - v2) / Cross(u1 - u2, v1 - v2);
    return {u1.x + (u2.x - u1.x) * t, u1.y + (u2.y - u1.y) * t};
}

Vector2 Geometry::GetLineInterSection(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2, Vector2 /*ignored*/) {
    return GetLineInterSection(u1, u2, v1, v2);
}

bool Geometry::GetLSegmentInterSection(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2, Vector2& point) {
    // Ruling out parallel segments first keeps the divisor in GetLineInterSection away from zero.
    if (Parallel(u1, u2, v1, v2) || !LineSegmentIntersect(u1, u2, v1, v2)) {
        point = {0, 0};
        return false;
    }
    point = GetLineInterSection(u1, u2, v1, v2);
    return true;
}

bool Geometry::CaseReachTargetV3d(Vector3 curPoint, Vector3 start, Vector3 end) {
    // A product is positive when the point lies beyond start or end on that axis, and 0 level with
    // either. z takes no part in these two tests.
    return curPoint == end || (curPoint.x - start.x) * (curPoint.x - end.x) > 0 ||
           (curPoint.y - start.y) * (curPoint.y - end.y) > 0;
}

bool Geometry::CasePointInRect(float pointX, float pointY, float x, float y, float width, float height) {
    // The far edges are excluded, so rectangles laid side by side do not both claim a point on
    // their common edge.
    return x <= pointX && pointX < x + width && y <= pointY && pointY < y + height;
}

}  // namespace tez
