// The campaign map window opened by name through the window manager from its sample template,
// over the sample chapter and role, with the game link open to the in-process stand-in: the start
// routine (cities, rectangles, bars, curtain, after-login data), the curtain's rule on the fixed
// steps, the arrivals reported when it closes, other armies' moves pushed by the stand-in, owner
// changes, the story bubble's lock and the back key and close levels.
#include "worldmap/WorldMapPVEMod.h"
#include "generals/roster/GeneralsRosterRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <cmath>
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "app/audio/AudioManager.h"
#include "battle/board/GenModelTestFixture.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/BattleUiRegistration.h"
#include "city/CityRegistration.h"
#include "city/base/RAtvMiCai.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/CoreExceptions.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "main/standin/LocalServers.h"
#include "missions/AreaMissions.h"
#include "missions/ModPar_MissionListMod.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Shader.h"
#include "platform/input/Input.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Screen.h"
#include "platform/terrain/TerrainMeshKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/URLManager.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RMaterials.h"
#include "social/BottomBarUIControl.h"
#include "social/RoleIconImageUIControl.h"
#include "social/TopBarUIControl.h"
#include "story/RunMissionManager.h"
#include "story/StoryPlayer.h"
#include "story/StoryRegistration.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/FramePump.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "worldmap/AnimationNumControl.h"
#include "worldmap/ButMissionUIControl.h"
#include "worldmap/CityDialogueBubbleControl.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/CityTipFlagNameLvControl.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/MiniMapTexture.h"
#include "worldmap/ModPar_GenLifeMod.h"
#include "worldmap/SkipToChapter1Mod.h"
#include "worldmap/TeamControl.h"
#include "worldmap/WorldFtTeamTipControl.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/WorldMapUI_MoreBtnListUIControl.h"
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
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return R"({"cmd":"s2c_army_move","timestamp":)" + std::to_string(ms / 1000) +
           R"(,"millisecond_timestamp":)" + std::to_string(ms) + R"(,"values":)" + values + "}";
}
JsonData SampleTable(const std::string& name) {
    return FileJson(std::string(TEZ_SAMPLE_TABLES) + "/" + name + ".json");
}

struct WorldMapPVEModTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        // the battle window's component types, which preloaded templates name
        RegisterBattleUi();
        RegisterWorldMapBase();
        RegisterWorldMap();
        RegisterStory();
        // the roster's window and widgets, whose template the map preloads
        RegisterGeneralsRoster();
        // the scene's camera follow, as the map scene gives it
        camera->Object()->AddComponent<CameraFollow>()->followMode = CameraFollowMode::ByAngle;
        // The game canvas with its full-screen backing image, which the manager takes up.
        gameCanvas = SceneObject::Create("GameCanvas");
        gameCanvas->AddComponent<platform::Image>();
        UIClass::RegisterSceneOther(gameCanvas, SceneObject::Create("Object3DRoot"), topCanvas, cache);
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        platform::Screen::SetSize(1080, 1920);
        for (const char* table : {"allMapInfo", "mapListConfig", "genCon", "prefabInfo", "basic", "postwar"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        // The sample role: its chapter, its two teams and their generals.
        const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
        RoleDataClass::Instance().DoRootChildOverride("armys", role["data"]["armys"]);
        RoleDataClass::Instance().DoRootChildOverride("gens", role["data"]["gens"]);
        WorldMapPVEMod::mapID = "root0";
        if (platform::Shader::Find(platform::TerrainMeshKit::kShaderNone) == nullptr)
            platform::TerrainMeshKit::RegisterShaders();
        // The rich-text font the login scene loads, which the team bar's texts take.
        auto font =
            std::make_shared<platform::FontData>(platform::AssetType::FontAsset, "SIMLI SDF", "SIMLI SDF");
        font->material = "SIMLI SDF Material";
        TextStyleFormat::InitFont({font});
        // The launcher preloads the loading cover.
        Preload({TezModBase::kLockLoadingPath});
        startDoneSub = Notice::AddListener(WorldMapPVEMod::WorldMapPVEMod_START_DONE, onStartDone, 0);
    }
    void TearDown() override {
        startDoneSub.Reset();
        if (const auto o = windowHandle.lock(); o != nullptr && !o->IsDestroyed())
            SceneObject::Destroy(o.get());
        Engine::Step(1);
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        ApplicationState::ResetForTests();
        StoryPlayer::globalMask = false;
        TezSceneBase::screenWidth = 0;
        TezSceneBase::screenHeight = 0;
        RoleDataClass::ResetForTests();
        MessageManager::ResetForTests();
        MessageManager::recordShown = false;
        GameInfoBase::ResetForTests();
        GameCFG::ResetForTests();
        TezModBase::renderQualityNow = 2;
        TextStyleFormat::ResetForTests();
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
        ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); },
                                    std::chrono::seconds(10)));
    }
    // The infos of one command the stand-in got.
    std::vector<JsonData> Received(const std::string& cmd) const {
        std::vector<JsonData> found;
        for (const std::string& text : servers.GameReceived()) {
            JsonData js = JsonMapper::ToObject(text);
            if (js.IsObject() && js.ContainsKey("cmd") && js["cmd"].ToText() == cmd)
                found.push_back(js["info"]);
        }
        return found;
    }

    SceneObject* gameCanvas = nullptr;
    NoticeCallback onStartDone = NoticeCallback::Of<&WorldMapPVEModTest::OnStartDone>(this);
    NoticeSubscription startDoneSub;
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
    ASSERT_EQ(rects.size(), 14u) << "twelve cities and the role's two teams";
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(),
                            [](const std::string& n) { return n.starts_with("CityClick|"); }),
              12);
    EXPECT_NE(std::find(rects.begin(), rects.end(), "CityClick|c_zhuojun"), rects.end());
    EXPECT_NE(std::find(rects.begin(), rects.end(), "CityClick|c_fancheng"), rects.end());
    const auto capital = WorldMapSupport::cityObjDic.at("c_zhuojun");
    ASSERT_NE(capital->itemObj.lock(), nullptr);
    EXPECT_EQ(capital->path, "Prefab/CityPvE/cityT1_1S.prefab");
    EXPECT_FLOAT_EQ(WorldMapSupport::cityObjDic.at("c_xinye")->GetPos().z, -340);
    // The bars under their parents, the army bar back from off screen.
    EXPECT_EQ(TopBarUIControl::shownStyle, 0);
    EXPECT_TRUE(TopBarUIControl::dataListening);
    EXPECT_EQ(BottomBarUIControl::shownSwitchState, -1);
    EXPECT_EQ(ChildNames(mod->GetObjByName("MainBarCanvas")),
              (std::vector<std::string>{"topbarC", TopBarUIControl::kPath}));
    EXPECT_EQ(ChildNames(mod->GetObjByName("BottomUI")),
              (std::vector<std::string>{BottomBarUIControl::kPath}));
    EXPECT_FLOAT_EQ(mod->GetObjByName("Canvas_Team")->GetComponent<TezUIBase>()->X.val, 20);
    // The map pans and zooms only while it is on top; its music plays.
    ASSERT_NE(WorldMapSupport::mapMoveAndScale.Get().Get(), nullptr);
    EXPECT_TRUE(WorldMapSupport::mapMoveAndScale->isEnabled);
    EXPECT_TRUE(mod->NeedFullFPS());
    // The map's music is asked for; the samples have no sounds, which the audio reports.
    ASSERT_TRUE(AudioManager::instance()->bg_id_last.has_value());
    EXPECT_TRUE(AudioManager::instance()->bg_id_last->starts_with("map"));
    for (const auto& m : log.Messages())
        // (the fixture loads no font, which the program's start does: the rich texts say so)
        if (m.type == LogType::Error && !m.message.starts_with("Can't found audio config:map") &&
            !m.message.ends_with("字体为空!"))
            ADD_FAILURE() << m.message;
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
    ASSERT_TRUE(
        PumpFramesUntil([this] { return !Received("c2s_team_move").empty(); }, std::chrono::seconds(10)));
    Engine::Step(5);
    const std::vector<JsonData> moves = Received("c2s_team_move");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].ToJson(), R"({"teamIndex":0,"cityId":"c_pingyuan"})");
}

