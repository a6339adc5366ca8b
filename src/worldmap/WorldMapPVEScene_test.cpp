// The main game scene's root through the world map's real registration: which bottom window it
// asks the window manager for (the requests it queues), the windows kept across a battle, the
// replay, the map preload and the reconnect on focus.
#include "worldmap/WorldMapPVEScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/GameTime.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/LaunchScenes.h"
#include "battle/engine/BattleServices.h"
#include "battle/ui/ModPar_WarChessMod.h"
#include "core/GZlib.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "login/base/LoginManager.h"
#include "net/ByteArray.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "roledata/RoleDataClass.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/FileText.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReConnectLog.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "worldmap/ModPar_WorldMapPVEMod.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;

constexpr const char* kEmpty = "战斗数据为空，强制进入大地图。";
constexpr const char* kBad = "战斗数据解析出错，强制进入大地图。";

// Builds fight data the way OpenBattle reads it back: GetCompressString here is undone by
// GetCompressJson there. The text is not checked, so a case can pack broken JSON and fail at the
// parsing step alone.
std::string Packed(const std::string& json) {
    return ByteArray::GetCompressString(json);
}

// The members are initialised before the constructor body runs, so the engine stands and the two
// pointers are null before Build fills them. On the way out the destructor's Reset runs while the
// engine member still exists. The cases look at requests in the queue, before a window is made
// from them.
class WorldMapPVESceneTest : public ::testing::Test {
  protected:
    WorldMapPVESceneTest() { Build(); }
    // A fresh run of the registrations over an empty scene with a main camera and a game canvas.
    void Build() {
        // Reset comes first because the rule table calls Build again for each of its rows: flags,
        // role data and queued requests of the row before must not reach the next.
        Reset();
        platform::RegisterPlatformAssets();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        RegisterUiFramework();
        RegisterWorldMapBase();
        RegisterWorldMap();
        // The managers' host, which the launch scene makes.
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        canvas = SceneObject::Create("gameCanvas");
        UIClass::SetGameCanvas(canvas);
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        camera = eye->AddComponent<platform::Camera>();
    }
    ~WorldMapPVESceneTest() override { Reset(); }

    // Every case starts as a test does: all program state back, in the executable's folders.
    static void Reset() {
        ProgramStateBase::ResetAllForTests();
        IsolatedFolders::Apply();
        RoleDataClass::ResetForTests();
        ApplicationState::ResetForTests();
        LongConnectionManager::isConnecting = false;
        LoginManager::ResetForTests();
        FreshEngine::Reset();
    }
    // The stored battle of team 0, as the server writes it.
    static void FightData(const std::string& data) {
        // Gives {"strings":{"fight0":{"value":data}}}. Cases call this after IsFight and need both
        // values afterwards, so they rely on SetData adding to the role data that is already
        // there.
        JsonData strings = JsonData::NewObject();
        JsonData entry = JsonData::NewObject();
        entry.SetString("value", data);
        strings.SetJsonData("fight0", entry);
        JsonData root = JsonData::NewObject();
        root.SetJsonData("strings", strings);
        RoleDataClass::Instance().SetData(root, "");
    }
    static void IsFight(int value) {
        RoleDataClass::Instance().SetData(
            JsonMapper::ToObject(R"({"ints":{"isFight":{"value":)" + std::to_string(value) + "}}}"), "");
    }
    // The queued requests' names, in order.
    static std::vector<std::string> Requests() {
        std::vector<std::string> names;
        for (const auto& p : UIClass::pendingModList) names.push_back(p->modName);
        return names;
    }
    static std::shared_ptr<ModPar_WarChessMod> BattleRecord() {
        // Returns the first matching request. That is enough because GoNowMod drops the older
        // requests before it queues its own; a record of another type comes back as null from the
        // cast.
        for (const auto& p : UIClass::pendingModList) {
            if (p->modName == "WarChessMod") return std::dynamic_pointer_cast<ModPar_WarChessMod>(p->modPar);
        }
        return nullptr;
    }
    static std::shared_ptr<ModPar_WorldMapPVEMod> MapRecord() {
        for (const auto& p : UIClass::pendingModList) {
            if (p->modName == "WorldMapPVEMod")
                return std::dynamic_pointer_cast<ModPar_WorldMapPVEMod>(p->modPar);
        }
        return nullptr;
    }
    // A window standing on the game canvas, above the others.
    SceneObject* Window(const std::string& name, std::shared_ptr<ModPar> par = nullptr) {
        // Children are created in order, so the first window made on a canvas is child 0, the one
        // RecordModState takes for the bottom window.
        SceneObject* object = SceneObject::Create(name, canvas);
        object->AddComponent<TezModBase>(name)->modPar = std::move(par);
        return object;
    }

