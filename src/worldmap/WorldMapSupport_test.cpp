// The map building and city clicks: city templates by type, level and owner, the preload list, a
// chapter built from the sample root and map templates (limits, plane, map kept or replaced,
// terrain chunks at the render quality), the drawing order of the click rectangles, the city
// click, and the terrain chunk's mesh and material. Through RegisterWorldMap and RegisterStory,
// the window framework's pool and the sample templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/GenModelTestFixture.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/scene3d/CameraFollow.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/terrain/TerrainMeshKit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "story/StoryRegistration.h"
#include "story/WizardPlayClass.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/TerrainChunkMeshExport.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"

namespace tez::test {
namespace {

using platform::LogType;
using platform::SceneObject;
using platform::Vector3;

TezJson::JsonData Json(const std::string& text) {
    return TezJson::JsonMapper::ToObject(text);
}

// The chapter test preloads kMap0, while SetUp registers kMap1 from inline text, so builds of
// kMap1 need no preload. Two different paths are needed because a build with the same path keeps
// the map object and a build with another path replaces it.
constexpr const char* kMap0 = "RootMap/root0Map.prefab";
constexpr const char* kMap1 = "RootMap/root1Map.prefab";

// Fixture for the whole suite. It sets up the registrations, a camera with a CameraFollow and the
// scene roots, so that a test only has to preload its templates and run Build. Tests that use just
// the hooks or the sibling order leave Build out.
struct WorldMapSupportTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMap();
        RegisterStory();
        // The shaders are registered only when the lookup finds none, so a later test in the same
        // process does not register them a second time.
        if (platform::Shader::Find(platform::TerrainMeshKit::kShaderNone) == nullptr)
            platform::TerrainMeshKit::RegisterShaders();
        camera->Object()->AddComponent<CameraFollow>();
        object3DRoot = SceneObject::Create("Object3DRoot");
        UIClass::RegisterSceneOther(SceneObject::Create("GameCanvas"), object3DRoot, topCanvas, cache);
        // This template has a name and nothing else: no chunks and no children. A map built from
        // it therefore tests the replacing of maps and the limits, not the terrain.
        UIClass::uiPrefabList[kMap1] = platform::TemplateAsset::Parse(kMap1, R"({"name":"root1Map"})");
    }
    void TearDown() override {
        // The quality is static and the chapter test lowers it to 1. Without this line the tests
        // that follow in the same process would start with the changed value.
        TezModBase::renderQualityNow = 2;
        GenModelTest::TearDown();
    }

    // Runs the map build to its end (at most two seconds).
    bool Build(const TezJson::JsonData& mapData, const std::string& mapPath, int* cleanUps = nullptr) {
        // The lambda stands in for the release of the previous map's cities. It counts its calls
        // when given a counter and does nothing when cleanUps is null, which is the default. The
        // map ID is "root0" in every build, even with kMap1; the tests tell maps apart by path.
        auto routine = UIClass::StartRoutine(WorldMapSupport::InitMap(mapData, mapPath, "root0", [cleanUps] {
            if (cleanUps != nullptr) ++*cleanUps;
        }));
        // False means that the routine was still running when the time ran out, so callers wrap
        // Build in ASSERT_TRUE. True says only that the build ended: a refused map path also ends
        // it normally.
        return StepUntil([&routine] { return !routine.IsRunning(); }, 2);
    }

    SceneObject* object3DRoot = nullptr;
};

