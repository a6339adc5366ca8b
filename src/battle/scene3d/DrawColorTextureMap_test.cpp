/*
 * Draws small maps of one to three cities over a 10 x 10 plane and compares pixels with colours
 * worked out by hand. The fixture builds the plane, its corner markers and a material, while the
 * role data set in each test decides which city ids count as the player's. Some tests call
 * GetColor directly after a draw, reading the unrounded colour from the static values that draw
 * left behind.
 */
#include "battle/scene3d/DrawColorTextureMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/json/JsonMapper.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Renderer.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vector3;
using TezJson::JsonData;

// A 10 x 10 map plane from (0, 0, 0) to (10, 0, 10) with its own material.
class DrawColorTextureMapTest : public ::testing::Test {
  protected:
    // The marker names must be exactly those DrawTexture looks for among the plane's children;
    // their positions make one map unit a tenth of the side.
    DrawColorTextureMapTest() {
        plane_ = SceneObject::Create("MapPlane");
        SceneObject::Create("x0y0", plane_)->GetTransform().SetPosition({0, 0, 0});
        SceneObject::Create("x1y1", plane_)->GetTransform().SetPosition({10, 0, 10});
        // Registered only if the lookup finds nothing, so later tests reuse the shader an earlier
        // one registered.
        auto shader = platform::Shader::Find("Test/MapPlane");
        if (shader == nullptr)
            shader = platform::Shader::Register("Test/MapPlane",
                                                {{"_EmissionMap", platform::ShaderPropertyType::Texture}});
        material_ = std::make_shared<platform::Material>(shader);
        renderer_ = plane_->AddComponent<platform::MeshRenderer>();
        renderer_->SetSharedMaterial(material_);
    }
    // Owned cities live in static role data; without the reset the next test would inherit them
    // and see red where it expects teal.
    ~DrawColorTextureMapTest() override { RoleDataClass::ResetForTests(); }
    std::shared_ptr<platform::Texture2D> Draw(const std::string& cities) {
        return DrawColorTextureMap::DrawTexture(&plane_->GetTransform(),
                                                TezJson::JsonMapper::ToObject(cities), "");
    }
    // The point of pixel (i, j) on the map.
    static Vector3 PointOf(int i, int j) {
        // Divides before multiplying, as the drawing does, so both sides get the same floats. That
        // matters on the border, where a rounding difference would flip a pixel's colour.
        return {10 * (static_cast<float>(i) / 512), 0, 10 * (static_cast<float>(j) / 512)};
    }
    // A colour as the texture's bytes keep it.
    static Color Stored(Color c) {
        // Goes through a real 1 x 1 texture because 0.5 has no exact byte value (127.5 of 255);
        // comparing with the raw colour would fail.
        auto one = platform::Texture2D::Create(1, 1);
        one->SetPixel(0, 0, c);
        return one->GetPixel(0, 0);
    }

    // Declared first, so the engine is set up before the other members and torn down after them.
    test::FreshEngine engine_;
    test::LogCapture log_;
    SceneObject* plane_ = nullptr;
    std::shared_ptr<platform::Material> material_;
    platform::MeshRenderer* renderer_ = nullptr;
};