TEST_F(WorldMapPVEModTest, TheRolesTeamsStandInTheirCitiesAndTheSelectedOneIsFollowed) {
    ASSERT_NE(Open(false), nullptr);
    // The sample role's one team, led by Liu Bei, in Zhuojun; selected, the camera on it.
    ASSERT_EQ(FightTeam::teamObjDic.size(), 2u) << "and Zhuge Liang's in Pingyuan";
    ItemObjDicInfo* team = FightTeam::TeamObj(0);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(FightTeam::genIDList[0], "g_liubei");
    EXPECT_EQ(FightTeam::GetNowSelStayCityID(), "c_zhuojun");
    EXPECT_EQ(team->GetPos(), FightTeam::GetCityOffsetPos("c_zhuojun", 0, false));
    EXPECT_FLOAT_EQ(FightTeam::cityStayOffsetX, 6.0f) << "the chapter's stay offset";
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
    ASSERT_TRUE(
        PumpFramesUntil([this] { return servers.RoleUpdates("armys") > 0; }, std::chrono::seconds(10)));
    Engine::Step(5);
    const std::vector<JsonData> moves = Received("c2s_team_move");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].ToJson(), R"({"teamIndex":0,"cityId":"c_julu"})");
    EXPECT_EQ(servers.RoleUpdates("armys"), 1);
    EXPECT_NE(servers.RoleValue("armys").find(R"("city":"c_julu")"), std::string::npos);
    EXPECT_EQ(FightTeam::TeamObj(0)->GetPos(), FightTeam::GetCityOffsetPos("c_julu", 0, false))
        << "the bar leaves it";
}

TEST_F(WorldMapPVEModTest, OnlyThePlayersFiveTeamsReportTheirArrival) {
    Connect();
    ASSERT_NE(Open(false), nullptr);
    for (const int index : {5, 9, -1, 4}) mod->MovingDone(index, "c_julu");
    ASSERT_TRUE(
        PumpFramesUntil([this] { return !Received("c2s_team_move").empty(); }, std::chrono::seconds(10)));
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
    for (const char* bad :
         {R"({"city0":"c_julu","city1":"c_guangzong","genId":"g_caocao","mapIndex":0})",
          R"({"city0":7,"city1":"c_guangzong","genId":"g_caocao","mapIndex":0,"roleId":1})",
          R"({"city0":"c_julu","city1":"c_guangzong","genId":"g_caocao","mapIndex":"0","roleId":1})",
          R"("move")"})
        LongConnection::ReceiveCommand(Push(R"([{"value":)" + std::string(bad) + "}]"));
    servers.PushArmyMove("c_julu", "c_guangzong", "g_xiahoudun", 2003, 0);
    // The three pushes arrive before the game's time goes on: the first march lasts about a
    // second of game time, which cheap frames would run through while the loopback server sends.
    const auto arrived = [] {
        const auto& socket = LongConnectionManager::socket.Get();
        return socket != nullptr && socket->PendingEvents() >= 3;
    };
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !arrived() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(arrived());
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
    ItemObjDicInfo::addCityItemUIControl.Install([](SceneObject* rect, int, const JsonData&, bool) {
        return rect->AddComponent<platform::Component>();
    });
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
    RoleDataClass::Instance().DoRootChildUpdate(
        "map_info", JsonMapper::ToObject(R"({"cityValues":{"c_beihai":{"value":1}}})"));
    ASSERT_TRUE(RCurMapInfo::CaseMyCity("c_beihai"));
    RCurMapInfo::CurMapCityValueChangeEvt();
    EXPECT_EQ(beihai->path, "Prefab/CityPvE/cityT0_2S.prefab");
    ASSERT_NE(beihai->itemObj.lock(), nullptr);
    EXPECT_NE(beihai->itemObj.lock(), beihaiObj) << "rebuilt from the player's template";
    EXPECT_TRUE(beihaiObj->IsDestroyed() || beihaiObj->Parent() != juluObj->Parent())
        << "the old object left the map";
    EXPECT_EQ(julu->itemObj.lock(), juluObj) << "same template, type and level: untouched";
    EXPECT_TRUE(juluObj->ActiveSelf());
    EXPECT_EQ(filled, (std::vector<std::string>{"c_beihai"}))
        << "only the rebuilt city's widgets are filled again";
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
    mod->SetWorldMapShowCallDef(
        [&calls](bool plain) { calls.push_back(plain ? "def plain" : "def after special"); });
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
    GameCFG::SetConfigForTests(
        "storyCfg_root0",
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
    MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get();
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

// The window's visibility component re-applies the unlocks on the frame after a window change
// (every feature is open while the unlock rules are not built), and the red points follow it.
TEST_F(WorldMapPVEModTest, AWindowChangeShowsTheButtonsAgainAndPollsTheirRedPoints) {
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->BtnAffairs != nullptr; }, 10));
    mod->BtnS->SetActive(false);
    mod->RefreshRedPointListFunc();
    ASSERT_FALSE(mod->BtnS->GetComponent<TezUIBase>()->RedPointPolling());
    Notice::DispatchEvent("MOD_CHANGE");
    Engine::Step(1);
    EXPECT_TRUE(mod->BtnS->ActiveSelf());
    EXPECT_TRUE(mod->BtnS->GetComponent<TezUIBase>()->RedPointPolling());
}

// The minimap is drawn 0.2 s after the cities' widgets: a 128-pixel texture on "MiniMapImg"
// with an icon for every city of type 0 or 1.
TEST_F(WorldMapPVEModTest, TheMinimapIsDrawnFromTheChaptersCities) {
    ASSERT_NE(Open(false), nullptr);
    auto* minimap = mod->GetObjByName("MiniMapImg")->GetComponent<MiniMapTexture>();
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(StepUntil([minimap] { return minimap->tex != nullptr; }, 5));
    EXPECT_EQ(minimap->tex->width(), 128);
    size_t drawn = 0;
    for (const auto& [city, info] : WorldMapSupport::cityObjDic) drawn += info->GetCityType() != 2 ? 1 : 0;
    EXPECT_EQ(minimap->cityIconList.size(), drawn);
    EXPECT_GT(drawn, 1u);
    // A tap on the minimap brings the capital back to the centre.
    WorldMapSupport::mapMoveAndScale->SetPosToCenterNow({30, 0, -30});
    Engine::Step(1);
    ClickAt(ScreenCentre(*mod->GetObjByName("MiniMapCanvas")));
    EXPECT_EQ(WorldMapSupport::mapMoveAndScale->destPos, FightTeam::GetCityPos("c_zhuojun"));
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
    // The city shows the line over its tip.
    auto* item = platform::ComponentCast<CityItemUIControl>(
        WorldMapSupport::cityObjDic.at("c_julu")->cityItemCtrl.Get());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(StepUntil([item] { return item->dialoguage != nullptr; }, 1));
    EXPECT_EQ(item->dialoguage->GetComponent<CityDialogueBubbleControl>()->genMsg, "hi");
    ASSERT_TRUE(StepUntil([this] { return !mod->IsLockLoading(); }, 10));
    EXPECT_NEAR(Engine::Time() - start, 2, 0.1);
    EXPECT_EQ(done, (std::vector<bool>{true}));
}

// A tap on a city's name flag, through the event system, describes the city.
TEST_F(WorldMapPVEModTest, ATapOnACitysFlagDescribesTheCity) {
    MessageManager::recordShown = true;
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return !UIClass::ModOpening() && UIClass::pendingModList.empty(); }, 5));
    ASSERT_GE(StepUntilCurtainDown(200), 0);
    auto* item = platform::ComponentCast<CityItemUIControl>(
        WorldMapSupport::cityObjDic.at("c_pingyuan")->cityItemCtrl.Get());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(StepUntil([item] { return item->ItemTipStyle0 != nullptr; }, 5))
        << "the tip's template arrives";
    const auto* flag = item->ItemTipStyle0->GetComponent<CityTipChildControlStyle0>()->DownContainers;
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(flag->NoFlag, nullptr);
    // The camera eases to its start: the tap waits until the flag stands still.
    platform::Vector2 last{-1, -1};
    ASSERT_TRUE(StepUntil(
        [&] {
            const platform::Vector2 now = ScreenCentre(*flag->NoFlag);
            const bool still = std::abs(now.x - last.x) < 0.5f && std::abs(now.y - last.y) < 0.5f;
            last = now;
            return still;
        },
        600));
    ClickAt(ScreenCentre(*flag->NoFlag));
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, RCurMapInfo::GetCityIntro("c_pingyuan"));
    EXPECT_EQ(MessageManager::shown[0].opener, WorldMapPVEMod::kModName) << "the hosting window";
}

