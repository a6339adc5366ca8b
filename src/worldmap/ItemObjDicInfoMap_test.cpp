// The map object records of cities and teams: their click rectangles on a 1080 x 1920 screen,
// turning and snapping, the run and ready animations, the route line with its materials, the
// shared selection effect, the destination marker, and release at any time. Through the real
// registrations, the window framework's pool and the sample general models; the map's own
// templates (city, team, rectangle, tip, effects) are small ones of this file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/GenModelTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/WarChessMod.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "story/WizardPlayClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldFtTeamTipControl.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {
namespace {

using platform::LogType;
using platform::SceneObject;
using platform::Vector3;

constexpr const char* kCityPath = "Map/city.prefab";
constexpr const char* kTeamPath = "Map/team.prefab";

std::string Plain(const std::string& name) {
    return R"({"name":")" + name + R"("})";
}

// Placed in pixels from the canvas's bottom-left corner, as the rectangles are.
std::string Element(const std::string& name) {
    return R"({"name":")" + name +
           R"(","layer":5,"rect":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0.5,0],"sizeDelta":[100,100]},)" +
           R"("components":[{"type":"TezUIBase","fields":{"X":{"val":0,"unit":0},"Y":{"val":0,"unit":0},)" +
           R"("Width":{"val":100,"unit":0},"Height":{"val":100,"unit":0}}}]})";
}

struct MapObjectRecordTest : GenModelTest {
    SceneObject* holder = nullptr;
    SceneObject* root = nullptr;
    SceneObject* canvas = nullptr;
    platform::LineRenderer* look = nullptr;
    std::vector<std::shared_ptr<ItemObjDicInfo>> records;

    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMap();
        for (const auto& [path, json] : std::vector<std::pair<std::string, std::string>>{
                 {kCityPath,
                  R"({"name":"city","children":[{"name":"Flag","components":[)"
                  R"({"type":"MeshRenderer","fields":{"color":[1,1,1,1]}},{"type":"SetFlag"}]}]})"},
                 {kTeamPath, Plain("team")},
                 {std::string(WorldMapSupport::clickRectPath), Element("ClickRect")},
                 {std::string(WorldMapPVEModBase::ftTeamTipPath), Element("WorldFtTeamTip")},
                 {std::string(ZRPathData::mapSelFX), Plain("fxMapSel")},
                 {std::string(ZRPathData::mapSelCityFX), Plain("fxMap_city")},
                 {std::string(ZRPathData::mapCityFireFX), Plain("cityfire")}})
            UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, json);

        // "MapParent" carries the template route line; "MapRoot" the objects and their lines.
        holder = SceneObject::Create("MapParent");
        look = holder->AddComponent<platform::LineRenderer>();
        platform::Shader::Register("Test/Route", {{"_Speed", platform::ShaderPropertyType::Float, 1.0f}});
        auto selected = platform::Material::Create("Test/Route");
        selected->SetName("route_sel");
        auto plain = platform::Material::Create("Test/Route");
        plain->SetName("route");
        look->SetSharedMaterials({selected, plain});
        look->SetWidthCurve(
            platform::AnimationCurve{platform::AnimatedProperty::Alpha, {{0, 0.4f}, {1, 0.2f}}, {}});
        look->SetWidthMultiplier(3);
        look->SetStartColor({1, 0, 0, 1});
        look->SetTextureMode(platform::LineTextureMode::Tile);
        look->SetShadowCastingMode(platform::ShadowCastingMode::Off);
        look->SetReceiveShadows(false);
        look->SetNumCornerVertices(4);
        look->SetNumCapVertices(2);
        root = SceneObject::Create("MapRoot");
        root->SetParent(holder, false);
        canvas = SceneObject::Create("CityClickCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas).SetSizeDelta({1080, 1920});
        ItemObjDicInfo::mapRootTr = root->Handle();
        ItemObjDicInfo::cityClickCanvasTr = canvas->Handle();

        // One pixel per world unit, the screen's centre at the origin: a point's screen x is
        // 540 + x, and scale.y x 10 world units are 10 pixels.
        platform::Screen::SetSize(1080, 1920);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(960);
        camera->Object()->GetTransform().SetPosition({0, 0, -100});
    }
    void TearDown() override {
        for (const auto& r : records) r->DisObj();
        records.clear();
        WizardPlayClass::isWizarding = false;
        WarChessMod::warChessMod = nullptr;
        GenModelTest::TearDown();
    }

    ItemObjDicInfo& NewRecord() { return *records.emplace_back(std::make_shared<ItemObjDicInfo>()); }
    ItemObjDicInfo& City(const std::string& id, int lv = 0, int type = 0, bool isSelf = false) {
        ItemObjDicInfo& r = NewRecord();
        r.InitCityTip(kCityPath, id, lv, type, "g_caocao", isSelf, 1.5f, 0, TezJson::JsonData(nullptr),
                      false);
        return r;
    }
    ItemObjDicInfo& Team(const std::string& name, const std::string& genID = "") {
        ItemObjDicInfo& r = NewRecord();
        r.Init(kTeamPath, name, genID, 3, true);
        return r;
    }
    static TezUIBase* Ui(const ItemObjDicInfo& r) {
        SceneObject* rect = AliveObject(r.clickRectUIBase);
        return rect != nullptr ? rect->GetComponent<TezUIBase>() : nullptr;
    }
    static float Yaw(const ItemObjDicInfo& r) {
        return AliveObject(r.itemObj)->GetTransform().LocalEulerAngles().y;
    }
};