    FreshEngine engine{30};
    SceneObject* canvas = nullptr;
    platform::Camera* camera = nullptr;
};

TEST_F(WorldMapPVESceneTest, TheRuleTableChoosesTheBottomWindow) {
    const std::string battle = Packed(R"({"stageID":"root0_s1","teams":[1,2]})");
    struct Case {
        const char* name;
        bool pvp, force;
        int isFight;
        std::string data;
        bool replay;
        std::vector<std::string> opens;
        const char* error;  // the error line it writes, or null
        bool forceAfter;
    };
    // The last column follows the path through GoNowMod. The campaign branch clears forceMainMap
    // and the PVP branch leaves it. With PVP, isFight 1 and empty data, OpenBattle fails, the flag
    // is set, and the second pass returns from the PVP branch with the flag still true; without
    // PVP the same failure ends in the campaign branch and false.
    const Case cases[] = {
        {"no battle: the campaign map", false, false, 0, battle, false, {"WorldMapPVEMod"}, nullptr, false},
        {"a running battle with data", false, false, 1, battle, false, {"WarChessMod"}, nullptr, false},
        {"a running battle without data", false, false, 1, "", false, {"WorldMapPVEMod"}, kEmpty, false},
        {"a running battle, data not base64", false, false, 1, "%%%", false, {"WorldMapPVEMod"}, kBad, false},
        {"a running battle, data not zlib",
         false,
         false,
         1,
         "aGVsbG8=",
         false,
         {"WorldMapPVEMod"},
         kBad,
         false},
        {"a running battle, data not JSON",
         false,
         false,
         1,
         Packed("{\"stageID\":"),
         false,
         {"WorldMapPVEMod"},
         kBad,
         false},
        {"forced map over a running battle",
         false,
         true,
         1,
         battle,
         false,
         {"WorldMapPVEMod"},
         nullptr,
         false},
        {"PVP without a battle", true, false, 0, battle, false, {"WorldMapPVPMod"}, nullptr, false},
        {"PVP with a running battle", true, false, 1, battle, false, {"WarChessMod"}, nullptr, false},
        {"PVP forced map stays forced", true, true, 1, battle, false, {"WorldMapPVPMod"}, nullptr, true},
        {"PVP without data: the PVP map, still forced",
         true,
         false,
         1,
         "",
         false,
         {"WorldMapPVPMod"},
         kEmpty,
         true},
        {"a replay in PVP", true, false, 0, battle, true, {"WarChessMod"}, nullptr, false},
        {"a replay without data", false, false, 0, "", true, {"WorldMapPVEMod"}, kEmpty, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        IsFight(c.isFight);
        WorldMapPVEScene::isPvP = c.pvp;
        WorldMapPVEScene::forceMainMap = c.force;
        // A replay row leaves the stored fight empty, so a battle window there can only have come
        // from the text given to RePlayFight.
        FightData(c.replay ? "" : c.data);
        LogCapture log;
        if (c.replay) {
            WorldMapPVEScene::RePlayFight(c.data);
        } else {
            WorldMapPVEScene::GoNowMod();
        }
        EXPECT_EQ(Requests(), c.opens);
        if (c.error != nullptr) {
            // Exactly one, although a failed battle sends GoNowMod through twice: the second pass
            // goes to a map and does not read the fight data again.
            EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
        } else {
            EXPECT_FALSE(log.Contains(kEmpty) || log.Contains(kBad));
        }
        EXPECT_EQ(WorldMapPVEScene::forceMainMap, c.forceAfter);
        // True while RePlayFight runs and false again afterwards; left standing, it would send the
        // next GoNowMod into the battle branch with no battle running.
        EXPECT_FALSE(WorldMapPVEScene::isRePlay);
        for (const auto& p : UIClass::pendingModList) EXPECT_EQ(p->opener, "WorldMapPVEScene");
    }
}

// The steps share one testStageID, so their order matters: stage data, then a demo stage, then
// stage data again. An id left over from the second step would show up in the third. Test mode and
// a replay follow on the same state.
TEST_F(WorldMapPVESceneTest, TheBattleRecordCarriesTheDataOrTheDemoStage) {
    IsFight(1);
    FightData(Packed(R"({"stageID":"root0_s1","round":3})"));
    WorldMapPVEScene::GoNowMod();
    auto record = BattleRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->stageID, "");
    EXPECT_EQ(record->stageData["round"].GetInt(), 3);

    // A demo stage: its id, no stage data; later data without it empties the id again.
    FightData(Packed(R"({"demoStageID":"root0_s2"})"));
    WorldMapPVEScene::GoNowMod();
    record = BattleRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->stageID, "root0_s2");
    EXPECT_TRUE(record->stageData.IsNull());
    EXPECT_EQ(WorldMapPVEScene::testStageID, "root0_s2");
    FightData(Packed(R"({"stageID":"root0_s1"})"));
    WorldMapPVEScene::GoNowMod();
    EXPECT_EQ(WorldMapPVEScene::testStageID, "");
    ASSERT_NE(BattleRecord(), nullptr);
    EXPECT_EQ(BattleRecord()->stageID, "");

    // Test mode: the test stage, without reading the fight data or "isFight".
    IsFight(0);
    WorldMapPVEScene::isTestDemo = true;
    WorldMapPVEScene::testStageID = "nor_YWT0";
    FightData("not read");
    LogCapture log;
    WorldMapPVEScene::GoNowMod();
    // One request only: those queued by the calls above were dropped when GoNowMod closed the
    // pending windows.
    ASSERT_EQ(Requests(), std::vector<std::string>{"WarChessMod"});
    EXPECT_EQ(BattleRecord()->stageID, "nor_YWT0");
    EXPECT_TRUE(BattleRecord()->stageData.IsNull());
    EXPECT_FALSE(log.Contains(kEmpty) || log.Contains(kBad));
    EXPECT_TRUE(BattleServices::isTestDemo()) << "the battle records read the scene's test mode";

    // A replay runs outside test mode and gives it back afterwards.
    WorldMapPVEScene::RePlayFight(Packed(R"({"stageID":"replayed"})"));
    // isFight is 0 and test mode was on, so this record depends on the replay alone: isRePlay
    // skips the maps, and test mode, had it stayed on, would have left stageData null.
    ASSERT_NE(BattleRecord(), nullptr);
    EXPECT_EQ(TezJson::JsonReads::TextForm(BattleRecord()->stageData, "stageID"), "replayed");
    EXPECT_TRUE(WorldMapPVEScene::isTestDemo);
    EXPECT_EQ(WorldMapPVEScene::rePlayFightStr, Packed(R"({"stageID":"replayed"})"));
}