// ---- the cities by tap

// The screen point of a city's model: the middle of its box, which stands on the city's place.
platform::Vector2 CityPoint(const std::string& cityID) {
    ItemObjDicInfo* city = WorldMapSupport::cityObjDic.at(cityID).get();
    const auto obj = city->itemObj.lock();
    const platform::Vector3 base = obj->GetTransform().Position();
    const platform::Vector3 up =
        obj->GetTransform().TransformPoint({0, 0.5f, 0}) - obj->GetTransform().Position();
    const platform::Vector3 s = WorldMapSupport::mainCamera.Get()->WorldToScreenPoint(base + up);
    return {s.x, s.y};
}
CityTipChildControlStyle0* TipOfCity(const std::string& cityID) {
    auto* item = platform::ComponentCast<CityItemUIControl>(
        WorldMapSupport::cityObjDic.at(cityID)->cityItemCtrl.Get());
    return item != nullptr && item->ItemTipStyle0 != nullptr
               ? item->ItemTipStyle0->GetComponent<CityTipChildControlStyle0>()
               : nullptr;
}
SceneObject* TipButton(const std::string& cityID, std::string_view name) {
    CityTipChildControlStyle0* tip = TipOfCity(cityID);
    if (tip == nullptr || tip->btnDict == nullptr) return nullptr;
    for (const auto& [key, btn] : *tip->btnDict)
        if (key == name && btn != nullptr && btn->ActiveInHierarchy()) return btn;
    return nullptr;
}

TEST_F(WorldMapPVEModTest, ATapOnEachCityOpensItsTipWhoseButtonsOpenTheListAndSendTheTeam) {
    Connect();
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return !UIClass::ModOpening() && UIClass::pendingModList.empty(); }, 5));
    ASSERT_GE(StepUntilCurtainDown(200), 0);
    MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get();
    ASSERT_NE(mover, nullptr);
    const std::string home = FightTeam::GetTeamCityID(FightTeam::GetNowSelIndex());
    ASSERT_FALSE(home.empty());
    std::vector<std::string> cities;
    for (const auto& key : SampleTable("allMapInfo")["root0"]["cityDict"].Keys()) cities.emplace_back(key);
    ASSERT_GT(cities.size(), 5u);
    const auto bringIntoView = [&](const std::string& city) {
        mover->SetPosToCenterNow(FightTeam::GetCityPos(city));
        Engine::Step(3);
    };
    // No city's tap area covers another city's point, wherever the view stands.
    for (const std::string& city : cities) {
        bringIntoView(city);
        for (const std::string& other : cities) {
            if (other == city) continue;
            const auto rect = WorldMapSupport::cityObjDic.at(city)->clickRectUIBase.lock();
            ASSERT_NE(rect, nullptr);
            if (!rect->ActiveInHierarchy()) continue;
            const platform::Vector2 p = CityPoint(other);
            EXPECT_FALSE(ScreenArea(*rect).Contains(p)) << city << "'s tap area covers " << other;
        }
    }
    for (const std::string& city : cities) {
        if (city == home) continue;
        SCOPED_TRACE(city);
        bringIntoView(city);
        ClickAt(CityPoint(city));
        ASSERT_TRUE(
            StepUntil([&] { return TipOfCity(city) != nullptr && TipOfCity(city)->CaseClickOpened(); }, 30))
            << "the tip opens as tapped";
        EXPECT_EQ(WorldMapSupport::nearJoinCityID, city);
    }
    // The team's city's resource-point button opens its list.
    bringIntoView(home);
    ClickAt(CityPoint(home));
    ASSERT_TRUE(StepUntil([&] { return TipButton(home, "BtnResPoint") != nullptr; }, 30));
    Engine::Step(2);
    ClickAt(ScreenCentre(*TipButton(home, "BtnResPoint")));
    ASSERT_TRUE(StepUntil([] { return ModManage::GetModBaseByName("CityResPointListMod") != nullptr; }, 30));
    ModManage::GetModBaseByName("CityResPointListMod")->ReleaseMe(true, true);
    ASSERT_TRUE(
        StepUntil([this] { return UIClass::GetTopUIModBase() == mod && !UIClass::ModOpening(); }, 60));
    ASSERT_TRUE(StepUntil([this] { return mod->CanCLICK(); }, 300)) << "the map takes taps again";
    // A neighbour of the team's city: its Move button sends the team, reported to the server on arrival.
    const std::string dest = "c_guangzong";
    bringIntoView(dest);
    ClickAt(CityPoint(dest));
    ASSERT_TRUE(StepUntil([&] { return TipButton(dest, "BtnMove") != nullptr; }, 30))
        << "the Move button shows";
    Engine::Step(2);
    ClickAt(ScreenCentre(*TipButton(dest, "BtnMove")));
    ASSERT_TRUE(StepUntil([] { return FightTeam::IsMoving(FightTeam::GetNowSelIndex()); }, 10))
        << "the team sets off";
    ASSERT_TRUE(
        PumpFramesUntil([&] { return !Received("c2s_team_move").empty(); }, std::chrono::seconds(10)));
    EXPECT_NE(Received("c2s_team_move")[0].ToJson().find(R"("cityId":")" + dest + "\""), std::string::npos);
}

// Every drawn element of the window's own layout lies inside the screen, on the phone the
// templates are drawn for and on one of half its size: the window's parts scale with the screen.
// The city click canvas is left out: its tips stand where their cities are on the map.
TEST_F(WorldMapPVEModTest, EveryElementOfTheWindowLiesInsideTheScreenAtEitherSize) {
    // the screen's size put back for the tests after this one
    struct Size {
        int w = platform::Screen::width(), h = platform::Screen::height();
        ~Size() { platform::Screen::SetSize(w, h); }
    } kept;
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1080, 1920}, {540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        TezSceneBase::screenWidth = w;
        TezSceneBase::screenHeight = h;
        platform::Screen::SetSize(w, h);
        ASSERT_NE(Open(false), nullptr);
        ASSERT_TRUE(
            StepUntil([this] { return !UIClass::ModOpening() && UIClass::pendingModList.empty(); }, 5));
        ASSERT_GE(StepUntilCurtainDown(200), 0);
        // the side list's panel open too
        ClickAt(ScreenCentre(*mod->GetObjByName("BtnMore")));
        Engine::Step(5);
        ASSERT_TRUE(mod->GetObjByName("Canvas_MoreList")->ActiveInHierarchy());
        EXPECT_EQ(OutsideTheScreen(*mod->Object(), mod->GetObjByName("CityClickCanvas")),
                  std::vector<std::string>{});
        SceneObject::Destroy(mod->Object());
        Engine::Step(3);
        startDone = 0;
    }
}

// ---- the team tips and the side buttons, over the opened map