// Checks the choice of template and the warning together. Type 1 at level 7 gives template 3 with
// no warning, but type 0 at level 12 gives template 9 with one, so a level above the last index is
// not a fault for every type. Type 5 takes type 0's templates, also without a warning.
TEST_F(WorldMapSupportTest, CityTemplatesFollowTypeLevelAndOwner) {
    struct Case {
        int type, lv;
        bool isSelf;
        const char* path;
        bool warned;
    };
    for (const Case& c : std::vector<Case>{
             {1, 7, true, "Prefab/CityPvE/cityT1_3S.prefab", false},
             {1, 2, false, "Prefab/CityPvE/cityT1_2A.prefab", false},
             {0, 4, true, "Prefab/CityPvE/cityT0_4S.prefab", false},
             {0, 9, false, "Prefab/CityPvE/cityT0_9A.prefab", false},
             {2, 1, true, "Prefab/CityPvE/cityT2_1.prefab", false},
             {2, 1, false, "Prefab/CityPvE/cityT2_1.prefab", false},
             {5, 0, false, "Prefab/CityPvE/cityT0_0A.prefab", false},
             // configuration faults: held at the nearest template, logged once
             {0, 12, false, "Prefab/CityPvE/cityT0_9A.prefab", true},
             {2, 3, false, "Prefab/CityPvE/cityT2_1.prefab", true},
             {1, -1, true, "Prefab/CityPvE/cityT1_0S.prefab", true},
         }) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.lv));
        // The log keeps growing over the cases, so each case is measured against the count taken
        // just before it.
        const int before = log.Count(LogType::Warning, "has no template");
        EXPECT_EQ(WorldMapSupport::GetCityPath(c.type, c.lv, c.isSelf), c.path);
        // The second, identical call shows that the result is stable and that a fault is logged
        // once: for type 0, level 12 the count below must rise by 1, not by 2.
        EXPECT_EQ(WorldMapSupport::GetCityPath(c.type, c.lv, c.isSelf), c.path);
        EXPECT_EQ(log.Count(LogType::Warning, "has no template") - before, c.warned ? 1 : 0);
    }
    // Every template of the five lists is in the sample folder.
    for (const auto& paths : {std::vector<std::string>(WorldMapSupport::city0SPathArr.begin(),
                                                       WorldMapSupport::city0SPathArr.end()),
                              std::vector<std::string>(WorldMapSupport::city0APathArr.begin(),
                                                       WorldMapSupport::city0APathArr.end()),
                              std::vector<std::string>(WorldMapSupport::city1SPathArr.begin(),
                                                       WorldMapSupport::city1SPathArr.end()),
                              std::vector<std::string>(WorldMapSupport::city1APathArr.begin(),
                                                       WorldMapSupport::city1APathArr.end()),
                              std::vector<std::string>(WorldMapSupport::city2PathArr.begin(),
                                                       WorldMapSupport::city2PathArr.end())})
        for (const std::string& path : paths)
            EXPECT_TRUE(std::filesystem::exists(std::string(TEZ_SAMPLE_UI) + "/" + path)) << path;
}

// Pins entries by position, so inserting or removing a path in the fixed part of the list shifts
// the later ones and fails here. Change the indexes together with the list.
TEST_F(WorldMapSupportTest, ThePreloadListHoldsTheNinetyOneThenTheItemTemplates) {
    const std::vector<std::string> list = WorldMapSupport::GetResPathListBasic();
    // 92 is the 91 fixed entries plus at least one item template. It must be an ASSERT, because
    // the checks below read up to index 90 and would run past the end of a shorter list.
    ASSERT_GE(list.size(), 92u);
    EXPECT_EQ(list[0], "Prefab/Main/Help/Comp/HelpTipUI.prefab");
    EXPECT_EQ(list[2], ZRPathData::moveTeamPath);
    EXPECT_EQ(list[5], ZRPathData::weaponHorsePath[0]);
    EXPECT_EQ(list[15], ZRPathData::weaponHorsePath_pvp[0]);
    EXPECT_EQ(list[25], ZRPathData::mapSelFX);
    EXPECT_EQ(list[28], "Prefab/Main/WorldMapPVE/CityIcon.prefab");
    EXPECT_EQ(list[29], WorldMapSupport::clickRectPath);
    EXPECT_EQ(list[33], "Prefab/Main/WorldMapPVE/TeamCanvas.prefab");
    EXPECT_EQ(list[38], WorldMapSupport::worldMapPVERootPath);
    // The city templates lie in one run. Type 1 has 4 + 4 paths and takes 39 to 46, type 2 has 2
    // and takes 47 and 48, and type 0 has 10 + 10 and takes 49 to 68.
    EXPECT_EQ(list[39], "Prefab/CityPvE/cityT1_0A.prefab");
    EXPECT_EQ(list[47], "Prefab/CityPvE/cityT2_0.prefab");
    EXPECT_EQ(list[49], "Prefab/CityPvE/cityT0_0A.prefab");
    EXPECT_EQ(list[68], "Prefab/CityPvE/cityT0_9S.prefab");
    EXPECT_EQ(list[72], "Prefab/Main/Atv/Comp/CityTipMissBubble_WorldBoss.prefab");
    EXPECT_EQ(list[89], "Prefab/Control/CommonComp/Grid/GridItemTipStyle1.prefab");
    // Before the role data runs the current map is root0.
    EXPECT_EQ(list[90], kMap0);
    // Checked from the end and not by index, since the test leaves the number of item templates
    // open.
    EXPECT_EQ(list.back(), "Prefab/Main/WarChess/Comp/WarChessFtTeamTip_child_DialoguageBubble.prefab");
}

