// The campaign map window opened by name through the window manager from its sample template,
// over the sample chapter and role, with the game link open to the in-process stand-in: the start
// routine (cities, rectangles, bars, curtain, after-login data), the curtain's rule on the fixed
// steps, the arrivals reported when it closes, other armies' moves pushed by the stand-in, owner
// changes, the story bubble's lock and the back key and close levels.
#include "worldmap/WorldMapPVEMod.h"

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "battle/ui/BattleUiRegistration.h"
#include "battle/board/GenModelTestFixture.h"
#include "app/audio/AudioManager.h"
#include "battle/scene3d/CameraFollow.h"
#include "config/GameCFG.h"
#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "main/standin/LocalServers.h"
#include "missions/AreaMissions.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Shader.h"
#include "platform/terrain/TerrainMeshKit.h"
#include "platform/ui/Image.h"
#include "platform/scene/Screen.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "social/BottomBarUIControl.h"
#include "social/TopBarUIControl.h"
#include "story/StoryPlayer.h"
#include "story/StoryRegistration.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/FramePump.h"
#include "tests/support/UiInput.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "missions/ModPar_MissionListMod.h"
#include "worldmap/ButMissionUIControl.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;

JsonData FileJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
}
// A push as the server frames it.
std::string Push(const std::string& values) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
    return R"({"cmd":"s2c_army_move","timestamp":)" + std::to_string(ms / 1000) + R"(,"millisecond_timestamp":)" +
           std::to_string(ms) + R"(,"values":)" + values + "}";
}
JsonData SampleTable(const std::string& name) { return FileJson(std::string(TEZ_SAMPLE_TABLES) + "/" + name + ".json"); }

struct WorldMapPVEModTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        // the battle window's component types, which preloaded templates name
        RegisterBattleUi();
        RegisterWorldMapBase();
        RegisterWorldMap();
        RegisterStory();
        camera->Object()->AddComponent<CameraFollow>();
        // The game canvas with its full-screen backing image, which the manager takes up.
        gameCanvas = SceneObject::Create("GameCanvas");
        gameCanvas->AddComponent<platform::Image>();
        UIClass::RegisterSceneOther(gameCanvas, SceneObject::Create("Object3DRoot"), topCanvas, cache);
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        platform::Screen::SetSize(1080, 1920);
        for (const char* table : {"allMapInfo", "mapListConfig", "genCon", "prefabInfo", "basic", "postwar"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        // The sample role: its chapter and its two teams.
        const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
        RoleDataClass::Instance().DoRootChildOverride("armys", role["data"]["armys"]);
        WorldMapPVEMod::mapID = "root0";
        if (platform::Shader::Find(platform::TerrainMeshKit::kShaderNone) == nullptr)
            platform::TerrainMeshKit::RegisterShaders();
        // The launcher preloads the loading cover.
        Preload({TezModBase::kLockLoadingPath});
        Notice::AddListener(WorldMapPVEMod::WorldMapPVEMod_START_DONE, onStartDone, 0);
    }
    void TearDown() override {
        Notice::RemoveListener(WorldMapPVEMod::WorldMapPVEMod_START_DONE, onStartDone);
        if (const auto o = windowHandle.lock(); o != nullptr && !o->IsDestroyed()) SceneObject::Destroy(o.get());
        Engine::Step(1);
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        ApplicationState::ResetForTests();
        StoryPlayer::globalMask = false;
        TezSceneBase::screenWidth = TezSceneBase::screenHeight = 0;
        ResetStoryForTests();
        ResetBattleUiForTests();
        ResetWorldMapForTests();
        ResetWorldMapBaseForTests();
        AreaMissions::ResetForTests();
        TopBarUIControl::ResetForTests();
        BottomBarUIControl::ResetForTests();
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
        platform::TerrainMeshKit::ResetForTests();
        TezModBase::renderQualityNow = 2;
        GenModelTest::TearDown();
    }

    void OnStartDone(const std::string&, const std::any&) {
        ++startDone;
        startDoneStep = Engine::FixedStepCount();
    }

    // Opens the window by name and runs its start routine until the curtain's routine runs.
    WorldMapPVEMod* Open(bool isFirstOpen) {
        auto par = std::make_shared<ModPar_WorldMapPVEMod>();
        par->isFirstOpen = isFirstOpen;
        UIClass::OpenUIMod(WorldMapPVEMod::kModName, par, "test");
        EXPECT_TRUE(StepUntil([this] { return startDone > 0; }, 20)) << "waiting for " << Missing();
        mod = WorldMapPVEMod::instance;
        if (mod != nullptr) windowHandle = mod->Object()->Handle();
        return mod;
    }
    // The preloads the window still waits for.
    static std::string Missing() {
        std::string out;
        for (const auto& [path, list] : UIClass::modResPathDic)
            if (list)
                for (const auto& p : *list)
                    if (!UIClass::CaseResDone(p)) out += " \"" + p + "\"";
        return out;
    }
    SceneObject* Curtain() const { return mod->GetObjByName("BlackCurtain"); }
    // Fixed steps one by one until the curtain is down; the fixed step it went down in.
    int64_t StepUntilCurtainDown(int maxSteps) {
        for (int i = 0; i < maxSteps && Curtain()->ActiveSelf(); ++i) {
            const int64_t before = Engine::FixedStepCount();
            while (Engine::FixedStepCount() == before) Engine::Step(1);
        }
        return Curtain()->ActiveSelf() ? -1 : Engine::FixedStepCount();
    }
    void Connect() {
        LongConnectionManager::ConnectServer(servers.GameUrl());
        ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting; }, std::chrono::seconds(10)));
    }
    // The infos of one command the stand-in got.
    std::vector<JsonData> Received(const std::string& cmd) const {
        std::vector<JsonData> found;
        for (const std::string& text : servers.GameReceived()) {
            JsonData js = JsonMapper::ToObject(text);
            if (js.IsObject() && js.ContainsKey("cmd") && js["cmd"].ToText() == cmd) found.push_back(js["info"]);
        }
        return found;
    }

    SceneObject* gameCanvas = nullptr;
    NoticeCallback onStartDone = NoticeCallback::Of<&WorldMapPVEModTest::OnStartDone>(this);
    int startDone = 0;
    int64_t startDoneStep = -1;
    WorldMapPVEMod* mod = nullptr;
    std::weak_ptr<SceneObject> windowHandle;
    standin::LocalServers servers{TEZ_SAMPLE_TABLES, TEZ_SAMPLE_STANDIN};
};