// The text of the first text element below an element.
std::string TextBelow(SceneObject* obj) {
    if (obj == nullptr) return "<none>";
    const auto* text = obj->GetComponentInChildren<platform::TextGraphic>(true);
    return text != nullptr ? text->text() : "<no text>";
}
bool BubbleShown(const WorldFtTeamTipControl& tip) {
    const auto* group = tip.DialoguageBubble != nullptr
                            ? tip.DialoguageBubble->GetComponent<platform::CanvasGroup>()
                            : nullptr;
    return group != nullptr && group->Alpha() > 0.5f;
}
WorldFtTeamTipControl* TipOf(int slot) {
    ItemObjDicInfo* team = FightTeam::TeamObj(slot);
    const auto tip = team != nullptr ? team->tipObj.lock() : nullptr;
    return tip != nullptr ? tip->GetComponent<WorldFtTeamTipControl>() : nullptr;
}
// The lines of the sample table for the general.
std::vector<std::string> Lines(const std::string& genID, const char* kind) {
    std::vector<std::string> lines;
    const JsonData list = SampleTable("cityMasterTalk")["gen_talks"][genID][kind];
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]["info"].ToString());
    return lines;
}
bool IsOneOf(const std::string& line, const std::vector<std::string>& lines) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
// The walk runs on real time: slowed down tenfold, a loaded machine does not end it within a test.
void SlowTheWalk() {
    TezJson::JsonData basic = TezJson::JsonObjectUtils::Clone(GameCFG::GetConfig("basic"));
    basic["public"].SetJsonData("vip_CityMoveTimeScale", JsonMapper::ToObject("[10, 10, 10, 10]"));
    GameCFG::SetConfigForTests("basic", basic);
}
// The server clock anchored now, so that the stepped real time moves it.
void AnchorClock(int64_t seconds) {
    GameTime::srv_millisecond_timestamp_last = seconds * 1000;
    GameTime::realtimeSinceStartup_last = static_cast<float>(Engine::RealtimeSinceStartup());
}

struct WorldMapTipsTest : WorldMapPVEModTest {
    void SetUp() override {
        WorldMapPVEModTest::SetUp();
        for (const char* table : {"cityMasterTalk", "micai"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        // the role data that the tips' and badges' listeners poll
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        RegisterCity();
        AnchorClock(1'800'000'000);
    }
    void TearDown() override {
        GameTime::srv_millisecond_timestamp_last = 0;
        GameInfoBase::gameInfo.reset();
        LanguageCFG::ResetForTests();
        WorldMapPVEModTest::TearDown();
    }
    // Steps until the tip's bubble shows (or hides), at most that many frames.
    static bool StepUntilBubble(const WorldFtTeamTipControl& tip, bool shown, int frames) {
        return StepUntil([&tip, shown] { return BubbleShown(tip) == shown; }, frames);
    }
};

TEST_F(WorldMapTipsTest, TheSelectedTeamSaysAMoveLineWhenItSetsOffAndAStopLineOnArrival) {
    // a second, standing team beside the sample's first
    RoleDataClass::Instance().DoRootChildUpdate("armys", JsonMapper::ToObject(R"({"team1": {"index": 1,
        "city": "c_zhuojun", "state": 0, "teamGens": {"teamGen0": {"id": "g_caocao", "pos": 0, "life": 900}}}})"));
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    WorldFtTeamTipControl* tip = TipOf(0);
    WorldFtTeamTipControl* other = TipOf(1);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(TextBelow(tip->PreText_Name), "刘备队") << "the default name of a team of the role data";
    // The new tip of the selected, standing team: a stop line at its first check, for 2 s.
    ASSERT_TRUE(StepUntilBubble(*tip, true, 12));
    EXPECT_TRUE(IsOneOf(TextBelow(tip->Text_Msg), Lines("g_liubei", "stop"))) << TextBelow(tip->Text_Msg);
    StepFor(1.9);
    EXPECT_TRUE(BubbleShown(*tip));
    ASSERT_TRUE(StepUntilBubble(*tip, false, 30));
    EXPECT_FALSE(BubbleShown(*other)) << "a team that is not selected says nothing";
    // Off to the farthest city, so that the move line is over before the arrival: a move line
    // within the ten frames of a check.
    const std::string from = FightTeam::GetTeamCityID(0);
    std::string dest;
    size_t hops = 0;
    const JsonData cities = SampleTable("allMapInfo")["root0"]["cityDict"];
    for (const auto& city : cities.Keys()) {
        std::vector<std::string> path;
        if (FightTeam::PathfindingRun(from, std::string(city), path) && path.size() > hops) {
            hops = path.size();
            dest = std::string(city);
        }
    }
    ASSERT_GE(hops, 3u);
    bool arrived = false;
    FightTeam::GoToCity(dest, nullptr, [&arrived](int, const std::string&) { arrived = true; });
    ASSERT_TRUE(StepUntilBubble(*tip, true, 12));
    EXPECT_TRUE(IsOneOf(TextBelow(tip->Text_Msg), Lines("g_liubei", "move"))) << TextBelow(tip->Text_Msg);
    ASSERT_TRUE(StepUntilBubble(*tip, false, 200));
    ASSERT_TRUE(StepUntil([&arrived] { return arrived; }, 3000));
    ASSERT_TRUE(StepUntilBubble(*tip, true, 12)) << "a stop line on arrival";
    EXPECT_TRUE(IsOneOf(TextBelow(tip->Text_Msg), Lines("g_liubei", "stop")));
    ASSERT_TRUE(StepUntilBubble(*tip, false, 200));
    // Selecting the other, standing team: neither tip says a line.
    RFightTeams::SetCurSelectFtTeamIndex(1);
    for (int i = 0; i < 40; ++i) {
        Engine::Step(1);
        ASSERT_FALSE(BubbleShown(*tip) || BubbleShown(*other)) << "frame " << i;
    }
}

TEST_F(WorldMapTipsTest, ABusyTeamCountsDownWithWhatItDoesAndThenShowsItsName) {
    const int64_t now = GameTime::GetTimestamp();
    RoleDataClass::Instance().DoRootChildUpdate(
        "armys",
        JsonMapper::ToObject(R"({"team0": {"state": 2, "working_time": )" + std::to_string(now + 3) + "}}"));
    ASSERT_NE(Open(false), nullptr);
    WorldFtTeamTipControl* tip = TipOf(0);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->CountDownContainer->ActiveSelf());
    EXPECT_FALSE(tip->NameContainer->ActiveSelf());
    ASSERT_TRUE(StepUntil([tip] { return TextBelow(tip->CountDownContainer).starts_with("战斗中\n"); }, 60))
        << TextBelow(tip->CountDownContainer);
    // at the end: a refresh on the next frame shows the name
    StepFor(4);
    ASSERT_TRUE(StepUntil([tip] { return !tip->CountDownContainer->ActiveSelf(); }, 60));
    EXPECT_TRUE(tip->NameContainer->ActiveSelf());
    EXPECT_EQ(TextBelow(tip->PreText_Name), "刘备队");
}

TEST_F(WorldMapTipsTest, AStoryLineWaitsItsDelayShowsItsTimeAndNamesItsSpeakerNewestFirst) {
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    WorldFtTeamTipControl* tip = TipOf(0);
    ASSERT_NE(tip, nullptr);
    // (the first check's stop line over)
    ASSERT_TRUE(StepUntilBubble(*tip, true, 12));
    ASSERT_TRUE(StepUntilBubble(*tip, false, 200));
    WorldFtTeamTipControl::AddDialogueCache("g_liubei", "older", 0, 0, "");
    WorldFtTeamTipControl::AddDialogueCache("g_caocao", "not his", 0, 0, "");
    WorldFtTeamTipControl::AddDialogueCache("g_liubei", "newer", 4, 1.5f, "刘皇叔");
    tip->RefreshUi();
    Engine::Step(2);
    EXPECT_EQ(TextBelow(tip->PreText_Name), "刘皇叔") << "the speaker's name at once";
    StepFor(1.3);
    EXPECT_FALSE(BubbleShown(*tip)) << "still in its delay";
    StepFor(0.4);
    ASSERT_TRUE(BubbleShown(*tip));
    EXPECT_EQ(TextBelow(tip->Text_Msg), "newer");
    StepFor(3.6);
    EXPECT_TRUE(BubbleShown(*tip)) << "its show time is 4 s";
    StepFor(0.4);
    EXPECT_FALSE(BubbleShown(*tip));
    // the older line with show time 0: the default 2 s
    tip->RefreshUi();
    ASSERT_TRUE(StepUntilBubble(*tip, true, 3));
    EXPECT_EQ(TextBelow(tip->Text_Msg), "older");
    StepFor(1.9);
    EXPECT_TRUE(BubbleShown(*tip));
    ASSERT_TRUE(StepUntilBubble(*tip, false, 30));
    ASSERT_EQ(WorldFtTeamTipControl::cacheTupleList.size(), 1u) << "another general's line waits for his tip";
    EXPECT_EQ(WorldFtTeamTipControl::cacheTupleList[0].genID, "g_caocao");
}

TEST_F(WorldMapTipsTest, AnotherPlayersArmyShowsThatPlayerAndNeverABubbleOnlyItsSlotHearsATurnRound) {
    Connect();
    ASSERT_NE(Open(false), nullptr);
    servers.PushArmyMove("c_julu", "c_guangzong", "g_caocao", 2002, 0);
    ASSERT_TRUE(PumpFramesUntil([] { return FightTeam::IsMoving(6); }, std::chrono::seconds(10)));
    WorldFtTeamTipControl* army = TipOf(6);
    WorldFtTeamTipControl* own = TipOf(0);
    ASSERT_NE(army, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(army->rid, 2002);
    EXPECT_TRUE(army->NameContainer->ActiveSelf());
    EXPECT_FALSE(army->CountDownContainer->ActiveSelf());
    // the nick (the role id until the role-information cache comes), escaped and coloured
    const std::string nick = TextBelow(army->PreText_Name);
    EXPECT_EQ(nick, LanguageCFG::AddColorStr("2002", "28FFFF"));
    EXPECT_NE(nick.find("28FFFF"), std::string::npos) << nick;
    const auto* back = army->genCircleIcon->GetComponentInChildren<ImageControlBase>(true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ImageName, URLManager::BackIMGAltlasPathList[2002 % 5]);
    const auto* head = army->GetComponentByObjName<RoleIconImageUIControl>("RawAtvIcon");
    ASSERT_NE(head, nullptr) << "the owner's portrait";
    EXPECT_EQ(head->roleID, 2002);
    // A turn-round of slot 6 reaches only its tip.
    ASSERT_TRUE(FightTeam::IsMoving(6));
    army->rfNextFrame = own->rfNextFrame = false;
    Notice::DispatchEvent(WorldFtTeamTipControl::RESET_TEAM_MOVE_TARGET_CITY, 6);
    EXPECT_TRUE(army->rfNextFrame);
    EXPECT_FALSE(own->rfNextFrame);
    for (int i = 0; i < 40 && FightTeam::IsMoving(6); ++i) {
        Engine::Step(1);
        ASSERT_FALSE(BubbleShown(*army)) << "frame " << i;
    }
}

// A visit of the campaign due in 3 s: the visit badge counts down to it; at the end it hides and
// the missions refresh their group states, so that the visit is listed.
TEST_F(WorldMapTipsTest, TheVisitBadgeCountsDownToTheNextVisitThenHidesAndRefreshesTheMissions) {
    GameCFG::SetConfigForTests("missInfo", SampleTable("missInfo"));
    JsonData stories = SampleTable("storyCfg_root0");
    stories.SetJsonData(
        "mc_visit0",
        JsonMapper::ToObject(R"({"name": "寻访", "type": 0, "city": "c_zhuojun", "ruleObj": {}})"));
    GameCFG::SetConfigForTests("storyCfg_root0", stories);
    RoleDataClass::Instance().DoRootChildOverride(
        "pve_miss",
        JsonMapper::ToObject(
            R"({"mc_visit0": {"cfgMissId": "mc_visit0", "state": 1, "ints": {"show_start_ts": {"value": )" +
            std::to_string(GameTime::GetTimestamp() + 3) + "}}}}"));
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    mod->BtnMore_ClickFun({}, "");
    auto* visit =
        mod->GetObjByName("Canvas_MoreList")->GetComponentInChildren<WorldMapUI_ButMiCaiVisitControl>(true);
    ASSERT_NE(visit, nullptr);
    Engine::Step(2);
    ASSERT_TRUE(visit->CountDownContainer->ActiveSelf()) << "the visit is 3 s away";
    AreaMissions::rfGroupMissDataChanged = false;
    bool refreshed = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            refreshed = refreshed || AreaMissions::rfGroupMissDataChanged;
            return !visit->CountDownContainer->ActiveSelf();
        },
        1000));
    EXPECT_TRUE(refreshed || AreaMissions::rfGroupMissDataChanged);
}

