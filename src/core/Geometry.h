// 2D geometry on single-precision points: cross products, point-in-triangle and polygon tests
// with tolerances, segment intersection, and whether a moving point has passed its target.
// All in float, as the board's numbers are reproduced elsewhere.
#pragma once

#include <vector>

#include "platform/scene/Vector.h"

namespace tez {

class Geometry {
  public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;

    // Tolerance of the collinearity and side tests.
    static constexpr float eps = 1e-7f;

    // (p1 − p0) × (p2 − p0).
    static float Xmult(Vector2 p1, Vector2 p2, Vector2 p0);
    static float Xmult(float x1, float y1, float x2, float y2, float x0, float y0);
    static bool Zero(float num);
    static float GetTriangleArea(Vector2 p0, Vector2 p1, Vector2 p2);
    static float GetTriangleArea(float x0, float y0, float x1, float y1, float x2, float y2);

    // Inside the bounding box (edges included) and |a| + |b| + |c| − |d| < 0.2: the tolerance is
    // absolute, so points just outside an edge count as inside.
    static bool IsPointInTriangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2);
    static bool IsPointInTriangle(float x, float y, float x0, float y0, float x1, float y1, float x2,
                                  float y2);
    static bool IsPointInTriangle(float x, float y, float x0, float y0, float x1, float y1, float x2,
                                  float y2, float minX, float minY, float maxX, float maxY);
    // In one of the fan triangles (v0, v[i − 1], v[i]); false for fewer than 3 vertices. Exact
    // for convex polygons.
    static bool IsPointInPolygon(Vector2 p, const std::vector<Vector2>& pArr);

    static float GetDis2BetweenPoint(Vector2 p0, Vector2 p1);
    static float GetDisBetweenPoint(Vector2 p0, Vector2 p1);
    static bool DotOnLineSegment(Vector2 p, Vector2 l1, Vector2 l2);
    // p1 and p2 strictly on the same side of the line l1 l2.
    static bool PLineSameSide(Vector2 p1, Vector2 p2, Vector2 l1, Vector2 l2);
    static bool Parallel(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2);
    static bool DotsInSameLine(Vector2 p1, Vector2 p2, Vector2 p3);
    static bool LineSegmentIntersect(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2);
    // The crossing of the lines u1 u2 and v1 v2; parallel lines give non-finite coordinates.
    static Vector2 GetLineInterSection(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2);
    // The fifth argument is not used.
    static Vector2 GetLineInterSection(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2, Vector2 ignored);
    // False and (0, 0) for parallel (overlapping collinear included) or disjoint segments.
    static bool GetLSegmentInterSection(Vector2 u1, Vector2 u2, Vector2 v1, Vector2 v2, Vector2& point);
    // The point is the end point, or has left the box spanned by start and end on x or y.
    static bool CaseReachTargetV3d(Vector3 curPoint, Vector3 start, Vector3 end);
    // x ≤ pointX < x + width and y ≤ pointY < y + height.
    static bool CasePointInRect(float pointX, float pointY, float x, float y, float width, float height);
};

}  // namespace tez