TEST_F(WorldMapPVEModTest, TheStartBuildsTheChapterAndHandsOverToTheMissionsAndTheRoleData) {
    std::vector<std::vector<std::string>> asked;
    RDataSystem::reqRIDMainDtList.Install(
        [&asked](const std::vector<std::string>& keys, bool) { asked.push_back(keys); });
    ASSERT_NE(Open(true), nullptr);
    EXPECT_EQ(startDone, 1);
    EXPECT_TRUE(AreaMissions::autoRun_CanChkStart) << "the automatic runs allowed";
    EXPECT_EQ(AreaMissions::chkCityList, (std::vector<std::string>{"mainMap_autoRun", "mainUI_autoRun"}));
    EXPECT_FALSE(mod->IsLockLoading()) << "unlocked with the teams";
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    EXPECT_EQ(asked.size(), 1u) << "the role data fetched after login";
    EXPECT_FALSE(Curtain()->ActiveSelf());
    EXPECT_EQ(WorldMapPVEMod::capitalID, "c_zhuojun");
    EXPECT_EQ(WorldMapPVEMod::mapPath, "RootMap/root0Map.prefab");
    // Every city of the chapter and the team with their objects and click rectangles under
    // "CityClickCanvas".
    EXPECT_EQ(WorldMapSupport::cityObjDic.size(), 12u);
    SceneObject* clicks = mod->GetObjByName("CityClickCanvas");
    ASSERT_NE(clicks, nullptr);
    std::vector<std::string> rects;
    for (const auto& child : clicks->Children())
        if (const auto* ui = child->GetComponent<TezUIBase>()) rects.push_back(ui->objName);
    ASSERT_EQ(rects.size(), 13u) << "twelve cities and the role's team";
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const std::string& n) { return n.starts_with("CityClick|"); }),
              12);
    EXPECT_NE(std::find(rects.begin(), rects.end(), "CityClick|c_zhuojun"), rects.end());
    EXPECT_NE(std::find(rects.begin(), rects.end(), "CityClick|c_fancheng"), rects.end());
    const auto capital = WorldMapSupport::cityObjDic.at("c_zhuojun");
    ASSERT_NE(capital->itemObj.lock(), nullptr);
    EXPECT_EQ(capital->path, "Prefab/CityPvE/cityT1_1S.prefab");
    EXPECT_FLOAT_EQ(WorldMapSupport::cityObjDic.at("c_xinye")->GetPos().z, -34);
    // The bars under their parents, the army bar back from off screen.
    EXPECT_EQ(TopBarUIControl::shownStyle, 0);
    EXPECT_TRUE(TopBarUIControl::dataListening);
    EXPECT_EQ(BottomBarUIControl::shownSwitchState, -1);
    EXPECT_EQ(ChildNames(mod->GetObjByName("MainBarCanvas")), (std::vector<std::string>{"topbarC", TopBarUIControl::kPath}));
    EXPECT_EQ(ChildNames(mod->GetObjByName("BottomUI")), (std::vector<std::string>{BottomBarUIControl::kPath}));
    EXPECT_FLOAT_EQ(mod->GetObjByName("Canvas_Team")->GetComponent<TezUIBase>()->X.val, 20);
    // The map pans and zooms only while it is on top; its music plays.
    ASSERT_NE(WorldMapSupport::mapMoveAndScale.Get(), nullptr);
    EXPECT_TRUE(WorldMapSupport::mapMoveAndScale->isEnabled);
    EXPECT_TRUE(mod->NeedFullFPS());
    // The map's music is asked for; the samples have no sounds, which the audio reports.
    ASSERT_TRUE(AudioManager::instance()->bg_id_last.has_value());
    EXPECT_TRUE(AudioManager::instance()->bg_id_last->starts_with("map"));
    for (const auto& m : log.Messages())
        if (m.type == LogType::Error && !m.message.starts_with("Can't found audio config:map")) ADD_FAILURE() << m.message;
    RDataSystem::reqRIDMainDtList.ResetForTests();
}