// Three builds in a row on one root: the first from a full configuration, the second with the same
// path, the third with another path. Later steps use objects and pointers taken after the first
// build, so the order matters.
TEST_F(WorldMapSupportTest, AChapterIsBuiltFromItsConfiguration) {
    Preload({std::string(WorldMapSupport::worldMapPVERootPath), kMap0});
    // Must be set before the build, because the chunks get their meshes during it; the 64 x 64
    // vertices expected below belong to this quality.
    TezModBase::renderQualityNow = 1;
    int cleanUps = 0;
    // The values are picked to show the conversions: fractions in the scales and the rotation, a
    // single "maxDis" in place of the four side limits, and cities on both sides of zero for the
    // plane's size.
    const TezJson::JsonData config = Json(R"({"cityStayOffsetX":0.6,"cityStayOffsetZ":-0.4,
        "minScale":0.5,"maxScale":3.7,"minCamDis":30,"maxCamDis":90,"maxDis":40,"camAngle":50.9,"rotAngle":-20.5,
        "mapPos":[1,2,3],"cityDict":{"a":{"positionX":-300,"positionZ":-100},"b":{"positionX":200,"positionZ":250},
        "c":{"positionX":10,"positionZ":0}}})");
    ASSERT_TRUE(Build(config, kMap0, &cleanUps));
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ((std::vector<float>{FightTeam::cityStayOffsetX, FightTeam::cityStayOffsetZ}),
              (std::vector<float>{0.6f, -0.4f}));

    // The same pointer is read again after the third build, so the test also relies on the
    // controller staying alive with its root while maps are replaced.
    MapMoveAndScale* pan = WorldMapSupport::mapMoveAndScale.Get().Get();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->scaleSpeed, 50);
    EXPECT_EQ(pan->fingerScaleSpeed, 100);
    // Whole numbers: 0.5 becomes 0, 3.7 becomes 3; "maxDis" for left and right only.
    EXPECT_EQ(pan->minScale, 0);
    EXPECT_EQ(pan->maxScale, 3);
    EXPECT_EQ(pan->maxDisL, 40);
    EXPECT_EQ(pan->maxDisR, 40);
    // The configuration names no top or bottom limit, so these two keep 300 and -300. The last
    // build of the landscape test expects the same 300 when there is no configuration at all.
    EXPECT_EQ(pan->maxDisT, 300);
    EXPECT_EQ(pan->maxDisB, -300);
    // Portrait screen: the distances as configured.
    EXPECT_EQ(pan->minCamDis, 30);
    EXPECT_EQ(pan->maxCamDis, 90);
    CameraFollow* follow = pan->cameraFollow.Get();
    ASSERT_NE(follow, nullptr);
    // -20.5 becomes -20: the fraction is cut towards zero, where rounding down would give -21. The
    // backup angle has to receive the same value.
    EXPECT_EQ(follow->rotAngle, -20);
    EXPECT_EQ(follow->rotAngleBackup, -20);

    SceneObject* mapRoot = AliveObject(WorldMapSupport::mapRootTr);
    ASSERT_NE(mapRoot, nullptr);
    // ItemObjDicInfo keeps its own handle to the map root. Both must name the same object, or
    // cities and map would hang under different parents.
    EXPECT_EQ(AliveObject(ItemObjDicInfo::mapRootTr), mapRoot);
    SceneObject* plane = AliveObject(WorldMapSupport::planeTr);
    ASSERT_NE(plane, nullptr);
    // The size agrees with twice the farthest city distance on each axis, divided by 10, plus 10.
    // For x the farthest is 300, so 60 + 10 = 70; for z it is 250, so 50 + 10 = 60.
    EXPECT_EQ(plane->GetTransform().LocalScale(), (Vector3{70, 1, 60}));
    SceneObject* map = AliveObject(WorldMapSupport::mapObj);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Parent(), mapRoot);
    // mapPos is a local position, so it is measured from the map root and not from the world's
    // origin.
    EXPECT_EQ(map->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(WorldMapSupport::mapPathTmp, kMap0);

    // The sample's two chunks at quality 1: 64 x 64 vertices each.
    const auto chunks = map->GetComponentsInChildren<TerrainChunkMeshExport>(true);
    ASSERT_EQ(chunks.size(), 2u);
    for (TerrainChunkMeshExport* chunk : chunks) {
        EXPECT_EQ(chunk->vertexCountHorizontal, 64);
        auto* filter = chunk->Object()->GetComponent<platform::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->sharedMesh(), nullptr);
        // The field on the chunk is only the requested count. The mesh's own 64 x 64 = 4096
        // vertices show that the mesh was really built with it.
        EXPECT_EQ(filter->sharedMesh()->vertexCount(), 64 * 64);
    }

    // The same map again keeps its object; the root is reused.
    SceneObject* root = AliveObject(WorldMapSupport::worldMapPVERootObj);
    ASSERT_TRUE(Build(config, kMap0));
    EXPECT_EQ(AliveObject(WorldMapSupport::mapObj), map);
    EXPECT_EQ(AliveObject(WorldMapSupport::worldMapPVERootObj), root);
    // Keeping the map also keeps its template in the list; the template goes only when another map
    // takes over, as checked further down.
    EXPECT_TRUE(UIClass::uiPrefabList.contains(kMap0));

    // Another map: the old object is destroyed and its template released before the new one.
    const TezJson::JsonData other = Json(R"({"minScale":1,"maxScale":2,"minCamDis":20,"maxCamDis":80,
        "maxDisL":-10,"maxDisR":11,"maxDisT":12,"maxDisB":-13,"camAngle":45,"rotAngle":90,"mapPos":[0,0,0],"cityDict":{}})");
    // Taken before the next build, which destroys the map. After that build the raw pointer map
    // must not be used, and only this weak handle can tell what became of the object.
    const std::weak_ptr<SceneObject> mapLife = map->Handle();
    ASSERT_TRUE(Build(other, kMap1));
    // Either outcome counts as gone: the memory may be freed already, or another owner may still
    // hold an object that is marked destroyed.
    EXPECT_TRUE(mapLife.expired() || mapLife.lock()->IsDestroyed());
    EXPECT_FALSE(UIClass::uiPrefabList.contains(kMap0));
    SceneObject* map1 = AliveObject(WorldMapSupport::mapObj);
    ASSERT_NE(map1, nullptr);
    EXPECT_EQ(map1->Name().find("root1Map") != std::string::npos || map1->Name() == kMap1, true)
        << map1->Name();
    EXPECT_EQ(WorldMapSupport::mapPathTmp, kMap1);
    // Here each side has its own key, and the values arrive as given, signs included.
    EXPECT_EQ(pan->maxDisL, -10);
    EXPECT_EQ(pan->maxDisB, -13);
    // No cities: the plane's smallest size.
    EXPECT_EQ(plane->GetTransform().LocalScale(), (Vector3{10, 1, 10}));
    EXPECT_EQ(ErrorCount(), 0) << LogText();
}

