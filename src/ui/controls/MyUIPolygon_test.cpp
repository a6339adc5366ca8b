#include "ui/controls/MyUIPolygon.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/PolygonControl.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;
using platform::Vector2;

struct MyUIPolygonTest : test::UiTestFixture {
    // A 120 x 100 radar with its pivot at the centre, below a control's root.
    MyUIPolygonTest() {
        root = Box("Radar", nullptr, 200, 200);
        SceneObject* o = Box("Polygon", Box("Frame", root, 200, 200), 120, 100);
        platform::RectTransform::Of(*o).SetPivot({0.5f, 0.5f});
        polygon = o->AddComponent<MyUIPolygon>();
        polygon->sides = 6;
        polygon->thickness = 80;
        platform::Engine::Step();
    }
    static float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
    SceneObject* root = nullptr;
    MyUIPolygon* polygon = nullptr;
};

TEST_F(MyUIPolygonTest, SizeFollowsTheRectangleAndBoundsThickness) {
    EXPECT_FLOAT_EQ(polygon->size, 100);
    EXPECT_FLOAT_EQ(polygon->thickness, 50);
    polygon->thickness = -3;
    platform::Engine::Step();
    EXPECT_FLOAT_EQ(polygon->thickness, 0);
}

TEST_F(MyUIPolygonTest, SixValuesOnSixSidesDrawARegularHexagon) {
    PolygonControl control(root);
    polygon->fill = false;
    control.ShowInfo({0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.5f});
    EXPECT_TRUE(polygon->fill);
    EXPECT_TRUE(polygon->VerticesDirty());

    const auto quads = polygon->PopulateMesh();
    // The wrong length was replaced by sides + 1 values of 1.
    EXPECT_EQ(polygon->VerticesDistances, std::vector<float>(7, 1.0f));
    ASSERT_EQ(quads.size(), 6u);
    for (size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        // Full size: pivot x 0.5 of the 100 size, pointing away from the angle.
        EXPECT_NEAR(Length(quads[i][1]), 50, 1e-4f);
        const float a = static_cast<float>(i + 1) * std::numbers::pi_v<float> / 3;
        EXPECT_NEAR(quads[i][1].x, -50 * std::cos(a), 1e-3f);
        EXPECT_NEAR(quads[i][1].y, -50 * std::sin(a), 1e-3f);
        EXPECT_EQ(quads[i][2], (Vector2{}));
        EXPECT_EQ(quads[i][3], (Vector2{}));
        if (i > 0) {
            EXPECT_EQ(quads[i][0], quads[i - 1][1]);
        }
    }
    // The outline closes where it started.
    EXPECT_NEAR(quads.back()[1].x, quads.front()[0].x, 1e-3f);
    EXPECT_NEAR(quads.back()[1].y, quads.front()[0].y, 1e-3f);
}

TEST_F(MyUIPolygonTest, DistancesOutlineAndRotation) {
    polygon->sides = 4;
    polygon->fill = false;
    polygon->thickness = 10;
    polygon->rotation = 90;
    // The closing 0.9 is overwritten by the first value.
    polygon->VerticesDistances = {1.0f, 0.5f, 1.0f, 0.5f, 0.9f};
    const auto quads = polygon->PopulateMesh();
    EXPECT_FLOAT_EQ(polygon->VerticesDistances.back(), 1.0f);
    ASSERT_EQ(quads.size(), 4u);
    struct Case {
        size_t quad;
        Vector2 outer, inner;
    };
    // Quad i ends at vertex i + 1, at (i + 1) x 90 + 90 degrees; the points lie opposite the
    // angle, the inner ones 10 nearer the centre.
    const Case cases[] = {
        {0, {25, 0}, {15, 0}},
        {1, {0, 50}, {0, 40}},
        {2, {-25, 0}, {-15, 0}},
        {3, {0, -50}, {0, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quad);
        EXPECT_NEAR(quads[c.quad][1].x, c.outer.x, 1e-3f);
        EXPECT_NEAR(quads[c.quad][1].y, c.outer.y, 1e-3f);
        EXPECT_NEAR(quads[c.quad][2].x, c.inner.x, 1e-3f);
        EXPECT_NEAR(quads[c.quad][2].y, c.inner.y, 1e-3f);
    }
}

TEST_F(MyUIPolygonTest, ShowInfoWithoutAPolygonDoesNothing) {
    PolygonControl control(Box("Empty", nullptr, 10, 10));
    EXPECT_NO_THROW(control.ShowInfo({1, 1, 1}));
}

}  // namespace
}  // namespace tez
