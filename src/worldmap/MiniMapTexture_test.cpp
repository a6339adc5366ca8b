// The minimap over fixture cities: the bounds and the scale, the nearest-city partition with its
// ties, the texture kept or replaced, the icons by kind, the turn with the camera's yaw, and the
// cities that give no span. Through the world map's registrations, the pool with the sample city
// icon and the fixture chapter "root0" below (capital c_cap, the player's c_own, two enemies).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/GenModelTestFixture.h"
#include "battle/scene3d/CameraFollow.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RawImage.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/MiniMapTexture.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::Color;
using platform::SceneObject;
using TezJson::JsonMapper;

constexpr const char* kMap = R"({"root0": {"capitalID": "c_cap", "cityDict": {
    "c_cap": {"cityID": "c_cap", "kingID": "g_liubei"},
    "c_own": {"cityID": "c_own", "kingID": "self"},
    "c_cao": {"cityID": "c_cao", "kingID": "g_caocao"},
    "c_xia": {"cityID": "c_xia", "kingID": "g_xiahoudun"},
    "c_far": {"cityID": "c_far", "kingID": "g_caocao", "cityType": 2}}}})";
constexpr const char* kColors = R"({"kingColor": {"self": {"R": 255, "G": 0, "B": 0},
    "g_caocao": {"R": 0, "G": 0, "B": 255}, "g_xiahoudun": {"R": 0, "G": 255, "B": 0}}})";

const Color kSelf{1, 0, 0, 1};
const Color kCao{0, 0, 1, 1};
const Color kXia{0, 1, 0, 1};

float Turn(const SceneObject* o) {
    const float z = std::fmod(o->GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
    return z > 180 ? z - 360 : z;
}

struct MiniMapTest : GenModelTest {
    SceneObject* img = nullptr;
    MiniMapTexture* minimap = nullptr;
    std::vector<SceneObject*> cities;

    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMapBase();
        RegisterWorldMap();
        GameCFG::SetConfigForTests("allMapInfo", JsonMapper::ToObject(kMap));
        GameCFG::SetConfigForTests("genExtConf", JsonMapper::ToObject(kColors));
        Preload({std::string(MiniMapTexture::cityIconPath)});
        ASSERT_EQ(ErrorCount(), 0) << LogText();
        img = SceneObject::Create("MiniMapImg");
        img->AddComponent<platform::RawImage>();
        minimap = img->AddComponent<MiniMapTexture>();
    }
    void TearDown() override {
        WorldMapSupport::cityObjDic.clear();
        SceneObject::Destroy(img);
        for (SceneObject* c : cities) SceneObject::Destroy(c);
        GenCFG::ResetForTests();
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
    }

    // A city object at (x, 0, z), added after the others.
    void City(const std::string& id, float x, float z, int type = 0) {
        auto info = std::make_shared<ItemObjDicInfo>();
        info->isCity = true;
        info->cityType = type;
        SceneObject* obj = cities.emplace_back(SceneObject::Create(id));
        info->itemObj = obj->Handle();
        info->SetPos({x, 0, z});
        WorldMapSupport::cityObjDic[id] = info;
    }
    std::vector<SceneObject*> Icons() const {
        std::vector<SceneObject*> icons;
        for (const auto& h : minimap->cityIconList) icons.push_back(h.lock().get());
        return icons;
    }
};

// Cities added in falling x order still span the full x range; a type-2 city is left out of the
// bounds and the icons.
TEST_F(MiniMapTest, TheBoundsCoverEveryCityWhateverTheOrder) {
    City("c_cao", 30, 0);
    City("c_far", 500, 500, 2);
    City("c_xia", 10, 8);
    City("c_own", -10, 0);
    minimap->DrawTex(128, 1.28f);
    // span 40 (x) over 128 px at 1.28: k = 2.5; centre (10, 4)
    struct Case {
        const char* city;
        float px, pz;
    } const cases[] = {{"c_cao", 114, 54}, {"c_xia", 64, 74}, {"c_own", 14, 54}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        EXPECT_FLOAT_EQ(minimap->cityPos.at(c.city).x, c.px);
        EXPECT_FLOAT_EQ(minimap->cityPos.at(c.city).z, c.pz);
    }
    EXPECT_FALSE(minimap->cityPos.contains("c_far"));
    EXPECT_EQ(minimap->cityIconList.size(), 3u);
    EXPECT_EQ(MiniMapTexture::kingIDDic.at("c_own"), "self");
    EXPECT_EQ(MiniMapTexture::kingIDDic.at("c_cao"), "g_caocao");
    EXPECT_EQ(log.Count(platform::LogType::Warning, "小地图绘制耗时："), 1);
}

// A pixel exactly half-way between two cities goes to the later one in the dictionary, and takes
// its owner's colour; a pixel nearer one city takes that city.
TEST_F(MiniMapTest, AHalfWayPixelTakesTheLaterCity) {
    struct Case {
        const char* first;
        const char* second;
        Color halfWay;
    } const cases[] = {{"c_cao", "c_xia", kXia}, {"c_xia", "c_cao", kCao}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        WorldMapSupport::cityObjDic.clear();
        City(c.first, -16, 0);
        City(c.second, 16, 0);
        // k = 128 / (32 x 2) = 2, exact in floats: the cities at pixels 32 and 96 of row 64
        minimap->DrawTex(128, 2.0f);
        EXPECT_EQ(minimap->GetColorCity(64, 64), c.second);
        EXPECT_EQ(minimap->tex->GetPixel(64, 64), c.halfWay);
        EXPECT_EQ(minimap->GetColorCity(63, 64), c.first);
        EXPECT_EQ(minimap->GetColorCity(65, 0), c.second);
    }
}