// Zhuge Liang has no lines of his own in the sample table: the texts' fallback lines, read once.
TEST_F(WorldMapTipsTest, ALeaderWithoutLinesOfHisOwnSaysTheFallbackTexts) {
    RFightTeams::SetCurSelectFtTeamIndex(1);
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    WorldFtTeamTipControl* tip = TipOf(1);
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->genID, "g_zhugeliang");
    const std::vector<std::string> stop{"就地扎营，稍作休整。", "此地已到，静候主公号令。"};
    const std::vector<std::string> move{"兵贵神速，随我来！", "全军听令，向前进发！",
                                        "此去路远，诸位加紧脚步。"};
    ASSERT_TRUE(StepUntilBubble(*tip, true, 12));
    EXPECT_TRUE(IsOneOf(TextBelow(tip->Text_Msg), stop)) << TextBelow(tip->Text_Msg);
    EXPECT_EQ(WorldFtTeamTipControl::stopMsgList, stop) << "as far as the keys go";
    ASSERT_TRUE(StepUntilBubble(*tip, false, 30));
    // The tip of the team selected in the bar is drawn over the others.
    auto* bar = mod->GetObjByName("Canvas_Team")->GetComponent<TeamGroupControl>();
    const auto onTop = [](const WorldFtTeamTipControl* t) {
        const SceneObject* holder = t->Object()->Parent();
        return holder->GetSiblingIndex() == holder->Parent()->ChildCount() - 1;
    };
    WorldFtTeamTipControl* first = TipOf(0);
    ASSERT_TRUE(first != nullptr && first->Object()->ActiveInHierarchy() &&
                tip->Object()->ActiveInHierarchy());
    bar->SetSelect(0, false);
    EXPECT_TRUE(onTop(first));
    bar->SetSelect(1, false);
    EXPECT_TRUE(onTop(tip));
    SlowTheWalk();
    ASSERT_FALSE(FightTeam::GoToCity("c_zhuojun", nullptr, nullptr).empty());
    ASSERT_TRUE(StepUntilBubble(*tip, true, 12));
    EXPECT_TRUE(IsOneOf(TextBelow(tip->Text_Msg), move)) << TextBelow(tip->Text_Msg);
    EXPECT_EQ(WorldFtTeamTipControl::moveMsgList, move);
}

TEST_F(WorldMapTipsTest, TheSideBadgesShowOnlyRunningCooldownsAndSearchStartsItsStory) {
    for (const char* table : {"missInfo", "P_Nor_Miss", "storyList_normal"})
        GameCFG::SetConfigForTests(table, SampleTable(table));
    RunMissionManager::Init();
    // stories play only in the game
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mod->isStartDone; }, 5));
    mod->BtnMore_ClickFun({}, "");
    SceneObject* list = mod->GetObjByName("Canvas_MoreList");
    ASSERT_TRUE(list != nullptr && list->ActiveInHierarchy());
    auto* search = list->GetComponentInChildren<WorldMapUI_ButMiCaiSearchControl>(true);
    auto* visit = list->GetComponentInChildren<WorldMapUI_ButMiCaiVisitControl>(true);
    ASSERT_TRUE(search != nullptr && visit != nullptr);
    Engine::Step(2);
    EXPECT_FALSE(search->CountDownContainer->ActiveSelf()) << "no search yet";
    EXPECT_FALSE(visit->CountDownContainer->ActiveSelf()) << "no visit waits";
    // A search recorded in the role data: the badge shows the new cooldown (30 minutes).
    RoleDataClass::Instance().DoRootChildUpdate(
        "ints", JsonMapper::ToObject(R"({"mc_search_ts_v0": {"value": )" +
                                     std::to_string(GameTime::GetTimestamp()) + "}}"));
    StepFor(0.6);
    Engine::Step(2);
    ASSERT_TRUE(search->CountDownContainer->ActiveSelf());
    const std::string left = TextBelow(search->CountDownContainer);
    EXPECT_TRUE(left == "30分钟" || left == "29分钟") << left;
    // Tapping search in the cooldown starts nothing; once it is over, the story of the search.
    SceneObject* searchBtn = mod->GetObjByName("BtnSearch");
    ASSERT_NE(searchBtn, nullptr);
    ClickAt(ScreenCentre(*searchBtn));
    EXPECT_EQ(RunMissionManager::GetRunningPlayer("P_Nor_Miss", "modNotOpen_xunfang"), nullptr);
    RoleDataClass::Instance().DoRootChildUpdate("ints",
                                                JsonMapper::ToObject(R"({"mc_search_ts_v0": {"value": 0}})"));
    StepFor(0.6);
    Engine::Step(2);
    EXPECT_FALSE(search->CountDownContainer->ActiveSelf());
    ClickAt(ScreenCentre(*searchBtn));
    EXPECT_NE(RunMissionManager::GetRunningPlayer("P_Nor_Miss", "modNotOpen_xunfang"), nullptr);
    EXPECT_TRUE(Received("c2s_atv_micai_search").empty()) << "no search is sent";
    RunMissionManager::Dispose();
}

}  // namespace
}  // namespace tez::test