TEST_F(WorldMapSupportTest, ALandscapeScreenBringsTheCameraNearerAndBadMapsAreRefused) {
    Preload({std::string(WorldMapSupport::worldMapPVERootPath)});
    platform::Screen::SetSize(960, 540);
    // The path climbs out of the template folder and is refused, yet the build ends normally.
    // Root, controller and camera distances are set all the same; only the map object is absent.
    ASSERT_TRUE(Build(Json(R"({"minCamDis":30,"maxCamDis":90})"), "../outside.prefab"));
    MapMoveAndScale* pan = WorldMapSupport::mapMoveAndScale.Get().Get();
    ASSERT_NE(pan, nullptr);
    // Both distances are multiplied by the same factor, so the ratio of near to far stays 30 to
    // 90. In portrait, as in the chapter test, they stay unchanged.
    EXPECT_FLOAT_EQ(pan->minCamDis, 30 * BasicDataLogic::GetHorizontalCamNearScale());
    EXPECT_FLOAT_EQ(pan->maxCamDis, 90 * BasicDataLogic::GetHorizontalCamNearScale());
    EXPECT_EQ(AliveObject(WorldMapSupport::mapObj), nullptr);
    EXPECT_TRUE(HasError("refused the map template")) << LogText();
    // A configuration that is no object keeps the template's limits.
    ASSERT_TRUE(Build(TezJson::JsonData(nullptr), kMap1));
    EXPECT_EQ(pan->maxDisT, 300);
    EXPECT_NE(AliveObject(WorldMapSupport::mapObj), nullptr) << LogText();
}