// The curtain's rule, counted in fixed steps from the one in which the routine reaches it (the
// step that raises "WorldMapPVEMod_START_DONE").
TEST_F(WorldMapPVEModTest, TheCurtainLiftsOnceTheScreenHasSettled) {
    {
        SCOPED_TRACE("windows restored over the map: one fixed step");
        ASSERT_NE(Open(false), nullptr);
        EXPECT_TRUE(Curtain()->ActiveSelf());
        EXPECT_EQ(StepUntilCurtainDown(5) - startDoneStep, 1);
    }
}

TEST_F(WorldMapPVEModTest, AFirstOpeningWaitsForTenSettledFixedStepsInARow) {
    StoryPlayer::globalMask = true;
    // Held before the routine reaches the curtain: a story mask is up and another window covers
    // the map.
    auto par = std::make_shared<ModPar_WorldMapPVEMod>();
    UIClass::OpenUIMod(WorldMapPVEMod::kModName, par, "test");
    ASSERT_TRUE(StepUntil([] { return WorldMapPVEMod::instance != nullptr; }, 20));
    mod = WorldMapPVEMod::instance;
    windowHandle = mod->Object()->Handle();
    ASSERT_TRUE(StepUntil([this] { return mod->GetIsTopMod(); }, 5));
    mod->Deactive("StoryPlayerStyle0Mod", "test");
    ASSERT_TRUE(StepUntil([this] { return startDone > 0; }, 20));
    EXPECT_EQ(StepUntilCurtainDown(40), -1) << "masked and covered: the curtain stays";
    // The mask goes for five steps, comes back, then goes for good: the count starts again.
    StoryPlayer::globalMask = false;
    EXPECT_EQ(StepUntilCurtainDown(5), -1);
    StoryPlayer::globalMask = true;
    EXPECT_EQ(StepUntilCurtainDown(3), -1);
    StoryPlayer::globalMask = false;
    const int64_t first = Engine::FixedStepCount() + 1;
    const int64_t down = StepUntilCurtainDown(20);
    EXPECT_EQ(down - first + 1, WorldMapPVEMod::kCurtainSteps);
    EXPECT_TRUE(mod->GetObjByName("BlackCurtain") != nullptr);
}