// The texture stays while the size does, and is shown by the raw image: RGBA, no mip maps,
// clamped, point-filtered.
TEST_F(MiniMapTest, TheTextureIsKeptAtTheSameSizeAndReplacedAtAnother) {
    City("c_cao", -20, 0);
    City("c_xia", 20, 0);
    minimap->DrawTex(128, 1.28f);
    const auto first = minimap->tex;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 128);
    EXPECT_EQ(first->format(), platform::TextureFormat::RGBA32);
    EXPECT_FALSE(first->mipmap());
    EXPECT_EQ(first->wrapMode(), platform::TextureWrapMode::Clamp);
    EXPECT_EQ(first->filterMode(), platform::FilterMode::Point);
    minimap->DrawTex(128, 1.28f);
    EXPECT_EQ(minimap->tex, first);
    EXPECT_EQ(minimap->cityIconList.size(), 2u) << "the first drawing's icons went back to the pool";
    minimap->DrawTex(256, 1.28f);
    EXPECT_NE(minimap->tex, first);
    EXPECT_EQ(minimap->tex->width(), 256);
    EXPECT_EQ(img->GetComponent<platform::RawImage>()->GetTexture(), minimap->tex);
    minimap->Dispose();
    EXPECT_EQ(minimap->tex, nullptr);
    EXPECT_EQ(img->GetComponent<platform::RawImage>()->GetTexture(), nullptr);
}

// Image 2 and width 120 for the capital, even though it is the player's city; 1 for the
// player's other cities, 0 for the rest; positions in percent of the minimap.
TEST_F(MiniMapTest, EachIconShowsItsCitysKind) {
    City("c_cap", -20, 0);
    City("c_own", 0, 0);
    City("c_cao", 20, 0);
    minimap->DrawTex(128, 1.28f);
    struct Case {
        int index;
        float width;
        float x;
    } const cases[] = {{2, 120, 14 * 100.0f / 128}, {1, 100, 50}, {0, 100, 114 * 100.0f / 128}};
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    for (size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        auto* group = icons[i]->GetComponentInChildren<ImageGroupControl>(true);
        auto* place = icons[i]->GetComponent<TezUIBase>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->imageIndex, cases[i].index);
        EXPECT_FLOAT_EQ(group->Width.val, cases[i].width);
        EXPECT_FLOAT_EQ(group->KeepValue, MiniMapTexture::kIconKeepValue);
        EXPECT_EQ(place->X.unit, SetType::Percent);
        EXPECT_FLOAT_EQ(place->X.val, cases[i].x);
        EXPECT_FLOAT_EQ(place->Y.val, 50);
        EXPECT_EQ(icons[i]->Parent(), img);
    }
    EXPECT_EQ(minimap->tex->GetPixel(0, 0), kSelf) << "the capital's owner is the player";
}

// The minimap follows the camera's yaw and the icons stay upright; at 135 nothing turns.
TEST_F(MiniMapTest, TheMinimapTurnsWithTheCameraAndTheIconsStayUpright) {
    auto* follow = camera->Object()->AddComponent<CameraFollow>();
    City("c_cao", -20, 0);
    City("c_xia", 20, 0);
    for (const auto& [yaw, turn] : {std::pair{180.0f, 45.0f}, std::pair{135.0f, 0.0f}}) {
        SCOPED_TRACE(yaw);
        follow->rotAngle = yaw;
        minimap->DrawTex(128, 1.28f);
        EXPECT_NEAR(Turn(img), turn, 1e-3);
        for (SceneObject* icon : Icons()) EXPECT_NEAR(Turn(icon), -turn, 1e-3);
    }
}

// Cities that give no span fill the minimap with one owner's colour and put their icons at the
// centre; no city clears it. Nothing divides by zero.
TEST_F(MiniMapTest, CitiesWithoutASpanFillTheMinimapWithOneOwner) {
    City("c_cao", 7, 7);
    City("c_xia", 7, 7);
    minimap->DrawTex(128, 1.28f);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{64, 64}, std::pair{127, 127}})
        EXPECT_EQ(minimap->tex->GetPixel(x, y), kXia) << x << "," << y;
    for (SceneObject* icon : Icons()) EXPECT_FLOAT_EQ(icon->GetComponent<TezUIBase>()->X.val, 50);

    WorldMapSupport::cityObjDic.clear();
    minimap->DrawTex(128, 1.28f);
    EXPECT_EQ(minimap->tex->GetPixel(64, 64).a, 0);
    EXPECT_TRUE(minimap->cityIconList.empty());
    EXPECT_EQ(minimap->GetColorCity(64, 64), "");
    EXPECT_EQ(ErrorCount(), 0) << LogText();
}

}  // namespace
}  // namespace tez::test