TEST_F(MapObjectRecordTest, ACityGetsItsObjectRectangleFlagAndWidget) {
    ItemObjDicInfo& foe = City("c_ye", 2, 1);
    ItemObjDicInfo& own = City("c_pingyuan", 0, 0, true);
    SceneObject* obj = AliveObject(foe.itemObj);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Parent(), root);
    EXPECT_EQ(obj->GetTransform().LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(ItemObjDicInfo::scaleBuff.size(), 1u);
    EXPECT_TRUE(foe.isCity);
    EXPECT_EQ(foe.GetCityLv(), 2);
    EXPECT_EQ(foe.GetCityType(), 1);
    SceneObject* rect = AliveObject(foe.clickRectObj);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(AliveObject(foe.clickRectUIBase), rect);
    EXPECT_EQ(rect->Parent(), canvas);
    EXPECT_EQ(Ui(foe)->objName, "CityClick|c_ye");
    // The player's own city shows no flag unless asked to.
    const auto flagOf = [](const ItemObjDicInfo& r) {
        return AliveObject(r.itemObj)
            ->FindChild("Flag")
            ->GetComponent<platform::MeshRenderer>()
            ->sharedMaterial();
    };
    EXPECT_EQ(flagOf(foe)->name(), "g_caocao");
    EXPECT_NE(flagOf(own)->name(), "g_caocao");
    EXPECT_EQ(foe.cityFlag, "g_caocao");
    EXPECT_EQ(own.cityFlag, "");
    // The registration's city widget is on the rectangle with its play type.
    auto* item = platform::ComponentCast<CityItemUIControl>(foe.cityItemCtrl.Get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Object(), rect);
    EXPECT_EQ(item->playType, 0);

    // A stand-in widget that records what the record asks of it: given its play type, then filled
    // and refreshed.
    std::vector<std::string> calls;
    ItemObjDicInfo::addCityItemUIControl.ResetForTests();
    ItemObjDicInfo::setCityItemUI.ResetForTests();
    WorldMapSupport::showCityUI.ResetForTests();
    ItemObjDicInfo::addCityItemUIControl.Install(
        [&](SceneObject* r, int playType, const TezJson::JsonData&, bool isSelf) -> platform::Component* {
            calls.push_back("add " + std::to_string(playType) + (isSelf ? " self" : ""));
            return r->AddComponent<platform::Component>();
        });
    ItemObjDicInfo::setCityItemUI.Install(
        [&](platform::Component*, const std::string& id) { calls.push_back("fill " + id); });
    // The refresh goes through the map's city dictionary to the widget (style 0: no team stays).
    for (const auto& r : records)
        if (r.get() == &foe) WorldMapSupport::cityObjDic["c_ye"] = r;
    WorldMapSupport::showCityUI.Install([&](platform::Component* widget, int style, bool mapMove) {
        calls.push_back(std::string(widget == foe.cityItemCtrl.Get() ? "refresh c_ye " : "refresh ? ") +
                        std::to_string(style) + (mapMove ? " moving" : ""));
    });
    // Rebuilt on the same record: the old rectangle is destroyed, the object back from the pool.
    foe.DisObj();
    EXPECT_EQ(obj->Parent(), cache);
    EXPECT_EQ(AliveObject(foe.itemObj), nullptr);
    foe.InitCityTip(kCityPath, "c_ye", 2, 1, "g_liubei", false, 1.5f, 1, TezJson::JsonData(nullptr), false);
    EXPECT_EQ(AliveObject(foe.itemObj), obj);
    EXPECT_TRUE(rect->IsDestroyed());
    EXPECT_NE(foe.cityItemCtrl.Get(), nullptr);
    foe.InitCityTipDone("c_ye");
    EXPECT_EQ(calls, (std::vector<std::string>{"add 1", "fill c_ye", "refresh c_ye 0"}));
    EXPECT_EQ(ItemObjDicInfo::scaleBuff.size(), 1u);

    // Fire: once, under the city; back to the pool on its own or with the record.
    foe.ShowCityFire();
    foe.ShowCityFire();
    SceneObject* fire = AliveObject(foe.cityFire);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(obj->Children().size(), 2u) << "the flag and the fire";
    foe.DisCityFire();
    EXPECT_EQ(fire->Parent(), cache);
    foe.ShowCityFire();
    foe.DisObj();
    EXPECT_EQ(fire->Parent(), cache);
    EXPECT_EQ(AliveObject(foe.cityFire), nullptr);
}