TEST_F(WorldMapPVESceneTest, FightDataAboveTheInflateCapTakesTheBadDataPath) {
    IsFight(1);
    // The packed text is valid JSON of 4100 characters, 4096 letters plus two brackets and two
    // quotes, so nothing but the cap of 1024 can turn it down.
    FightData(Packed("[\"" + std::string(4096, 'a') + "\"]"));
    GZlib::maxInflatedLen = 1024;
    LogCapture log;
    WorldMapPVEScene::GoNowMod();
    // Put back before the checks, as the cap is shared by whatever inflates data later in the
    // process.
    GZlib::maxInflatedLen = GZlib::DEFAULT_MAX_INFLATED_LEN;
    EXPECT_EQ(Requests(), std::vector<std::string>{"WorldMapPVEMod"});
    EXPECT_EQ(log.Count(LogType::Error, kBad), 1);
}

TEST_F(WorldMapPVESceneTest, TheMapStartClearsTheCameraAndAChangedMapDropsItsCachedTemplates) {
    camera->SetClearFlags(platform::CameraClearFlags::Skybox);
    UIClass::modResPathDic["kept"] = std::nullopt;
    WorldMapPVEScene::GoNowMod();
    EXPECT_EQ(camera->clearFlags(), platform::CameraClearFlags::SolidColor);
    EXPECT_EQ(WorldMapPVEModBase::mapID, "root0") << "the map id before the role data runs";

    // The same map keeps the window's preload list; a new id drops it before the window opens.
    UIClass::modResPathDic["Prefab/Main/WorldMapPVE/WorldMapPVEMod.prefab"] = std::vector<std::string>{"a"};
    const auto cached = UIClass::modResPathDic.size();
    WorldMapPVEScene::GoNowMod();
    EXPECT_EQ(UIClass::modResPathDic.size(), cached);
    // RCurMapInfo still answers root0, so changing the remembered id makes the two differ and
    // sends GoNowMod through the branch that drops the list and stores the current id.
    WorldMapPVEModBase::mapID = "root1";
    WorldMapPVEScene::GoNowMod();
    EXPECT_EQ(WorldMapPVEModBase::mapID, "root0");
}