// Later siblings are drawn over earlier ones, and a smaller y is lower on the screen. The order
// 50, 10, 30 must therefore become 50, 30, 10.
TEST_F(WorldMapSupportTest, LowerRectanglesAreDrawnLast) {
    SceneObject* canvas = SceneObject::Create("CityClickCanvas");
    std::vector<SceneObject*> rects;
    for (float y : {50.0f, 10.0f, 30.0f}) {
        SceneObject* r = SceneObject::Create("r" + std::to_string(static_cast<int>(y)), canvas);
        platform::RectTransform::Of(*r).SetAnchoredPosition({0, y});
        rects.push_back(r);
    }
    WorldMapSupport::SetSibling(canvas);
    std::vector<std::string> names;
    for (const auto& child : canvas->Children()) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"r50", "r30", "r10"}));

    // Inactive rectangles keep their places and are not compared.
    SceneObject* hidden = SceneObject::Create("r0", canvas);
    hidden->SetActive(false);
    // At y 0 this rectangle is the lowest and would move to the end if it were compared. Placed
    // first, it must still be first after the call.
    hidden->SetSiblingIndex(0);
    SceneObject* top = SceneObject::Create("r90", canvas);
    platform::RectTransform::Of(*top).SetAnchoredPosition({0, 90});
    platform::RectTransform::Of(*hidden).SetAnchoredPosition({0, 0});
    // Before this call the order is r0, r50, r30, r10, r90. r10 has to pass r90 to become the
    // last.
    WorldMapSupport::SetSibling(canvas);
    names.clear();
    for (const auto& child : canvas->Children()) names.push_back(child->Name());
    // Only the two ends are checked. Rectangles drift towards their places, so the test does not
    // demand a full order in between after a single call.
    EXPECT_EQ(names.front(), "r0");
    EXPECT_EQ(names.back(), "r10");
}