// With two cities the farther one weighs nothing, so each pixel is purely red or purely teal and
// the border is the line of equal distance.
TEST_F(DrawColorTextureMapTest, TwoCitiesMeetOnTheirPerpendicularBisector) {
    // Makes c1 the player's city; the kingID in the drawn data has no influence on the colour.
    test::OverrideRoleCities(R"({"c1":{"value":1}})");
    const auto texture = Draw(R"({"c1":{"positionX":2,"positionZ":2,"cityType":1,"kingID":"self"},
                                  "c2":{"positionX":8,"positionZ":6}})");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);
    EXPECT_FALSE(texture->mipmap());
    EXPECT_EQ(texture->format(), platform::TextureFormat::RGBA32);
    const Color red = Stored({1, 0, 0, 1}), teal = Stored({0, 0.5f, 0.5f, 1});
    const Vector3 mine{2, 0, 2}, theirs{8, 0, 6};
    // Mismatches are counted and checked once, which keeps a failure from printing up to 262144
    // messages.
    int wrong = 0, reds = 0;
    for (int i = 0; i < 512; ++i) {
        for (int j = 0; j < 512; ++j) {
            // Equal distance counts as the first city's, matching the tie rule of the drawing.
            const Vector3 p = PointOf(i, j);
            // The nearer city at full strength; on the line itself the first city.
            const bool nearerMine = Vector3::Distance(p, theirs) >= Vector3::Distance(p, mine);
            const Color got = texture->GetPixel(i, j);
            if (got != (nearerMine ? red : teal)) ++wrong;
            if (nearerMine) ++reds;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The bisector crosses the map: both sides have their share.
    EXPECT_GT(reds, 512 * 512 / 4);
    // The border is 12x + 8z = 92, which leaves about 43 % of the map red, well inside both
    // bounds.
    EXPECT_LT(reds, 512 * 512 * 3 / 4);
    // The plane's own material carries it; the shared one it was given does not.
    EXPECT_EQ(renderer_->sharedMaterial()->GetTexture("_EmissionMap"), texture);
    // Drawing has given the renderer an instance of its own, and sharedMaterial() now returns that
    // instance.
    EXPECT_NE(renderer_->sharedMaterial(), material_);
    EXPECT_EQ(material_->GetTexture("_EmissionMap"), nullptr);
    EXPECT_FALSE(texture->hasUnappliedChanges());
    EXPECT_EQ(log_.Count(platform::LogType::Error), 0);
}

// A single city is also the farthest, so its gap and weight are 0 at every pixel and the total is
// 0. The colour must then come from the fallback, not from a division.
TEST_F(DrawColorTextureMapTest, WhereEveryWeightVanishesThePixelTakesTheNearestCity) {
    // One city: the whole map in its colour, nowhere a NaN.
    test::OverrideRoleCities(R"({"c1":{"value":1}})");
    auto texture = Draw(R"({"c1":{"positionX":3,"positionZ":7}})");
    ASSERT_NE(texture, nullptr);
    const Color red = Stored({1, 0, 0, 1});
    int wrong = 0;
    for (const Color& c : texture->GetPixels()) wrong += c != red;
    EXPECT_EQ(wrong, 0);

    // Two cities, each pixel of the middle column equally far from both: the first one's colour
    // there, in either key order.
    const struct {
        const char* cities;
        Color colour;
    } orders[] = {{R"({"c1":{"positionX":0,"positionZ":5},"c2":{"positionX":10,"positionZ":5}})", red},
                  {R"({"c2":{"positionX":0,"positionZ":5},"c1":{"positionX":10,"positionZ":5}})",
                   Stored({0, 0.5f, 0.5f, 1})}};
    // Column 256 lies at x = 5, exactly 5 from each city along x, so both distances are equal for
    // every row. The colour follows the order of the keys and not ownership: with c2 first the
    // column is teal although c1 is the player's.
    for (const auto& o : orders) {
        SCOPED_TRACE(o.cities);
        texture = Draw(o.cities);
        for (int j = 0; j < 512; ++j) ASSERT_EQ(texture->GetPixel(256, j), o.colour) << j;
    }
    // Reads the cities of the last draw, the one with c2 first, at the centre of the map.
    DrawColorTextureMap::GetColor(0, 0, 0.5f, 0.5f);
    EXPECT_EQ(DrawColorTextureMap::temColor, (Color{0, 0.5f, 0.5f, 1}));
}

TEST_F(DrawColorTextureMapTest, NearerCitiesWeighMore) {
    test::OverrideRoleCities(R"({"a":{"value":1}})");
    // A red city, a teal one and a far teal one that weighs nothing.
    ASSERT_NE(Draw(R"({"a":{"positionX":0,"positionZ":0},"b":{"positionX":4,"positionZ":0},
                       "c":{"positionX":10,"positionZ":10}})"),
              nullptr);
    // At (1, 0, 0): d = 1, 3 and sqrt(181); weights (D - 1)^3 and (D - 3)^3.
    DrawColorTextureMap::GetColor(0, 0, 0.1f, 0);
    // The far city at (10, 10) sets D, about 13.45. The weights are then about 1931 and 1142,
    // giving red about 0.63 and green and blue about 0.19 each.
    const float D = std::sqrt(181.0f);
    const float wa = std::pow(D - 1, 3.0f), wb = std::pow(D - 3, 3.0f);
    EXPECT_NEAR(DrawColorTextureMap::temColor.r, wa / (wa + wb), 1e-5);
    EXPECT_NEAR(DrawColorTextureMap::temColor.g, 0.5f * wb / (wa + wb), 1e-5);
    EXPECT_NEAR(DrawColorTextureMap::temColor.b, 0.5f * wb / (wa + wb), 1e-5);
    EXPECT_EQ(DrawColorTextureMap::temColor.a, 1);
    EXPECT_GT(DrawColorTextureMap::temColor.r, 0.5f);
    // The extent left by the draw is the second marker minus the first.
    EXPECT_EQ(DrawColorTextureMap::onePos, (Vector3{10, 0, 10}));
}

// Three refusals, each logging one error and returning null: no plane, a list in place of the city
// table, and a missing corner marker.
TEST_F(DrawColorTextureMapTest, AMapWithoutItsPartsIsRefusedWithAnError) {
    const std::string cities = R"({"c1":{"positionX":1,"positionZ":1}})";
    EXPECT_EQ(DrawColorTextureMap::DrawTexture(nullptr, TezJson::JsonMapper::ToObject(cities), ""), nullptr);
    EXPECT_EQ(Draw("[1,2]"), nullptr);
    // Done after the list case, because the markers are checked before the city table and would
    // otherwise be the reason for that refusal too.
    SceneObject::Destroy(plane_->FindChild("x1y1"));
    EXPECT_EQ(Draw(cities), nullptr);
    EXPECT_EQ(log_.Count(platform::LogType::Error, "DrawTexture"), 3);
    EXPECT_EQ(material_->GetTexture("_EmissionMap"), nullptr);
}

// Text in place of a number and an empty entry are both skipped with an error naming the city,
// while the rest of the map is still drawn.
TEST_F(DrawColorTextureMapTest, ACityWithoutAPlaceIsLeftOutAndNamed) {
    test::OverrideRoleCities(R"({"c1":{"value":1}})");
    const auto texture = Draw(R"({"c1":{"positionX":5,"positionZ":5},"c2":{"positionX":"far"},"c3":{}})");
    ASSERT_NE(texture, nullptr);
    // Has to be read before the second draw below, which clears the list.
    EXPECT_EQ(DrawColorTextureMap::cityPos.size(), 1u);
    EXPECT_EQ(log_.Count(platform::LogType::Error, "城市 c2 没有位置"), 1);
    EXPECT_EQ(log_.Count(platform::LogType::Error, "城市 c3 没有位置"), 1);
    EXPECT_EQ(texture->GetPixel(0, 0), Stored({1, 0, 0, 1}));
    // No city at all: black.
    ASSERT_NE(Draw("{}"), nullptr);
    // temColor still holds the last pixel of the empty map. An empty table is accepted, unlike one
    // that is not an object.
    EXPECT_EQ(DrawColorTextureMap::temColor, (Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace tez