TEST_F(WorldMapPVESceneTest, WindowsOverTheMapComeBackAfterTheBattle) {
    // Another window at the bottom: nothing is recorded.
    Window("WarChessMod");
    Window("MissionListMod");
    WorldMapPVEScene::RecordModState();
    // The list exists but is empty: RecordModState creates it before it looks at the bottom window
    // and then returns at child 0.
    ASSERT_TRUE(WorldMapPVEScene::modStateList.has_value());
    EXPECT_TRUE(WorldMapPVEScene::modStateList->empty());
    canvas = SceneObject::Create("gameCanvas2");
    UIClass::SetGameCanvas(canvas);

    // The map at the bottom and two windows above: both, bottom first, with their records.
    auto missions = std::make_shared<ModPar>();
    Window("WorldMapPVEMod");
    Window("MissionListMod", missions);
    Window("CityResPointListMod");
    Window("GameOverMod");
    // The excepted name is passed over where it stands, here at index 3, so the record holds
    // children 1 and 2.
    const std::vector<std::string> except{"GameOverMod"};
    WorldMapPVEScene::RecordModState(&except);
    ASSERT_EQ(WorldMapPVEScene::modStateList->size(), 2u);
    EXPECT_EQ((*WorldMapPVEScene::modStateList)[0].modName, "MissionListMod");
    EXPECT_EQ((*WorldMapPVEScene::modStateList)[0].modPar, missions);
    EXPECT_EQ((*WorldMapPVEScene::modStateList)[1].modName, "CityResPointListMod");
    // A second record without a map opening in between appends them again.
    WorldMapPVEScene::RecordModState(&except);
    EXPECT_EQ(WorldMapPVEScene::modStateList->size(), 4u);
    WorldMapPVEScene::modStateList->resize(2);
    UIClass::SetGameCanvas(SceneObject::Create("gameCanvas3"));

    // The reward list pushed while the battle window was open (through the reward lists' hook).
    auto rewards = std::make_shared<ModPar>();
    // Called through the hook and not through PushRecordMod, so the connection is tested too. The
    // entry lands third in the list and so fourth in the queue, after the map's own request.
    RunRwdListWindow::pushRecordMod("RwdListWindowMod", rewards);

    WorldMapPVEScene::GoNowMod();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"WorldMapPVEMod", "MissionListMod", "CityResPointListMod",
                                                    "RwdListWindowMod"}));
    ASSERT_NE(MapRecord(), nullptr);
    // isFirstOpen is worked out while the list still holds its three entries; RestoreModState
    // empties it only after the map's request is made.
    EXPECT_FALSE(MapRecord()->isFirstOpen);
    EXPECT_EQ(UIClass::pendingModList[1]->opener, "WorldMapPVEMod");
    EXPECT_EQ(UIClass::pendingModList[1]->modPar, missions);
    EXPECT_EQ(UIClass::pendingModList[3]->modPar, rewards);
    EXPECT_TRUE(WorldMapPVEScene::modStateList->empty());

    // The next map opening is a first one again.
    WorldMapPVEScene::GoNowMod();
    EXPECT_TRUE(MapRecord()->isFirstOpen);
}