TEST_F(WorldMapSupportTest, AClickOnTheTeamsOwnCitySendsItAnyOtherShowsTheMove) {
    std::string stayCity = "c_zhuojun";
    std::vector<std::string> calls;
    // (a selected team standing in Zhuojun in place of the team movement's)
    for (ServiceHookBase* hook : std::initializer_list<ServiceHookBase*>{
             &WorldMapSupport::isStayCity, &WorldMapSupport::goToCity, &WorldMapSupport::getNowSelStayCityID})
        hook->ResetForTests();
    // The index is set to 2 whether or not the city matches. The second click depends on this: its
    // city is not the team's, yet the join callback must still get 2.
    WorldMapSupport::isStayCity.Install([&](const std::string& city, int& sel) {
        sel = 2;
        return city == stayCity;
    });
    // Records the request and names "c_start" as the start city, which the delayed widget refresh
    // must then pick up.
    WorldMapSupport::goToCity.Install([&](const std::string& city, const WorldMapSupport::JoinCityFun&,
                                          const WorldMapSupport::MovingDoneFun&) {
        calls.push_back("go " + city);
        return std::string("c_start");
    });
    // Decides the widget style: c_zhuojun equals the stay city and gets 1, c_start does not and
    // gets 0.
    WorldMapSupport::getNowSelStayCityID.Install([&] { return stayCity; });
    // (in place of the city widgets, to see what they are asked)
    WorldMapSupport::showCityUI.ResetForTests();
    WorldMapSupport::showCityUI.Install([&](platform::Component* widget, int style, bool isMapMove) {
        calls.push_back("show " + widget->Object()->Name() + " " + std::to_string(style) +
                        (isMapMove ? " moving" : ""));
    });
    // Two cities with widgets.
    for (const char* id : {"c_zhuojun", "c_start"}) {
        auto info = std::make_shared<ItemObjDicInfo>();
        // The widget object is named after its city, so the recorded calls can be read by city ID.
        // Any component will do here, because the replaced hook uses only its object's name. c_ye
        // gets no entry on purpose.
        info->cityItemCtrl = SceneObject::Create(id)->AddComponent<platform::Canvas>();
        WorldMapSupport::cityObjDic[id] = info;
    }
    const auto join = [&](const std::string& city, int sel) {
        calls.push_back("join " + city + " " + std::to_string(sel));
    };

    // Starts with a leftover value, so that the empty string expected after the click proves it
    // was cleared.
    WorldMapSupport::nowClickCityID = "c_old";
    auto click = UIClass::StartRoutine(WorldMapSupport::CityClickIE("c_zhuojun", nullptr, join, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !click.IsRunning(); }, 1));
    EXPECT_EQ(WorldMapSupport::nowClickCityID, "");
    // The order counts: the clicked city's widget is refreshed before the move is requested, and
    // the join callback is not called at all.
    EXPECT_EQ(calls, (std::vector<std::string>{"show c_zhuojun 1", "go c_zhuojun"}));
    // The start city's widget 0.1 s later.
    StepFor(0.2);
    // The 0.2 s step leaves room for the 0.1 s delay. The refresh runs on its own after the click
    // routine has already ended.
    EXPECT_EQ(calls.back(), "show c_start 0");

    calls.clear();
    auto other = UIClass::StartRoutine(WorldMapSupport::CityClickIE("c_ye", nullptr, join, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !other.IsRunning(); }, 1));
    EXPECT_EQ(WorldMapSupport::nowClickCityID, "c_ye");
    // For a city where the team does not stand, only the callback runs: no move and no widget
    // call. The clicked city is remembered instead of cleared.
    EXPECT_EQ(calls, (std::vector<std::string>{"join c_ye 2"}));

    // The hook's default, without the team movement: nothing moves (one warning).
    WorldMapSupport::goToCity.ResetForTests();
    // StartMove is called directly, since a click on c_ye would end in the join callback and never
    // reach goToCity. Two calls with one warning show that the default logs once.
    WorldMapSupport::StartMove("c_ye", nullptr, join, nullptr);
    WorldMapSupport::StartMove("c_ye", nullptr, join, nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, "team movement is not built"), 1);
}

