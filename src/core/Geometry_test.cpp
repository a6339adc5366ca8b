/*
 * Tests the geometry functions with small coordinates whose results can be worked out by hand.
 * Tables of cases probe both sides of a boundary: the triangle tolerance, touching and overlapping
 * segments, and the moment a moving point counts as arrived. Exact comparison is used where the
 * float results are exact.
 */
#include "core/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tez {
namespace {

using platform::Vector2;
using platform::Vector3;

TEST(Geometry, CrossProductsAndAreas) {
    EXPECT_EQ(Geometry::Xmult(Vector2{1, 0}, Vector2{0, 1}, Vector2{0, 0}), 1.0f);
    // The points come in the opposite turning order to the line above, so the sign flips.
    EXPECT_EQ(Geometry::Xmult(0, 1, 1, 0, 0, 0), -1.0f);
    EXPECT_EQ(Geometry::GetTriangleArea(Vector2{0, 0}, Vector2{4, 0}, Vector2{0, 3}), 6.0f);
    // The area ignores the order of the vertices, since the sign is dropped.
    EXPECT_EQ(Geometry::GetTriangleArea(0, 0, 0, 3, 4, 0), 6.0f);
    EXPECT_TRUE(Geometry::Zero(9e-8f));
    EXPECT_FALSE(Geometry::Zero(-1e-7f));
    EXPECT_EQ(Geometry::GetDis2BetweenPoint({0, 0}, {3, 4}), 25.0f);
    EXPECT_EQ(Geometry::GetDisBetweenPoint({0, 0}, {3, 4}), 5.0f);
}

TEST(Geometry, PointInTriangleHasAnAbsoluteTolerance) {
    // For a point past the long edge the area sum exceeds the whole by twice that edge's cross
    // product. At (5, 5.005) the excess is 2 * 0.05 = 0.1, below 0.2; at (5, 5.2) it is 2 * 2 = 4.
    const Vector2 a{0, 0}, b{10, 0}, c{0, 10};
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{0, 0}, true},     {{5, 0}, true},           {{5, 5}, true},
        {{2, 2}, true},     {{5, 5.005f}, true},       // just past the long edge, within the tolerance
        {{5, 5.2f}, false}, {{0.05f, -0.05f}, false},  // outside the box
        {{11, 0}, false},   {{6, 6}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.p.x << "," << k.p.y);
        EXPECT_EQ(Geometry::IsPointInTriangle(k.p, a, b, c), k.inside);
        // The same point through the overload taking separate coordinates, which must agree.
        EXPECT_EQ(Geometry::IsPointInTriangle(k.p.x, k.p.y, 0, 0, 10, 0, 0, 10), k.inside);
    }
    // A triangle of doubled area below 0.2 takes its whole box.
    EXPECT_TRUE(Geometry::IsPointInTriangle(Vector2{0.09f, 0.09f}, Vector2{0, 0}, Vector2{0.1f, 0},
                                            Vector2{0, 0.1f}));
    // The box given by the caller is used as it is.
    EXPECT_FALSE(Geometry::IsPointInTriangle(2, 2, 0, 0, 10, 0, 0, 10, 3, 3, 10, 10));
}

TEST(Geometry, PointInPolygonUsesFanTriangles) {
    const std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // The diagonal from (0,0) to (4,4) splits the square: this point lies in the second fan
    // triangle and the next in the first.
    EXPECT_TRUE(Geometry::IsPointInPolygon({1, 3}, square));
    EXPECT_TRUE(Geometry::IsPointInPolygon({3, 1}, square));
    EXPECT_FALSE(Geometry::IsPointInPolygon({5, 1}, square));
    EXPECT_FALSE(Geometry::IsPointInPolygon({1, 1}, {{0, 0}, {4, 0}}));
    EXPECT_FALSE(Geometry::IsPointInPolygon({1, 1}, {}));
}