// Names no scene method: RFightTeams must find its way to GoNowMod through the registrations made
// in Build. With isFight 0 the pass then takes the campaign branch and queues the map alone.
TEST_F(WorldMapPVESceneTest, TheBattleWindowsWayBackReentersThroughTheSceneRoot) {
    IsFight(0);
    RFightTeams::BackToMainMapMod(true);
    EXPECT_EQ(Requests(), std::vector<std::string>{"WorldMapPVEMod"});
}

TEST_F(WorldMapPVESceneTest, TheMapPreloadWaitsASecondAndRefusesIdsThatLeaveTheCatalogue) {
    // The program's asset bridge.
    BridgingClass::Install(std::make_shared<BridgingActual>());
    const auto asked = [](const std::string& path) {
        return std::find(UIClass::resLoading.begin(), UIClass::resLoading.end(), path) !=
               UIClass::resLoading.end();
    };
    LogCapture log;
    WorldMapPVEScene::PretreatmentWorldMap("root0");
    // The preload waits one second. With the engine built with 30, 15 steps fall short of it and
    // 35 in all go past it.
    Engine::Step(15);
    EXPECT_FALSE(asked("RootMap/root0Map.prefab")) << "not before a second";
    Engine::Step(20);
    EXPECT_TRUE(asked("RootMap/root0Map.prefab"));
    // Bounded, so a template that does not load fails the check below and does not hang the run.
    for (int i = 0; i < 300 && !UIClass::CaseResDone("RootMap/root0Map.prefab"); ++i) Engine::Step(1);
    EXPECT_TRUE(UIClass::CaseResDone("RootMap/root0Map.prefab")) << "the sample map template loads";

    // The ids exercise both checks. "a/b" and ".." are caught by the look at the id itself; the
    // last one holds a backslash but neither "/" nor "..", so its refusal has to come from
    // AssetKey::Refusal.
    for (const char* id : {"../root0", "a/b", "..", "root0\\x"}) {
        SCOPED_TRACE(id);
        const auto before = UIClass::resLoading.size();
        WorldMapPVEScene::PretreatmentWorldMap(id);
        Engine::Step(40);
        EXPECT_EQ(UIClass::resLoading.size(), before);
    }
    EXPECT_EQ(log.Count(LogType::Warning, "PretreatmentWorldMap"), 4);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    BridgingClass::ResetForTests();
}