TEST_F(WorldMapPVEModTest, ClosingReportsEveryTeamStillWalkingAtItsDestination) {
    Connect();
    ASSERT_NE(Open(false), nullptr);
    // Team 0 is on its way to Pingyuan; team 1 has arrived; slot 2 has no team in the role.
    FightTeam::CreatTeam(0, "g_liubei", "c_zhuojun", 0, 0);
    FightTeam::CreatTeam(1, "g_zhangfei", "c_pingyuan", 0, 0);
    FightTeam::CreatTeam(2, "g_guanyu", "c_julu", 0, 0);
    FightTeam::nowSelIndex = 0;
    EXPECT_EQ(FightTeam::GoToCity("c_pingyuan", nullptr, nullptr), "c_zhuojun");
    Engine::Step(2);
    ASSERT_GT(FightTeam::TeamObj(0)->moveRemainingTime, 0);
    FightTeam::TeamObj(2)->moveRemainingTime = 2;
    FightTeam::TeamObj(2)->destCityID = "c_julu";
    // Ordinary close requests leave the map; only level 2 closes it.
    EXPECT_FALSE(mod->CanClose(1));
    EXPECT_FALSE(mod->CanClose(0));
    UIClass::CloseAllUIMod(1);
    Engine::Step(3);
    ASSERT_EQ(WorldMapPVEMod::instance, mod);
    EXPECT_EQ(mod->TryEscapeAndStop(true), 2) << "the back key goes to the platform's exit";
    const int unloads = platform::AssetCatalogue::UnloadRequests();
    const int collects = platform::AssetCatalogue::CollectGarbageRequests();
    ASSERT_TRUE(UIClass::CloseUIModByObj(mod->Object(), 2, true));
    ASSERT_TRUE(StepUntil([] { return WorldMapPVEMod::instance == nullptr; }, 5));
    EXPECT_TRUE(FightTeam::teamObjDic.empty()) << "the teams and their lines go with the window";
    EXPECT_FALSE(FightTeam::IsMoving(0));
    EXPECT_TRUE(WorldMapSupport::cityObjDic.empty());
    EXPECT_EQ(WorldMapPVEMod::mapID, "");
    EXPECT_FALSE(TopBarUIControl::dataListening);
    EXPECT_EQ(platform::AssetCatalogue::UnloadRequests(), unloads + 1);
    EXPECT_EQ(platform::AssetCatalogue::CollectGarbageRequests(), collects + 1);
    ASSERT_TRUE(PumpFramesUntil([this] { return !Received("c2s_team_move").empty(); }, std::chrono::seconds(10)));
    Engine::Step(5);
    const std::vector<JsonData> moves = Received("c2s_team_move");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].ToJson(), R"({"teamIndex":0,"cityId":"c_pingyuan"})");
}

TEST_F(WorldMapPVEModTest, TheRolesTeamsStandInTheirCitiesAndTheSelectedOneIsFollowed) {
    ASSERT_NE(Open(false), nullptr);
    // The sample role's one team, led by Liu Bei, in Zhuojun; selected, the camera on it.
    ASSERT_EQ(FightTeam::teamObjDic.size(), 1u);
    ItemObjDicInfo* team = FightTeam::TeamObj(0);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(FightTeam::genIDList[0], "g_liubei");
    EXPECT_EQ(FightTeam::GetNowSelStayCityID(), "c_zhuojun");
    EXPECT_EQ(team->GetPos(), FightTeam::GetCityOffsetPos("c_zhuojun", 0, false));
    EXPECT_FLOAT_EQ(FightTeam::cityStayOffsetX, 0.6f) << "the chapter's stay offset";
    EXPECT_EQ(WorldMapSupport::mapMoveAndScale->destPos, team->GetPos());
    EXPECT_EQ(RFightTeams::GetFtTeamState(RFightTeams::GetFightTeamGenData(0).get()), 0);
}