TEST_F(MapObjectRecordTest, RectanglesShowOnlyNearTheScreen) {
    ItemObjDicInfo& city = City("c_ye");
    WarChessMod mod;
    // 13.5 x 10 world units are 135 pixels: the rectangle is 135 wide and tall, and the edges
    // below fall on exact pixels.
    ItemObjDicInfo::scale = {1, 13.5f, 1};
    struct Case {
        const char* name;
        Vector3 at;  // world point; screen (540 + x, 960 + y)
        bool battle, tutorial, visible;
    } cases[] = {
        {"centre", {0, 0, 0}, false, false, true},
        {"left edge at -width", {-675, 0, 0}, false, false, true},
        {"one pixel further", {-676, 0, 0}, false, false, false},
        {"right edge at screen width + width", {675, 0, 0}, false, false, true},
        {"one pixel further right", {676, 0, 0}, false, false, false},
        {"bottom edge at -height", {0, -1095, 0}, false, false, true},
        {"one pixel below", {0, -1096, 0}, false, false, false},
        {"top edge at screen height + height", {0, 1095, 0}, false, false, true},
        {"one pixel above", {0, 1096, 0}, false, false, false},
        {"back on screen", {0, 0, 0}, false, false, true},
        {"off screen while the tutorial runs", {-676, 0, 0}, false, true, true},
        {"off screen with the battle window", {-676, 0, 0}, true, false, true},
        {"off screen with both", {0, 1096, 0}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardPlayClass::isWizarding = c.tutorial;
        WarChessMod::warChessMod = c.battle ? &mod : nullptr;
        city.RefClickRect(c.at, 1, 1, 0);
        const TezUIBase* ui = Ui(city);
        EXPECT_NEAR(ui->X.val, 540 + c.at.x, 1e-3f);
        EXPECT_NEAR(ui->Y.val, 960 + c.at.y, 1e-3f);
        EXPECT_NEAR(ui->Width.val, 135, 1e-3f);
        EXPECT_NEAR(ui->Height.val, 135, 1e-3f);
        EXPECT_EQ(AliveObject(city.clickRectUIBase)->ActiveSelf(), c.visible);
        // A visible rectangle is laid out on the canvas at once.
        if (c.visible) {
            const auto& rect = platform::RectTransform::Of(*AliveObject(city.clickRectUIBase));
            EXPECT_NEAR(rect.AnchoredPosition().x, 540 + c.at.x, 1e-2f);
            EXPECT_NEAR(rect.SizeDelta().y, 135, 1e-2f);
        }
    }
    WarChessMod::warChessMod = nullptr;
    WizardPlayClass::isWizarding = false;
    // The parent's shift moves Y; the height scale shapes the height alone.
    city.RefClickRect({0, 0, 0}, 1, 2, 500);
    EXPECT_NEAR(Ui(city)->Y.val, 460, 1e-3f);
    EXPECT_NEAR(Ui(city)->Height.val, 270, 1e-3f);
    // Beyond 50000 pixels nothing shows, however large the rectangle.
    ItemObjDicInfo::scale = {1, 10000, 1};
    city.RefClickRect({59460, 0, 0}, 1, 1, 0);
    EXPECT_NEAR(Ui(city)->Width.val, 100000, 1);
    EXPECT_FALSE(AliveObject(city.clickRectUIBase)->ActiveSelf());
}

// The width is the click scale; the height scale by team, or by city type and level, a level
// outside its table held at the table's end and said once.
TEST_F(MapObjectRecordTest, MapRectanglesTakeTheirHeightScaleByKindAndLevel) {
    struct Case {
        const char* name;
        bool team;
        int lv, type;
        float hScale;
    } cases[] = {
        {"team", true, 0, 0, WarBasicCfg::mapTeamTipHeightScale},
        {"type 0 level 9", false, 9, 0, 1.6f},
        {"type 0 level 4", false, 4, 0, 1.2f},
        {"type 1 level 3", false, 3, 1, 1.28f},
        {"type 2 level 1", false, 1, 2, 1.1f},
        {"type 0 level 10", false, 10, 0, 1.6f},
        {"type 0 level 12", false, 12, 0, 1.6f},
        {"type 1 level 4", false, 4, 1, 1.28f},
        {"negative level", false, -1, 0, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemObjDicInfo& r = c.team ? Team("team") : City("c", c.lv, c.type);
        AliveObject(r.itemObj)->GetTransform().SetLocalPosition({100, 50, 0});
        r.RefMapClickRect(c.team, 0);
        const TezUIBase* ui = Ui(r);
        EXPECT_NEAR(ui->X.val, 640, 1e-3f);
        EXPECT_NEAR(ui->Width.val, 10 * WarBasicCfg::cityClickRectScale, 1e-3f);
        EXPECT_NEAR(ui->Height.val, 10 * WarBasicCfg::cityClickRectScale * c.hScale, 1e-3f);
    }
    EXPECT_EQ(log.Count(LogType::Warning, "outside the height scales"), 4);
    City("again", 12, 0).RefMapClickRect(false, 0);
    EXPECT_EQ(log.Count(LogType::Warning, "outside the height scales"), 4);
}

TEST_F(MapObjectRecordTest, ATravellingTeamTurnsSmoothlyAndSnapsWhenItStops) {
    ItemObjDicInfo& team = Team("team");
    // The target yaw is the look direction from the destination back to the team, plus 90.
    auto step = [&](float current, float target) {
        team.SetRot(current);
        const float look = (target - 90) * 0.017453292f;
        const Vector3 now{5, 0, 5};
        team.SetForward(now, now - Vector3{std::sin(look), 0, std::cos(look)});
        return Yaw(team);
    };
    EXPECT_NEAR(step(0, 120), 28.8f, 1e-3f);
    EXPECT_NEAR(step(0, 60), 7.2f, 1e-3f);
    EXPECT_NEAR(step(0, 240), 360 - 28.8f, 1e-3f);
    EXPECT_NEAR(step(350, 10), 352.4f, 1e-3f);
    EXPECT_NEAR(step(90, 90), 90, 1e-3f);
    const Vector3 level = AliveObject(team.itemObj)->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(level.x, 0, 1e-4f);
    EXPECT_NEAR(level.z, 0, 1e-4f);

    struct Snap {
        float yaw, rests;
    } snaps[] = {{100, 80},   {-20, 10},  {-60, -100}, {30, 30},   {-44, 10},    {9, 10},    {134, 80},
                 {-99, -100}, {-45, -45}, {80, 80},    {135, 135}, {-170, -170}, {200, -160}};
    for (const Snap& s : snaps) {
        SCOPED_TRACE(s.yaw);
        AliveObject(team.itemObj)->GetTransform().SetLocalEulerAngles({10, s.yaw, 5});
        team.CaseForward();
        const Vector3 e = AliveObject(team.itemObj)->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(std::remainder(e.y - s.rests, 360.0f), 0, 1e-3f);
        EXPECT_NEAR(e.x, 10, 1e-3f);
        EXPECT_NEAR(e.z, 5, 1e-3f);
    }
}

TEST_F(MapObjectRecordTest, ATeamRidesItsGeneralAndStartsEachAnimationOnce) {
    ItemObjDicInfo& team = Team("FightTeam|0", "g2");
    SceneObject* obj = AliveObject(team.itemObj);
    ASSERT_NE(obj, nullptr);
    EXPECT_FALSE(team.isCity);
    EXPECT_EQ(Ui(team)->objName, "FightTeam|0");
    SceneObject* tip = AliveObject(team.tipObj);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Parent(), AliveObject(team.clickRectUIBase));
    WarGenCon* model = team.warGenCon.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Object(), obj);
    EXPECT_FALSE(model->needWeapon);
    EXPECT_EQ(model->adaptIndex_test, 2);
    EXPECT_TRUE(model->showGen);
    ASSERT_TRUE(StepUntil([model] { return model->loadDone || model->loadFailed; }, 2));
    ASSERT_TRUE(model->loadDone);
    // The general has no colour of its own: the army's horse.
    EXPECT_EQ(model->horseIndex, 3);

    team.PlayRun();
    EXPECT_EQ(team.nearAni, "run");
    EXPECT_EQ(model->nearClipName, "run_h");
    model->nearClipName = "marker";
    team.PlayRun();
    EXPECT_EQ(model->nearClipName, "marker");
    team.PlayStop();
    EXPECT_EQ(team.nearAni, "ready");
    EXPECT_EQ(model->nearClipName, "ready_h");
    model->nearClipName = "marker";
    team.PlayStop();
    EXPECT_EQ(model->nearClipName, "marker");

    // The team tip is filled through its control (the fixture's plain tip gets one).
    const auto* tipCtrl = tip->AddComponent<WorldFtTeamTipControl>();
    team.RefTip(0, "g2", 1001);
    EXPECT_EQ(tip->Name(), std::string(WorldMapPVEModBase::ftTeamTipPath));
    EXPECT_EQ(tipCtrl->tIndex, 0);
    EXPECT_EQ(tipCtrl->genID, "g2");
    EXPECT_EQ(tipCtrl->rid, 1001);

    // Released: the object and its model go, the tip is destroyed, the rectangle stays.
    const std::weak_ptr<SceneObject> objLife = obj->Handle();
    const std::weak_ptr<SceneObject> tipLife = tip->Handle();
    team.DisObj();
    EXPECT_TRUE(objLife.expired() || objLife.lock()->IsDestroyed());
    EXPECT_TRUE(tipLife.expired() || tipLife.lock()->IsDestroyed());
    EXPECT_EQ(team.warGenCon.Get(), nullptr);
    ASSERT_NE(AliveObject(team.clickRectUIBase), nullptr);
    EXPECT_EQ(AliveObject(team.clickRectUIBase)->Parent(), canvas);
}