namespace tez::test {
namespace {

// The team bar over the sample role's two teams: the items, the selection by a tap, the camera
// following the travelling team until the player touches the map, the follow switch, the
// collapsed row of heads and the one-key refill answered by the stand-in.
struct TeamBarTest : WorldMapPVEModTest {
    static std::string ShownBelowText(const platform::Component* c) {
        const auto* t =
            c == nullptr ? nullptr : c->Object()->GetComponentInChildren<platform::RichText>(true);
        return t != nullptr ? t->text() : "<none>";
    }
    TeamGroupControl* Bar() const {
        return mod->GetObjByName("Canvas_Team")->GetComponent<TeamGroupControl>();
    }
    static void Tap(SceneObject* object) {
        ASSERT_NE(object, nullptr);
        object->GetComponent<TezUIBase>()->SimulateClick();
    }
    void OpenWithBar() {
        // The generals behind the soldier caps and the reserve.
        const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
        RoleDataClass::Instance().DoRootChildOverride("gens", role["data"]["gens"]);
        RoleDataClass::Instance().DoRootChildOverride("materials", role["data"]["materials"]);
        // The tree the bar's listener watches, as the login's data services set it.
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        ASSERT_NE(Open(false), nullptr);
        ASSERT_TRUE(StepUntil(
            [this] { return Bar()->isStart && !mod->GetObjByName("BlackCurtain")->ActiveSelf(); }, 5));
    }
};

TEST_F(TeamBarTest, TheTwoTeamsAreListedAndTheSelectedOneIsFollowedUntilAMapTouch) {
    OpenWithBar();
    TeamGroupControl* bar = Bar();
    ASSERT_NE(TeamGroupControl::teamControls[0], nullptr);
    ASSERT_NE(TeamGroupControl::teamControls[1], nullptr);
    EXPECT_EQ(bar->teamIndexList, (std::vector<int>{0, 1}));
    EXPECT_EQ(bar->selectedIndex, 0) << "the stored selection";
    EXPECT_EQ(ChildNames(bar->parentTf),
              (std::vector<std::string>{std::string(TeamControl::teamCanvasPath),
                                        std::string(TeamControl::teamCanvasPath),
                                        std::string(TeamGroupControl::teamCanvasCheckPath)}))
        << "no add-team button: no more teams may be opened";
    TeamControl* second = TeamGroupControl::teamControls[1];
    EXPECT_EQ(second->TeamName(), "诸葛亮队");
    EXPECT_FALSE(second->GetObjByName("CanvasContent1")->ActiveSelf());
    // A tap on the second item selects it: the selected content, the stored choice.
    Tap(second->Object());
    EXPECT_EQ(bar->selectedIndex, 1);
    EXPECT_EQ(FightTeam::nowSelIndex, 1);
    EXPECT_EQ(RFightTeams::GetCurSelectFtTeamIndex(), 1);
    EXPECT_TRUE(second->GetObjByName("CanvasContent1")->ActiveSelf());
    EXPECT_FALSE(TeamGroupControl::teamControls[0]->GetObjByName("CanvasContent1")->ActiveSelf());
    EXPECT_TRUE(second->GetObjByName("Canvas_Particle")->ActiveSelf()) << "200 of 600 soldiers, a reserve";
    // Sent off, it is followed while it travels; its countdown shows the travel time left.
    SlowTheWalk();
    EXPECT_EQ(FightTeam::GoToCity("c_zhuojun", nullptr, nullptr), "c_pingyuan");
    Engine::Step(3);
    ItemObjDicInfo* team = FightTeam::TeamObj(1);
    ASSERT_GT(team->moveRemainingTime, 0);
    // The camera follows in the frame pass, the team walks in the routines after it: a frame behind.
    const auto near = [team] {
        const platform::Vector3 d = WorldMapSupport::mapMoveAndScale->destPos - team->GetPos();
        return d.x * d.x + d.y * d.y + d.z * d.z < 1.0f;
    };
    EXPECT_TRUE(near());
    // Once a game-clock second later the item shows the travel time left, rounded up; the walk
    // takes its step after the item's refresh, a second later.
    Engine::StepSeconds(1.0);
    ASSERT_GT(team->moveRemainingTime, 0);
    EXPECT_TRUE(second->Canvas_CountDown1->ActiveSelf());
    EXPECT_FALSE(second->ImG_state111->Object()->ActiveSelf());
    EXPECT_EQ(ShownBelowText(second->PreText_CountDown1),
              TimeFormatUtils::GetDurClock(static_cast<int64_t>(std::ceil(team->moveRemainingTime + 1.0f))));
    // The first touch on the map switches following off, stored; the camera stays.
    platform::Input::SetMousePosition({300, 800});
    platform::Input::SetMouseButton(0, true);
    Engine::Step(1);
    platform::Input::SetMouseButton(0, false);
    Engine::Step(1);
    EXPECT_EQ(bar->teamFollow, 0);
    EXPECT_EQ(CookieUtils::GetRoleInt("teamFollow", 1), 0);
    const platform::Vector3 left = WorldMapSupport::mapMoveAndScale->destPos;
    Engine::Step(2);
    ASSERT_GT(team->moveRemainingTime, 0);
    EXPECT_EQ(WorldMapSupport::mapMoveAndScale->destPos, left);
    // The switch turns it on again and jumps to the team.
    Tap(mod->GetObjByName("ImG_Follow"));
    EXPECT_EQ(bar->teamFollow, 1);
    EXPECT_EQ(CookieUtils::GetRoleInt("teamFollow", 0), 1);
    EXPECT_TRUE(near());
}

TEST_F(TeamBarTest, CollapsedTheItemsIgnoreTapsAndTheHeadsSelect) {
    OpenWithBar();
    TeamGroupControl* bar = Bar();
    bar->CanvasBtnTeamDoor_ClickFun({}, "");
    EXPECT_EQ(CookieUtils::GetRoleInt("teamShowState", 0), 1);
    ASSERT_TRUE(StepUntil([] { return TeamGroupControl::teamControls[1]->showState == 1; }, 2));
    TeamControl* second = TeamGroupControl::teamControls[1];
    EXPECT_TRUE(second->GetObjByName("CanvasContent2")->ActiveSelf());
    EXPECT_EQ(bar->checkTeamBtn, nullptr) << "no team-list button while collapsed";
    bar->TeamCon_ClickFun({}, "1");
    EXPECT_EQ(bar->selectedIndex, 0) << "an expanded item's tap is ignored";
    Tap(second->GetObjByName("genHead"));
    EXPECT_EQ(bar->selectedIndex, 1) << "the head selects through the window";
}

TEST_F(TeamBarTest, TheOneKeyRefillFillsTheTeamFromTheReserve) {
    Connect();
    OpenWithBar();
    TeamControl* second = TeamGroupControl::teamControls[1];
    ASSERT_NE(second, nullptr);
    second->Btn_AddSoldierOneKey_ClickFun({}, "");
    ASSERT_TRUE(
        PumpFramesUntil([this] { return servers.RoleUpdates("materials") > 0; }, std::chrono::seconds(10)));
    EXPECT_EQ(Received("c2s_army_add_soldier_one_key")[0].ToJson(), R"({"index":1})");
    EXPECT_NE(servers.RoleValue("armys").find(R"("id":"g_zhugeliang","pos":0,"life":600)"), std::string::npos)
        << servers.RoleValue("armys");
    EXPECT_NE(servers.RoleValue("materials").find(R"("redif":600)"), std::string::npos);
}

// What the role data may hold: no teams at all, a selection stored on a team without members.
TEST_F(TeamBarTest, WithoutTeamsTheButtonsShowAndTheCameraJumpsToTheCapital) {
    GameCFG::SetConfigForTests("playerInit", JsonMapper::ToObject(R"({"armyTop": {"value": 3}})"));
    RoleDataClass::Instance().DoRootChildOverride("armys", JsonData::NewObject());
    OpenWithBar();
    TeamGroupControl* bar = Bar();
    EXPECT_TRUE(bar->teamIndexList.empty());
    for (TeamControl* item : TeamGroupControl::teamControls) EXPECT_EQ(item, nullptr);
    EXPECT_EQ(ChildNames(bar->parentTf),
              (std::vector<std::string>{std::string(TeamGroupControl::teamCanvasAddPath),
                                        std::string(TeamGroupControl::teamCanvasCheckPath)}));
    EXPECT_EQ(WorldMapSupport::mapMoveAndScale->destPos, FightTeam::GetCityPos("c_zhuojun"));
    EXPECT_EQ(bar->selectedIndex, -1);
}

TEST_F(TeamBarTest, AStoredSelectionOnATeamWithoutMembersFallsBackToTheFirstListed) {
    RFightTeams::SetCurSelectFtTeamIndex(3);
    OpenWithBar();
    EXPECT_EQ(Bar()->selectedIndex, 0);
    EXPECT_EQ(RFightTeams::GetCurSelectFtTeamIndex(), 0);
}

// The role data changes under the bar: its listener rebuilds within 0.2 s.
TEST_F(TeamBarTest, ANewLeaderGetsANewModelAtTheTeamsCity) {
    OpenWithBar();
    const std::weak_ptr<ItemObjDicInfo> before = FightTeam::teamObjDic.at(0);
    const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
    JsonData armys = JsonMapper::ToObject(role["data"]["armys"].ToJson());
    armys["team0"]["teamGens"]["teamGen0"].SetString("id", "g_zhugeliang");
    armys.Remove("team1");
    RoleDataClass::Instance().DoRootChildOverride("armys", armys);
    ASSERT_TRUE(StepUntil([] { return FightTeam::genIDList[0] == "g_zhugeliang"; }, 1));
    EXPECT_TRUE(before.expired()) << "a new model";
    EXPECT_EQ(FightTeam::TeamObj(0)->GetPos(), FightTeam::GetCityOffsetPos("c_zhuojun", 0, false));
    EXPECT_EQ(FightTeam::TeamObj(1), nullptr) << "the team without members loses its object";
    EXPECT_EQ(TeamGroupControl::teamControls[1], nullptr) << "and its item";
}

// Chapter 0 with one team: a level-up shows the old and the new level until the team travels.
TEST_F(TeamBarTest, ALevelUpShowsBothLevelsUntilTheTeamTravels) {
    const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
    JsonData armys = JsonMapper::ToObject(role["data"]["armys"].ToJson());
    armys.Remove("team1");
    RoleDataClass::Instance().DoRootChildOverride("armys", armys);
    OpenWithBar();
    TeamControl* item = TeamGroupControl::teamControls[0];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ShownBelowText(item->PreText_TeamName1), "刘备队Lv30");
    JsonData gens = JsonMapper::ToObject(role["data"]["gens"].ToJson());
    gens["g_liubei"].SetInt("lv", 11);
    RoleDataClass::Instance().DoRootChildOverride("gens", gens);
    RoleDataClass::Instance().DoRootChildOverride("armys", armys);
    ASSERT_TRUE(StepUntil([item] { return item->teamLv == 31; }, 1));
    EXPECT_EQ(ShownBelowText(item->PreText_TeamName1), "刘备队Lv30→Lv31");
    // Under way the next refresh takes the new level.
    SlowTheWalk();
    FightTeam::GoToCity("c_pingyuan", nullptr, nullptr);
    Engine::StepSeconds(1.0);
    ASSERT_GT(FightTeam::TeamObj(0)->moveRemainingTime, 0);
    EXPECT_EQ(item->oldTeamLv, 31);
    EXPECT_TRUE(ShownBelowText(item->PreText_TeamName1).ends_with("Lv31"))
        << ShownBelowText(item->PreText_TeamName1);
    EXPECT_EQ(ShownBelowText(item->PreText_TeamName1).find("→"), std::string::npos);
    // Every other two seconds of the way the name gives place to the destination.
    const std::string toward = LanguageCFG::GetText("qianwang") +
                               RCurMapInfo::GetCityName(FightTeam::TeamObj(0)->destCityID) + "Lv31";
    std::vector<std::string> names;
    for (int i = 0; i < 6 && FightTeam::TeamObj(0)->moveRemainingTime > 0; ++i) {
        names.push_back(ShownBelowText(item->PreText_TeamName1));
        Engine::StepSeconds(1.0);
    }
    EXPECT_NE(std::find(names.begin(), names.end(), toward), names.end()) << testing::PrintToString(names);
    EXPECT_NE(std::find(names.begin(), names.end(), "刘备队Lv31"), names.end())
        << testing::PrintToString(names);
}

// A busy team counts down to its busy-until time; the power below the smallest cost is red.
TEST_F(TeamBarTest, ABusyTeamCountsDownToItsBusyUntilTime) {
    const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
    JsonData armys = JsonMapper::ToObject(role["data"]["armys"].ToJson());
    armys["team1"].SetInt("state", 2);
    armys["team1"].SetInt64("working_time", GameTime::GetTimestamp() + 30);
    RoleDataClass::Instance().DoRootChildOverride("armys", armys);
    OpenWithBar();
    TeamControl* item = TeamGroupControl::teamControls[1];
    ASSERT_NE(item, nullptr);
    Engine::StepSeconds(1.0);
    EXPECT_TRUE(item->Canvas_CountDown0->ActiveSelf());
    const int64_t left = RFightTeams::GetFtTeamStateEndTs(item->teamData.get()) - GameTime::GetTimestamp();
    EXPECT_GE(left, 27);
    EXPECT_LE(left, 30);
    EXPECT_EQ(ShownBelowText(item->PreText_CountDown0), TimeFormatUtils::GetDurClock(left));
}

// The power below the smallest battle cost of the team's generals is red.
TEST_F(TeamBarTest, ThePowerBelowTheSmallestBattleCostIsRed) {
    TezJson::JsonData basic = TezJson::JsonObjectUtils::Clone(GameCFG::GetConfig("basic"));
    basic["public"].SetJsonData("action_power_cost", JsonMapper::ToObject("[[0, 20]]"));
    GameCFG::SetConfigForTests("basic", basic);
    OpenWithBar();
    TeamControl* item = TeamGroupControl::teamControls[0];
    ASSERT_TRUE(item != nullptr && item->isSelected);
    Engine::StepSeconds(1.0);
    const std::string label = LanguageCFG::GetText("team_tili") + ":";
    EXPECT_EQ(ShownBelowText(item->PreText_Power1), label + "100");
    const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
    JsonData gens = JsonMapper::ToObject(role["data"]["gens"].ToJson());
    gens["g_guanyu"].SetInt("action_power", 5);
    RoleDataClass::Instance().DoRootChildOverride("gens", gens);
    Engine::StepSeconds(1.0);
    EXPECT_EQ(ShownBelowText(item->PreText_Power1), label + LanguageCFG::AddColorStr("5", "FF0000"));
}

// The refill hint of the selected item: soldiers below nine tenths of the cap and a reserve;
// a cap of 0 (members the roster does not know) counts as full.
TEST_F(TeamBarTest, TheRefillHintShowsForATeamWellBelowItsCapWithAReserve) {
    OpenWithBar();
    TeamGroupControl* bar = Bar();
    bar->SetSelect(1, false);
    struct Case {
        const char* name;
        const char* member;
        int life;
        int reserve;
        bool hint;
    };
    const Case cases[] = {
        {"a third of the cap, a reserve", "g_zhugeliang", 200, 1000, true},
        {"no reserve", "g_zhugeliang", 200, 0, false},
        {"at nine tenths", "g_zhugeliang", 540, 1000, false},
        {"full", "g_zhugeliang", 600, 1000, false},
        {"a cap of 0", "g_xiahoudun", 200, 1000, false},
    };
    const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoleDataClass::Instance().DoRootChildOverride(
            "materials",
            JsonMapper::ToObject(R"({"gold": 300, "redif": )" + std::to_string(c.reserve) + "}"));
        JsonData armys = JsonMapper::ToObject(role["data"]["armys"].ToJson());
        armys["team1"]["teamGens"]["teamGen0"].SetString("id", c.member);
        armys["team1"]["teamGens"]["teamGen0"].SetInt("life", c.life);
        RoleDataClass::Instance().DoRootChildOverride("armys", armys);
        ASSERT_TRUE(StepUntil(
            [&c] {
                const TeamControl* item = TeamGroupControl::teamControls[1];
                return item != nullptr && RFightTeams::GetTeamLeaderGenId(item->teamData.get()) == c.member &&
                       RFightTeams::GetTeamLife(item->teamData.get()) == c.life;
            },
            5));
        TeamControl* item = TeamGroupControl::teamControls[1];
        ASSERT_TRUE(item->isSelected);
        EXPECT_EQ(item->GetObjByName("Canvas_Particle")->ActiveSelf(), c.hint);
    }
}