// The conditions are met step by step: not logged in with the link down, logged in with the link
// open, then logged in with the link down. Only the last of these stops the heartbeat and asks for
// a reconnect.
TEST_F(WorldMapPVESceneTest, RegainingFocusReconnectsOnlyInGameWithTheLinkDown) {
    WorldMapPVEScene::BuildScene();
    auto* root = SceneObject::Find("WorldMapPVE")->GetComponent<WorldMapPVEScene>();
    ASSERT_NE(root, nullptr);
    int heartStops = 0;
    // Stands for the game link's handlers, which this suite does not register.
    GameTime::stopHeartIE.Install([&heartStops] { ++heartStops; });
    LoginManager::needReConnect = true;
    LogCapture log;
    // Losing focus first matters: the scene must have seen false before true counts as a return.
    auto cycle = [] {
        Engine::NotifyApplicationFocus(false);
        Engine::NotifyApplicationFocus(true);
    };
    cycle();  // before login
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    LongConnectionManager::isConnecting = true;
    cycle();  // the link is open
    EXPECT_TRUE(test::ReConnectCalls(log).empty());
    EXPECT_EQ(heartStops, 0);

    LongConnectionManager::isConnecting = false;
    cycle();
    EXPECT_EQ(test::ReConnectCalls(log), std::vector<bool>{true});
    EXPECT_EQ(heartStops, 1);
    EXPECT_EQ(log.Count(LogType::Error, "回来到游戏，发现断线了，立刻重连哟"), 1);
    // focusStatus is already true from the cycle above, so this is no return and the count stays
    // at one.
    root->OnApplicationFocus(true);  // no change of focus
    EXPECT_EQ(test::ReConnectCalls(log).size(), 1u);
    cycle();
    EXPECT_EQ(test::ReConnectCalls(log).size(), 2u);
    // The installed lambda holds a reference to heartStops, so the hook is cleared before that
    // local goes out of scope.
    GameTime::stopHeartIE.ResetForTests();
}

TEST_F(WorldMapPVESceneTest, TheLoadedSceneOpensTheCampaignMapByName) {
    LaunchScenes::Register();
    LogCapture log;
    platform::Scenes::LoadAsync("WorldMapPVE");
    // Gives the load up to 60 frames, as the root object need not exist when LoadAsync returns.
    for (int i = 0; i < 60 && SceneObject::Find("WorldMapPVE") == nullptr; ++i) Engine::Step(1);
    auto* root = SceneObject::Find("WorldMapPVE")->GetComponent<WorldMapPVEScene>();
    ASSERT_NE(root, nullptr) << "the world map gives the scene its root";
    // Start queues the map, and this frame gives it its turn before the request is looked up.
    Engine::Step(1);
    EXPECT_EQ(root->SCENENAME, "WorldMapPVE");
    ASSERT_NE(MapRecord(), nullptr);
    EXPECT_TRUE(MapRecord()->isFirstOpen);
    EXPECT_EQ(platform::Camera::main()->clearFlags(), platform::CameraClearFlags::SolidColor);
    WorldMapPVEScene::ClickEscapeKeyBoardC();
    EXPECT_EQ(log.Count(LogType::Warning, "-----------ClickEscapeKeyBoard-------------"), 1);
}

TEST_F(WorldMapPVESceneTest, TheSampleSceneDescriptionCarriesTheRoot) {
    // BuildScene is not used here: the root, its tag and its component all have to come out of the
    // description text, which is the other way this scene can be made.
    const auto scene =
        platform::TemplateAsset::Parse("scenes/WorldMapPVE.prefab", ReadFileText(TEZ_SAMPLE_WORLD_MAP_SCENE));
    ASSERT_NE(scene, nullptr);
    SceneObject* holder = scene->Instantiate(nullptr);
    ASSERT_NE(holder, nullptr);
    SceneObject* root = holder->FindChild("WorldMapPVE");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<WorldMapPVEScene>(), nullptr);
    EXPECT_EQ(root->Tag(), platform::Camera::kMainCameraTag);
    EXPECT_NE(holder->FindChild("Canvas")->FindChild("gameCanvas"), nullptr);
}

}  // namespace
}  // namespace tez::test