TEST_F(MapObjectRecordTest, TheRouteLineCopiesTheTemplateAndSwitchesMaterials) {
    ItemObjDicInfo& team = Team("t0");
    platform::LineRenderer* line = team.GetLineRenderer(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Object()->Name(), "LineObj_0");
    EXPECT_EQ(line->Object()->Parent(), root);
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_EQ(line->startWidth(), 0.4f);
    EXPECT_EQ(line->endWidth(), 0.2f);
    EXPECT_EQ(line->widthMultiplier(), 3);
    EXPECT_EQ(line->colorGradient(), look->colorGradient());
    EXPECT_EQ(line->startColor(), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(line->textureMode(), platform::LineTextureMode::Tile);
    EXPECT_EQ(line->shadowCastingMode(), platform::ShadowCastingMode::Off);
    EXPECT_FALSE(line->receiveShadows());
    EXPECT_EQ(line->numCornerVertices(), 4);
    EXPECT_EQ(line->numCapVertices(), 2);
    ASSERT_EQ(ItemObjDicInfo::lineMaterials.size(), 2u);
    // Material 0, a copy of its own.
    EXPECT_EQ(team.nowMatIndex, 0);
    ASSERT_NE(line->sharedMaterial(), nullptr);
    EXPECT_EQ(line->sharedMaterial()->name(), "route_sel");
    EXPECT_NE(line->sharedMaterial(), look->sharedMaterials()[0]);
    line->sharedMaterial()->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(look->sharedMaterials()[0]->GetTextureOffset("_MainTex"), (platform::Vector2{0, 0}));

    team.CancelSel();
    EXPECT_EQ(line->sharedMaterial()->name(), "route");
    EXPECT_EQ(team.GetLineRenderer(0), line);
    EXPECT_EQ(line->sharedMaterial()->name(), "route_sel");
    EXPECT_EQ(root->FindChild("LineObj_0"), line->Object());

    // The materials are kept from the first line: a later change of the template is not seen.
    look->SetSharedMaterials({});
    ItemObjDicInfo& other = Team("t1");
    platform::LineRenderer* second = other.GetLineRenderer(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Object()->Name(), "LineObj_1");
    EXPECT_EQ(second->sharedMaterial()->name(), "route_sel");
    // A material the template does not have leaves the line as it is, said once.
    team.SetLineMaterial(5);
    team.SetLineMaterial(5);
    EXPECT_EQ(team.nowMatIndex, 0);
    EXPECT_EQ(log.Count(LogType::Warning, "no material 5"), 1);
}

TEST_F(MapObjectRecordTest, TheSelectionEffectIsSharedAndLeavesWithAnyRecord) {
    ItemObjDicInfo& a = Team("a");
    ItemObjDicInfo& b = Team("b");
    ItemObjDicInfo& city = City("c_ye");
    a.GetLineRenderer(0);
    a.CancelSel();
    a.SetSelFX();
    SceneObject* fx = AliveObject(ItemObjDicInfo::selFX);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Parent(), AliveObject(a.itemObj));
    EXPECT_EQ(a.nowMatIndex, 0);
    AliveObject(b.itemObj)->GetTransform().SetLocalPosition({30, 0, 0});
    b.SetSelFX();
    EXPECT_EQ(AliveObject(ItemObjDicInfo::selFX), fx);
    EXPECT_EQ(fx->Parent(), AliveObject(b.itemObj));
    EXPECT_EQ(fx->GetTransform().LocalPosition(), (Vector3{}));
    // A city's release takes the effect back to the pool; the next selection takes one again.
    city.DisObj();
    EXPECT_EQ(AliveObject(ItemObjDicInfo::selFX), nullptr);
    EXPECT_EQ(fx->Parent(), cache);
    a.SetSelFX();
    SceneObject* again = AliveObject(ItemObjDicInfo::selFX);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Parent(), AliveObject(a.itemObj));
    EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(MapObjectRecordTest, ClearingARouteNeedsALine) {
    ItemObjDicInfo& team = Team("t0");
    auto wait = []() -> platform::Routine {
        for (;;) co_await platform::NextFrame();
    };
    team.SetCityFx({7, 0, 8}, "c_ye");
    team.routeMoveCor = platform::RoutineHost::Persistent().Start(wait());
    SceneObject* marker = AliveObject(team.destCityFX);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Parent(), root);
    EXPECT_EQ(marker->GetTransform().LocalPosition(), (Vector3{7, 0, 8}));
    EXPECT_EQ(team.GetDestCityID(), "");
    team.moveRemainingTime = 2.5f;
    EXPECT_EQ(team.GetDestCityID(), "c_ye");
    // Without a line: marker and routine stay.
    team.ClearRoute();
    EXPECT_EQ(AliveObject(team.destCityFX), marker);
    EXPECT_TRUE(team.routeMoveCor.IsRunning());
    EXPECT_EQ(team.nowMatIndex, -1);
    // A second marker request moves the same one.
    team.SetCityFx({1, 0, 1}, "c_pingyuan");
    EXPECT_EQ(AliveObject(team.destCityFX), marker);
    EXPECT_EQ(team.GetDestCityID(), "c_pingyuan");

    platform::LineRenderer* line = team.GetLineRenderer(0);
    line->SetPositions({{0, 0, 0}, {1, 0, 1}});
    team.ClearRoute();
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(team.routeMoveCor.IsRunning());
    EXPECT_EQ(AliveObject(team.destCityFX), nullptr);
    EXPECT_EQ(marker->Parent(), cache);
    EXPECT_EQ(team.nowMatIndex, -1);
}