// When the player may open a single team, the selected item shows the team's soldier cap in the
// army-size line, counted by the animated number, in place of the king and the doctor.
TEST_F(TeamBarTest, WithOneTeamToOpenTheSelectedItemShowsItsArmySize) {
    GameCFG::SetConfigForTests("playerInit", JsonMapper::ToObject(R"({"armyTop": {"value": 1}})"));
    GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    OpenWithBar();
    TeamControl* item = TeamGroupControl::teamControls[0];
    ASSERT_TRUE(item != nullptr && item->isSelected);
    SceneObject* title = item->GetObjByName("PreText_TeamTitleInfo");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_FALSE(item->GetObjByName("CanvasKing")->ActiveSelf());
    EXPECT_FALSE(item->GetObjByName("CanvasDoctor")->ActiveSelf());
    const int cap = RFightTeams::GetTeamMaxLife(item->teamData.get());
    ASSERT_GT(cap, 0);
    EXPECT_EQ(ShownBelowText(title->GetComponent<AnimationNumControl>()), "兵力上限 " + std::to_string(cap));
    GameInfoBase::gameInfo.reset();
    LanguageCFG::ResetForTests();
}

// The add-team button, the team-list button and an item's soldier button open the team windows,
// from the map.
TEST_F(TeamBarTest, TheBarsButtonsOpenTheTeamWindows) {
    GameCFG::SetConfigForTests("playerInit", JsonMapper::ToObject(R"({"armyTop": {"value": 3}})"));
    OpenWithBar();
    TeamGroupControl* bar = Bar();
    ASSERT_NE(bar->addTeamBtn, nullptr) << "two of three teams opened";
    ASSERT_NE(bar->checkTeamBtn, nullptr);
    Tap(bar->addTeamBtn);
    ASSERT_FALSE(UIClass::pendingModList.empty());
    {
        const auto& request = *UIClass::pendingModList.back();
        EXPECT_EQ(request.modName, "TeamMod");
        EXPECT_EQ(request.opener, "WorldMapPVEMod");
        const auto* par = dynamic_cast<const ModPar_TeamMod*>(request.modPar.get());
        ASSERT_NE(par, nullptr);
        EXPECT_EQ(par->teamIndex, 2) << "the lowest team without members";
        EXPECT_EQ(par->showIndex, 0);
    }
    Tap(bar->checkTeamBtn);
    EXPECT_EQ(UIClass::pendingModList.back()->modName, "TeamListMod");
    TeamControl* item = TeamGroupControl::teamControls[0];
    Tap(item->GetObjByName("Btn_AddSoldier"));
    {
        const auto& request = *UIClass::pendingModList.back();
        EXPECT_EQ(request.modName, "GenLifeMod");
        EXPECT_EQ(request.opener, "WorldMapPVEMod");
        const auto* par = dynamic_cast<const ModPar_GenLifeMod*>(request.modPar.get());
        ASSERT_NE(par, nullptr);
        EXPECT_EQ(par->teamData, item->teamData);
    }
}