// The selected team sent two hops through the city's move: nothing reported on the way, the
// arrival once, and the stand-in's role data follows it.
TEST_F(WorldMapPVEModTest, ATeamSentTwoHopsIsReportedOnceOnArrival) {
    Connect();
    ASSERT_NE(Open(false), nullptr);
    ASSERT_NE(FightTeam::TeamObj(0), nullptr);
    WorldMapSupport::StartMove(
        "c_julu", mod, [this](const std::string& city, int index) { mod->JoinCity(city, index); },
        [this](int index, const std::string& city) { mod->MovingDone(index, city); });
    ASSERT_TRUE(FightTeam::IsMoving(0));
    EXPECT_EQ(FightTeam::pathListArr[0].size(), 3u);
    Engine::Step(10);
    EXPECT_TRUE(Received("c2s_team_move").empty()) << "nothing reported on the way";
    EXPECT_EQ(RFightTeams::GetFtTeamState(RFightTeams::GetFightTeamGenData(0).get()), 1) << "travelling";
    EXPECT_EQ(FightTeam::GetNowSelStayCityID(), "");
    ASSERT_TRUE(PumpFramesUntil([] { return !FightTeam::IsMoving(0); }, std::chrono::seconds(10)));
    EXPECT_EQ(FightTeam::GetNowSelStayCityID(), "c_julu");
    ASSERT_TRUE(PumpFramesUntil([this] { return servers.RoleUpdates("armys") > 0; }, std::chrono::seconds(10)));
    Engine::Step(5);
    const std::vector<JsonData> moves = Received("c2s_team_move");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].ToJson(), R"({"teamIndex":0,"cityId":"c_julu"})");
    EXPECT_EQ(servers.RoleUpdates("armys"), 1);
    EXPECT_NE(servers.RoleValue("armys").find(R"("city":"c_julu")"), std::string::npos);
    EXPECT_EQ(FightTeam::TeamObj(0)->GetPos(), FightTeam::GetCityOffsetPos("c_julu", 0, false)) << "the bar leaves it";
}

TEST_F(WorldMapPVEModTest, OnlyThePlayersFiveTeamsReportTheirArrival) {
    Connect();
    ASSERT_NE(Open(false), nullptr);
    for (const int index : {5, 9, -1, 4}) mod->MovingDone(index, "c_julu");
    ASSERT_TRUE(PumpFramesUntil([this] { return !Received("c2s_team_move").empty(); }, std::chrono::seconds(10)));
    Engine::Step(5);
    const std::vector<JsonData> moves = Received("c2s_team_move");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].ToJson(), R"({"teamIndex":4,"cityId":"c_julu"})");
    EXPECT_TRUE(log.Contains("移动完毕 teamIndex: 5 城池ID: c_julu"));
}