TEST(Geometry, SegmentIntersection) {
    // The two flags differ for overlapping collinear segments, which intersect but have no single
    // crossing point.
    struct Case {
        const char* name;
        Vector2 u1, u2, v1, v2;
        bool intersect;
        bool segmentPoint;
        Vector2 point;
    } cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, {1, 1}},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, false, {0, 0}},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, false, {0, 0}},
        {"touching end", {0, 0}, {2, 0}, {2, 0}, {2, 5}, true, true, {2, 0}},
        {"apart", {0, 0}, {1, 1}, {3, 0}, {3, 5}, false, false, {0, 0}},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Geometry::LineSegmentIntersect(c.u1, c.u2, c.v1, c.v2), c.intersect);
        // Starts at a value no case expects, so the test notices if a failed call leaves the point
        // unwritten.
        Vector2 point{9, 9};
        EXPECT_EQ(Geometry::GetLSegmentInterSection(c.u1, c.u2, c.v1, c.v2, point), c.segmentPoint);
        EXPECT_EQ(point, c.point);
    }
    // The crossing lies outside the first segment, as this function treats its arguments as
    // endless lines.
    EXPECT_EQ(Geometry::GetLineInterSection({0, 0}, {1, 0}, {5, -1}, {5, 1}), (Vector2{5, 0}));
    EXPECT_EQ(Geometry::GetLineInterSection({0, 0}, {1, 0}, {5, -1}, {5, 1}, {7, 7}), (Vector2{5, 0}));
    // The divisor is 0 and the dividend is not, so t is infinite and so is x.
    EXPECT_FALSE(std::isfinite(Geometry::GetLineInterSection({0, 0}, {1, 0}, {0, 1}, {1, 1}).x));
}

TEST(Geometry, LinePredicates) {
    EXPECT_TRUE(Geometry::DotOnLineSegment({1, 1}, {0, 0}, {2, 2}));
    EXPECT_TRUE(Geometry::DotOnLineSegment({2, 2}, {0, 0}, {2, 2}));
    // On the line but past the end: the product of the x differences is (-3) * (-1) = 3.
    EXPECT_FALSE(Geometry::DotOnLineSegment({3, 3}, {0, 0}, {2, 2}));
    // Between the ends on both axes, but the cross product is about 0.2, so the point is off the
    // line.
    EXPECT_FALSE(Geometry::DotOnLineSegment({1, 1.1f}, {0, 0}, {2, 2}));
    EXPECT_TRUE(Geometry::PLineSameSide({0, 1}, {5, 2}, {0, 0}, {1, 0}));
    EXPECT_FALSE(Geometry::PLineSameSide({0, 1}, {5, -2}, {0, 0}, {1, 0}));
    // The first point lies on the line itself, which belongs to neither side.
    EXPECT_FALSE(Geometry::PLineSameSide({0, 0}, {5, 2}, {0, 0}, {1, 0}));
    EXPECT_TRUE(Geometry::Parallel({0, 0}, {1, 1}, {5, 0}, {7, 2}));
    EXPECT_TRUE(Geometry::DotsInSameLine({0, 0}, {1, 1}, {-3, -3}));
}

TEST(Geometry, ReachingTheTarget) {
    const Vector3 start{0, 0, 0}, end{10, 5, 0};
    // Passing the end on a single axis is enough: (11,3) gives 11 * 1 > 0 on x. At (10,4) x is
    // level with the end, but its product is 0 and the y product is negative, so the point is
    // still on its way. (10,5,1) differs from the end in z alone and does not count.
    struct Case {
        Vector3 cur;
        bool reached;
    } cases[] = {
        {{10, 5, 0}, true}, {{11, 3, 0}, true},  {{4, 6, 0}, true},  {{-1, 2, 0}, true},
        {{4, 2, 0}, false}, {{10, 4, 0}, false}, {{0, 0, 0}, false}, {{10, 5, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cur.x << "," << c.cur.y << "," << c.cur.z);
        EXPECT_EQ(Geometry::CaseReachTargetV3d(c.cur, start, end), c.reached);
    }
    // The near corner belongs to the rectangle, while x = 10 on the next line is already outside.
    EXPECT_TRUE(Geometry::CasePointInRect(0, 0, 0, 0, 10, 10));
    EXPECT_FALSE(Geometry::CasePointInRect(10, 5, 0, 0, 10, 10));
    EXPECT_FALSE(Geometry::CasePointInRect(5, -0.1f, 0, 0, 10, 10));
}

}  // namespace
}  // namespace tez