// The map's mission button, tapped as a player does: without a running task of the sample list
// its name reads the text of its key and both its parts ask for the mission list on its
// remembered tab, from the map; its red point is polled. A window opening restarts the wait of
// its shine.
TEST_F(WorldMapPVEModTest, TheMissionButtonOpensTheMissionListWhenTapped) {
    GameCFG::SetConfigForTests("taskList", SampleTable("taskList"));
    GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    ASSERT_NE(Open(false), nullptr);
    auto* button = mod->Object()->GetComponentInChildren<ButMissionUIControl>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(StepUntil([button] { return button->ButMission != nullptr; }, 2));
    EXPECT_TRUE(button->ButMission->RedPointPolling());
    ASSERT_TRUE(StepUntil([this] { return !UIClass::ModOpening() && UIClass::pendingModList.empty(); }, 5));
    ASSERT_GE(StepUntilCurtainDown(200), 0);
    EXPECT_EQ(button->PreText_MissInfo->Object()->GetComponentInChildren<TextControl>(true)->textKey,
              "查看其他任务");
    for (const char* part : {"ButMissionInfoBack", "ButMissionRed"}) {
        SCOPED_TRACE(part);
        Click("GameCanvas/" + mod->Object()->Name() + "/FitBottomLeft/ButMissionUI/" + part);
        ASSERT_FALSE(UIClass::pendingModList.empty());
        const auto& request = *UIClass::pendingModList.back();
        EXPECT_EQ(request.modName, "MissionListMod");
        EXPECT_EQ(request.opener, "WorldMapPVEMod");
        const auto* par = dynamic_cast<const ModPar_MissionListMod*>(request.modPar.get());
        ASSERT_NE(par, nullptr);
        EXPECT_EQ(par->typeTabIndex, -1);
        // (the missions' window is not part of this map's test)
        UIClass::pendingModList.clear();
    }

    StepFor(ButMissionUIControl::SHINING_DELAY + 0.5);
    EXPECT_TRUE(button->ShiningParticle->ActiveSelf()) << "no window change for the delay";
    const float before = button->modChgTime;
    auto skip = std::make_shared<ModPar_SkipToChapter1Mod>();
    skip->area = "AREA_P_Pve";
    skip->missId = "skipToChapter1";
    UIClass::OpenUIMod(SkipToChapter1Mod::kModName, skip, "test");
    ASSERT_TRUE(
        StepUntil([] { return ModManage::GetModBaseByName(SkipToChapter1Mod::kModName) != nullptr; }, 10));
    EXPECT_GT(button->modChgTime, before) << "the opening restarted the wait";
    ModManage::GetModBaseByName(SkipToChapter1Mod::kModName)->ReleaseMe(true, true);
    ASSERT_TRUE(
        StepUntil([] { return ModManage::GetModBaseByName(SkipToChapter1Mod::kModName) == nullptr; }, 60));
    StepFor(0.1);
    EXPECT_FALSE(button->ShiningParticle->ActiveSelf());
    StepFor(ButMissionUIControl::SHINING_DELAY - 1);
    EXPECT_FALSE(button->ShiningParticle->ActiveSelf());
    StepFor(1.5);
    EXPECT_TRUE(button->ShiningParticle->ActiveSelf());
}

}  // namespace
}  // namespace tez::test