TEST_F(WorldMapSupportTest, APanPlacesEveryRectangleAndRefreshesTheNearCity) {
    SceneObject* canvas = SceneObject::Create("CityClickCanvas");
    canvas->AddComponent<platform::Canvas>();
    platform::RectTransform::Of(*canvas).SetSizeDelta({540, 960});
    // No map is built in this test, so the canvas and map root handles that the city's rectangle
    // needs are set by hand, before InitCityTip.
    ItemObjDicInfo::cityClickCanvasTr = canvas->Handle();
    ItemObjDicInfo::mapRootTr = mapRoot;
    Preload({std::string(WorldMapSupport::clickRectPath), "Prefab/CityPvE/cityT0_1A.prefab"});
    auto city = std::make_shared<ItemObjDicInfo>();
    city->InitCityTip("Prefab/CityPvE/cityT0_1A.prefab", "c_ye", 1, 0, "g_caocao", false, 1, 0,
                      TezJson::JsonData(nullptr), false);
    city->cityItemCtrl = SceneObject::Create("widget")->AddComponent<platform::Canvas>();
    WorldMapSupport::cityObjDic["c_ye"] = city;
    int teams = 0;
    // (the registration walks the team movement's slots, which stay empty until it is built)
    WorldMapSupport::forEachTeamObj.ResetForTests();
    // Counts walks over the teams, not teams: the visitor is never called. One pan must give
    // exactly one walk.
    WorldMapSupport::forEachTeamObj.Install([&](const std::function<void(ItemObjDicInfo&)>&) { ++teams; });
    std::vector<int> shown;
    WorldMapSupport::showCityUI.ResetForTests();
    // Packs two facts into one number: the style when the call comes from a map move, otherwise
    // -1.
    WorldMapSupport::showCityUI.Install(
        [&](platform::Component*, int style, bool isMapMove) { shown.push_back(isMapMove ? style : -1); });
    WorldMapSupport::nearJoinCityID = "c_ye";

    WorldMapSupport::RefClickRect({2, 2, 2});
    EXPECT_EQ(ItemObjDicInfo::scale, (Vector3{2, 2, 2}));
    EXPECT_EQ(teams, 1);
    // Style 0 because c_ye is not the selected team's stay city, and not -1 because a pan counts
    // as a map move.
    EXPECT_EQ(shown, (std::vector<int>{0}));
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 0);

    // A strict guide step holds the near city's widget back; the pointer and mask follow the pan.
    WizardPlayClass::isWizarding = true;
    WorldMapSupport::RefClickRect({1, 1, 1});
    // The count stays at 1, so a running guide holds the widget back even before it has a step to
    // show.
    EXPECT_EQ(shown.size(), 1u);
    WizardPlayClass::nowShowWizardInfo = std::make_shared<WizardInfo>();
    WorldMapSupport::RefClickRect({1, 1, 1});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 2);
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 1);
    const double start = WizardPlayClass::maskAniStartTime;
    // The animation is set to start 0.1 s in the future. The 0.05 tolerance covers the time
    // between the pan and this check.
    EXPECT_NEAR(start, platform::Engine::RealtimeSinceStartup() + 0.1, 0.05);
    // A running mask animation is not restarted.
    WorldMapSupport::RefClickRect({1, 1, 1});
    // Exact equality is meant: restarting would write a later time, so a continuous pan would keep
    // pushing the animation back.
    EXPECT_EQ(WizardPlayClass::maskAniStartTime, start);
    // A tolerant step lifts the hold, so the next pan refreshes the widget although the guide is
    // still running.
    WizardPlayClass::nowShowWizardInfo->canfaultTolerant = 1;
    WorldMapSupport::RefClickRect({1, 1, 1});
    EXPECT_EQ(shown.size(), 2u);
    WorldMapSupport::RefshNearSelCityTipUI(true, false);
    EXPECT_EQ(shown.back(), -1);
    city->DisObj();
}