TEST_F(WorldMapPVEModTest, OtherArmiesMovesOfThisMapAreShownWithoutARouteLine) {
    Connect();
    ASSERT_NE(Open(false), nullptr);
    // Each move takes a free slot from 6 up: the general walks from the first city, with no line,
    // no camera move and no lock on the window.
    const platform::Vector3 camera0 = WorldMapSupport::mapMoveAndScale->destPos;
    servers.PushArmyMove("c_julu", "c_guangzong", "g_caocao", 2002, 0);
    ASSERT_TRUE(PumpFramesUntil([] { return FightTeam::TeamObj(6) != nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(FightTeam::genIDList[6], "g_caocao");
    EXPECT_EQ(FightTeam::cityIDList[6], "c_julu");
    ASSERT_TRUE(PumpFramesUntil([] { return FightTeam::IsMoving(6); }, std::chrono::seconds(10)));
    EXPECT_EQ(FightTeam::moveDestArr[6], "c_guangzong");
    EXPECT_EQ(FightTeam::TeamObj(6)->lineRenderer.Get(), nullptr) << "no route line";
    EXPECT_EQ(WorldMapSupport::mapMoveAndScale->destPos, camera0);
    EXPECT_FALSE(mod->IsLockLoading());
    // Another chapter's move, and pushes that are not a move, are ignored (logged).
    servers.PushArmyMove("c_julu", "c_guangzong", "g_caocao", 2002, 1);
    servers.PushArmyMove("c_julu", "c_chibi", "g_caocao", 2002, 0);
    for (const char* bad : {R"({"city0":"c_julu","city1":"c_guangzong","genId":"g_caocao","mapIndex":0})",
                            R"({"city0":7,"city1":"c_guangzong","genId":"g_caocao","mapIndex":0,"roleId":1})",
                            R"({"city0":"c_julu","city1":"c_guangzong","genId":"g_caocao","mapIndex":"0","roleId":1})",
                            R"("move")"})
        LongConnection::ReceiveCommand(Push(R"([{"value":)" + std::string(bad) + "}]"));
    servers.PushArmyMove("c_julu", "c_guangzong", "g_xiahoudun", 2003, 0);
    ASSERT_TRUE(PumpFramesUntil([] { return FightTeam::TeamObj(7) != nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(FightTeam::genIDList[7], "g_xiahoudun");
    EXPECT_EQ(FightTeam::TeamObj(8), nullptr) << "the ignored pushes show nothing";
    EXPECT_TRUE(log.Contains("s2c_army_move: a move on another map; ignored"));
    EXPECT_TRUE(log.Contains("s2c_army_move: a city of the move is not on this map; ignored"));
    EXPECT_TRUE(log.Contains("s2c_army_move: the push lacks \"roleId\"; ignored"));
    EXPECT_EQ(log.Count(LogType::Warning, "s2c_army_move: a key of the push has the wrong kind; ignored"), 2);
    EXPECT_TRUE(log.Contains("s2c_army_move: the push carries no move; ignored"));
}

TEST_F(WorldMapPVEModTest, AnOwnerChangeRebuildsOnlyCitiesWhoseTemplateChanged) {
    // (in place of the city widget, to see which cities are filled: a plain component on each)
    std::vector<std::string> filled;
    ItemObjDicInfo::addCityItemUIControl.ResetForTests();
    ItemObjDicInfo::setCityItemUI.ResetForTests();
    ItemObjDicInfo::addCityItemUIControl.Install(
        [](SceneObject* rect, int, const JsonData&, bool) { return rect->AddComponent<platform::Component>(); });
    ItemObjDicInfo::setCityItemUI.Install(
        [&filled](platform::Component*, const std::string& city) { filled.push_back(city); });
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    EXPECT_EQ(filled.size(), 12u) << "every city's widgets are filled once at the start";
    filled.clear();
    const auto julu = WorldMapSupport::cityObjDic.at("c_julu");
    const auto beihai = WorldMapSupport::cityObjDic.at("c_beihai");
    const std::shared_ptr<SceneObject> juluObj = julu->itemObj.lock();
    const std::shared_ptr<SceneObject> beihaiObj = beihai->itemObj.lock();
    EXPECT_EQ(beihai->path, "Prefab/CityPvE/cityT0_2A.prefab");
    // Beihai becomes the player's: the map facade's city-value handler raises the owner change.
    RoleDataClass::Instance().DoRootChildUpdate("map_info",
                                                JsonMapper::ToObject(R"({"cityValues":{"c_beihai":{"value":1}}})"));
    ASSERT_TRUE(RCurMapInfo::CaseMyCity("c_beihai"));
    RCurMapInfo::CurMapCityValueChangeEvt();
    EXPECT_EQ(beihai->path, "Prefab/CityPvE/cityT0_2S.prefab");
    ASSERT_NE(beihai->itemObj.lock(), nullptr);
    EXPECT_NE(beihai->itemObj.lock(), beihaiObj) << "rebuilt from the player's template";
    EXPECT_TRUE(beihaiObj->IsDestroyed() || beihaiObj->Parent() != juluObj->Parent()) << "the old object left the map";
    EXPECT_EQ(julu->itemObj.lock(), juluObj) << "same template, type and level: untouched";
    EXPECT_TRUE(juluObj->ActiveSelf());
    EXPECT_EQ(filled, (std::vector<std::string>{"c_beihai"})) << "only the rebuilt city's widgets are filled again";
}

// Behind a window with the full-screen backing image the camera draws layers 3 and 12 only; on
// top again, or behind a window without it, its own mask.
TEST_F(WorldMapPVEModTest, TheCameraDrawsTheFullScreenLayersOnlyBehindABackedWindow) {
    camera->SetCullingMask(0x7fff);
    ASSERT_NE(Open(false), nullptr);
    EXPECT_EQ(WorldMapSupport::cullingMaskBackup, 0x7fff);
    platform::Image* backing = UIClass::gameCanvasImage();
    ASSERT_NE(backing, nullptr);
    mod->Deactive("OtherMod", "test");
    EXPECT_FALSE(WorldMapSupport::mapMoveAndScale->isEnabled) << "no panning under another window";
    backing->SetEnabled(true);
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_EQ(camera->cullingMask(), WorldMapPVEMod::kReducedMask);
    backing->SetEnabled(false);
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_EQ(camera->cullingMask(), 0x7fff);
    backing->SetEnabled(true);
    Notice::DispatchEvent("MOD_CHANGE");
    mod->Activation();
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_EQ(camera->cullingMask(), 0x7fff) << "on top: the kept mask";
    EXPECT_TRUE(WorldMapSupport::mapMoveAndScale->isEnabled);
}

// Back on top: a special callback once, then the default one told so; the default alone told it
// is the plain return; after the resource-point list or a general's life window nothing runs.
TEST_F(WorldMapPVEModTest, OnTopAgainTheShowCallbacksRunOnce) {
    ASSERT_NE(Open(false), nullptr);
    std::vector<std::string> calls;
    mod->SetWorldMapShowCallDef([&calls](bool plain) { calls.push_back(plain ? "def plain" : "def after special"); });
    mod->SetWorldMapShowCallSpecial([&calls] { calls.push_back("special"); });
    mod->Deactive("TeamMod", "test");
    mod->Activation();
    mod->Deactive("TeamMod", "test");
    mod->Activation();
    mod->Deactive("GenLifeMod", "test");
    mod->Activation();
    mod->Deactive("CityResPointListMod", "test");
    mod->Activation();
    mod->Deactive("TeamMod", "test");
    mod->Activation();
    EXPECT_EQ(calls, (std::vector<std::string>{"special", "def after special", "def plain", "def plain"}));
}

// A mission's city focused while another window covers the map: nothing until the map is shown
// again, then the camera glides there, the city is clicked and its mission item is guided to.
TEST_F(WorldMapPVEModTest, AMissionFocusWaitsUntilTheMapIsShownAgain) {
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    GameCFG::SetConfigForTests("missInfo", SampleTable("missInfo"));
    GameCFG::SetConfigForTests("storyCfg_root0",
                               JsonMapper::ToObject(R"({"m_focus":{"name":"平原募兵","type":0,"city":"c_pingyuan"}})"));
    mod->Deactive("TeamMod", "test");
    ASSERT_FALSE(mod->GetIsTopMod());
    RCurMapInfo::FocusPveMapCityPlayMiss("AREA_P_Pve", "m_focus");
    StepFor(2);
    EXPECT_TRUE(RCurMapInfo::missIDBK.empty()) << "nothing while covered";
    mod->Activation();
    ASSERT_TRUE(StepUntil([] { return !RCurMapInfo::missIDBK.empty(); }, 5)) << "glided, then clicked";
    EXPECT_EQ(RCurMapInfo::areaBK, "AREA_P_Pve");
    EXPECT_EQ(RCurMapInfo::missIDBK, "m_focus");
    MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get();
    ASSERT_NE(mover, nullptr);
    // a new city click clears the guided item
    mod->CityClick_ClickFun(std::any(), "c_zhuojun");
    EXPECT_TRUE(RCurMapInfo::missIDBK.empty());
}

// Two seconds after the window first takes clicks its three buttons are taken; each visibility
// refresh keeps the red points of the shown ones polled and stops the hidden one's.
TEST_F(WorldMapPVEModTest, TheShownButtonsKeepTheirRedPointsPolled) {
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->BtnAffairs != nullptr; }, 10));
    ASSERT_NE(mod->BtnMail, nullptr);
    ASSERT_NE(mod->BtnS, nullptr);
    mod->BtnS->SetActive(false);
    mod->RefreshRedPointListFunc();
    EXPECT_TRUE(mod->BtnMail->GetComponent<TezUIBase>()->RedPointPolling());
    EXPECT_TRUE(mod->BtnAffairs->GetComponent<TezUIBase>()->RedPointPolling());
    EXPECT_FALSE(mod->BtnS->GetComponent<TezUIBase>()->RedPointPolling());
    StepFor(1.5);
    // Nothing to claim, no unread mail, no affairs waiting: no badge shows.
    EXPECT_FALSE(mod->BtnMail->GetComponent<TezUIBase>()->RedPointVisible());
    mod->BtnS->SetActive(true);
    mod->BtnMail->SetActive(false);
    mod->RefreshRedPointListFunc();
    EXPECT_TRUE(mod->BtnS->GetComponent<TezUIBase>()->RedPointPolling());
    EXPECT_FALSE(mod->BtnMail->GetComponent<TezUIBase>()->RedPointPolling());
}

// A random stage of a type: the "stages" of "basic" whose "stage_type" matches, one drawn.
TEST_F(WorldMapPVEModTest, ARandomStageIsOneOfItsType) {
    ASSERT_NE(Open(false), nullptr);
    GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(R"({"public": {}, "stages": {
        "s1": {"stage_type": 1}, "s2": {"stage_type": 2}, "s3": {"stage_type": 1}, "s4": {}}})"));
    for (int i = 0; i < 8; ++i) {
        const std::string id = mod->GetRandomStageID(1);
        EXPECT_TRUE(id == "s1" || id == "s3") << id;
        EXPECT_EQ(mod->rtnStageIDList, (std::vector<std::string>{"s1", "s3"}));
    }
    EXPECT_EQ(mod->GetRandomStageID(2), "s2");
    EXPECT_THROW(mod->GetRandomStageID(7), ArgumentOutOfRangeException) << "no stage of the type";
    // Every feature is open until the unlock rules land.
    EXPECT_TRUE(WorldMapPVEMod::CaseMainGameUIObjVisible("Canvas_Team"));
}

TEST_F(WorldMapPVEModTest, AStoryBubbleUnlocksTheWindowAfterTwoSeconds) {
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    std::vector<bool> done;
    const double start = Engine::Time();
    mod->ShowCityBubbleDia(JsonMapper::ToObject(R"({"msg":"hi","city":"c_julu","genID":"g_caocao",)"
                                                R"("dialogue_waitingSec":5})"),
                           [&done](bool ok) { done.push_back(ok); });
    EXPECT_TRUE(mod->IsLockLoading());
    ASSERT_TRUE(StepUntil([this] { return !mod->IsLockLoading(); }, 10));
    EXPECT_NEAR(Engine::Time() - start, 2, 0.1);
    EXPECT_EQ(done, (std::vector<bool>{true}));
}

// The map's mission button, tapped as a player does: without a running task of the sample list
// it asks for the mission list on its remembered tab, from the map; its red point is polled.
TEST_F(WorldMapPVEModTest, TheMissionButtonOpensTheMissionListWhenTapped) {
    ASSERT_NE(Open(false), nullptr);
    auto* button = mod->Object()->GetComponentInChildren<ButMissionUIControl>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(StepUntil([button] { return button->ButMission != nullptr; }, 2));
    EXPECT_TRUE(button->ButMission->RedPointPolling());
    ASSERT_TRUE(StepUntil([this] { return !UIClass::ModOpening() && UIClass::pendingModList.empty(); }, 5));
    ASSERT_GE(StepUntilCurtainDown(200), 0);
    Click("GameCanvas/" + mod->Object()->Name() + "/ButMissionUI/ButMissionRed");
    ASSERT_FALSE(UIClass::pendingModList.empty());
    const auto& request = *UIClass::pendingModList.back();
    EXPECT_EQ(request.modName, "MissionListMod");
    EXPECT_EQ(request.opener, "WorldMapPVEMod");
    const auto* par = dynamic_cast<const ModPar_MissionListMod*>(request.modPar.get());
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->typeTabIndex, -1);
}

}  // namespace
}  // namespace tez::test