// Once its objects are gone, every operation does nothing, and a release can come twice.
TEST_F(MapObjectRecordTest, EveryOperationIsSafeOnceTheObjectsAreGone) {
    ItemObjDicInfo& team = Team("t0");
    ItemObjDicInfo& city = City("c_ye");
    SceneObject::Destroy(AliveObject(team.itemObj));
    SceneObject::Destroy(AliveObject(team.tipObj));
    SceneObject::Destroy(AliveObject(city.clickRectObj));
    SceneObject::Destroy(AliveObject(city.itemObj));
    team.SetPos({1, 2, 3});
    EXPECT_EQ(team.GetPos(), (Vector3{}));
    team.SetRot(10);
    team.SetForward({0, 0, 0}, {1, 0, 0});
    team.CaseForward();
    team.PlayRun();
    team.RefTip(0, "g1", 1);
    EXPECT_EQ(team.GetLineRenderer(0), nullptr);
    team.SetSelFX();
    EXPECT_EQ(AliveObject(ItemObjDicInfo::selFX), nullptr);
    team.CancelSel();
    team.ClearRoute();
    team.RefMapClickRect(true, 0);
    city.RefMapClickRect(false, 0);
    city.RefClickRect({0, 0, 0}, 1, 1, 0);
    city.ShowCityFire();
    EXPECT_EQ(AliveObject(city.cityFire), nullptr);
    city.SetFlag("g1");
    city.InitCityTipDone("c_ye");
    for (int i = 0; i < 2; ++i) {
        team.DisObj();
        city.DisObj();
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace tez::test