// Runs the same chunk through three pipelines, each time on a new object. It first tries without
// terrain data, then a valid export, then a refused one, so the last check can compare with the
// material of the valid run.
TEST_F(WorldMapSupportTest, AChunkBecomesAMeshWithItsBaseMaps) {
    struct Case {
        platform::RenderPipeline pipeline;
        bool holes;
        const char* shader;
    };
    for (const Case& c : std::vector<Case>{
             {platform::RenderPipeline::None, false, "TerrainKit/Diffuse"},
             {platform::RenderPipeline::Universal, true, "TerrainKit/UniversalLit"},
             {platform::RenderPipeline::HighDefinition, true, "TerrainKit/HighDefinitionLit"}}) {
        SCOPED_TRACE(c.shader);
        // The pipeline is a global setting of the kit and must be in place before StartRun, since
        // shader, maps and keywords all depend on it.
        platform::TerrainMeshKit::SetCurrentPipeline(c.pipeline);
        SceneObject* obj = SceneObject::Create("chunk");
        auto* chunk = obj->AddComponent<TerrainChunkMeshExport>();
        // Without terrain data nothing happens.
        chunk->StartRun(3, 0);
        EXPECT_EQ(obj->GetComponent<platform::MeshRenderer>(), nullptr);

        chunk->terrainData = platform::TerrainData::Create("t");
        chunk->vertexCountHorizontal = 16;
        chunk->vertexCountVertical = 8;
        chunk->mapsResolution = 32;
        chunk->exportHoles = c.holes;
        // Two columns with position 1 form a valid cell; position 5, used at the end, lies outside
        // this grid.
        chunk->chunkCountHorizontal = 2;
        chunk->positionX = 1;
        // The first argument ends up as _BumpScale and the second as _Glossiness, as the last two
        // material checks confirm.
        chunk->StartRun(3, 0.25f);
        auto* filter = obj->GetComponent<platform::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->sharedMesh()->vertexCount(), 16 * 8);
        auto* renderer = obj->GetComponent<platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        const auto material = renderer->sharedMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->shader()->name(), c.shader);
        ASSERT_NE(material->GetTexture("_MainTex"), nullptr);
        EXPECT_EQ(material->GetTexture("_MainTex")->width(), 32);
        EXPECT_NE(material->GetTexture("_BumpMap"), nullptr);
        EXPECT_TRUE(material->IsKeywordEnabled("_NORMALMAP"));
        // Only the Universal and HighDefinition cases carry the metallic map and its keyword; the
        // tangent-space keyword is narrower still and belongs to HighDefinition alone.
        const bool scriptable = c.pipeline != platform::RenderPipeline::None;
        EXPECT_EQ(material->GetTexture("_MetallicGlossMap") != nullptr, scriptable);
        EXPECT_EQ(material->IsKeywordEnabled("_METALLICGLOSSMAP"), scriptable);
        EXPECT_EQ(material->IsKeywordEnabled("_NORMALMAP_TANGENT_SPACE"),
                  c.pipeline == platform::RenderPipeline::HighDefinition);
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHATEST_ON"), c.holes);
        EXPECT_EQ(material->renderQueue(), c.holes ? 2450 : -1);
        EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25f);
        EXPECT_FLOAT_EQ(material->GetFloat("_BumpScale"), 3);

        // A cell outside the grid is refused by the kit and leaves the object as it was.
        chunk->positionX = 5;
        chunk->StartRun(3, 0);
        // Compares the material object itself, not its values: a refused run must not even swap in
        // an equal new one.
        EXPECT_EQ(renderer->sharedMaterial(), material);
        SceneObject::Destroy(obj);
    }
}

}  // namespace
}  // namespace tez::test
