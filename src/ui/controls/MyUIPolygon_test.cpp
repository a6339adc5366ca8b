#include "ui/controls/MyUIPolygon.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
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

// Two radars on a 128 x 64 screen against a golden picture: six values on six sides (not one
// per vertex plus the closing one, so all reach the rim) and seven that do. After a deliberate
// change, rewrite it with
//     TEZ_UPDATE_GOLDEN=1 ./tez_ui_controls_tests --gtest_filter='MyUIPolygonPicture.*'
// and look at the new picture before committing it.
struct MyUIPolygonPicture : test::UiTestFixture {
    static constexpr int kWidth = 128, kHeight = 64;
    void SetUp() override {
        test::UiTestFixture::SetUp();
        platform::GameShaders::Register();
        platform::Screen::SetSize(kWidth, kHeight);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas).SetSizeDelta({kWidth, kHeight});
    }
    void TearDown() override {
        platform::SceneObject::ResetForTests();
        test::UiTestFixture::TearDown();
    }
    // A radar whose 56 x 56 polygon is centred at (x, 32) from the canvas's top-left corner.
    MyUIPolygon* Radar(const char* name, float x, platform::Color color) {
        SceneObject* radar = Box(name, canvas, 64, 64);
        platform::RectTransform::Of(*radar).SetAnchoredPosition({x - 32, 0});
        SceneObject* o = Box("Polygon", radar, 56, 56);
        auto& rect = platform::RectTransform::Of(*o);
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({32, -32});
        auto* polygon = o->AddComponent<MyUIPolygon>();
        polygon->sides = 6;
        polygon->SetColor(color);
        return polygon;
    }
    SceneObject* canvas = nullptr;
};

TEST_F(MyUIPolygonPicture, RegularAndUnevenHexagonsGolden) {
    MyUIPolygon* regular = Radar("Regular", 32, {0.2f, 0.6f, 0.9f, 1});
    MyUIPolygon* uneven = Radar("Uneven", 96, {0.9f, 0.5f, 0.1f, 1});
    PolygonControl(regular->Object()->Parent()).ShowInfo({0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.5f});
    PolygonControl(uneven->Object()->Parent()).ShowInfo({1.0f, 0.5f, 0.8f, 0.3f, 1.0f, 0.6f, 1.0f});
    platform::Engine::Step();
    platform::Canvas::ForceUpdateCanvases();
    const platform::PixelBuffer picture =
        platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(kWidth, kHeight);
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(
                  picture, std::string(TEZ_GOLDEN_DIR) + "/pictures/polygon_radars_hexagon.png"),
              "");
}

}  // namespace
}  // namespace tez
