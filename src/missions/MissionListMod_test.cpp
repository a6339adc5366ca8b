// The mission-list window opened by name from its sample templates through the window manager,
// over fixture tables and a fixture role, with the missions' real registration: the remembered
// tab, which tasks get rows and which row, the task row's progress, the daily step row's markers,
// and its claims through taps, against the in-process stand-in for the step completion.
#include "missions/MissionListMod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/ResManager.h"
#include "app/TimeTaskManager.h"
#include "app/launch/BridgingActual.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/json/JsonMapper.h"
#include "main/standin/LocalServers.h"
#include "missions/AreaMissions.h"
#include "missions/MissInfoItemControl.h"
#include "missions/MissionListDailyRwdItemUIControl.h"
#include "missions/MissionsRegistration.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/io/AppPaths.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "story/FlyUpsTestSupport.h"
#include "story/StandInTestFixture.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/RoleMap.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TopBarUISimpleControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez {
namespace {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;

// Serves both as the name of the configuration table and as the area key. The missInfo entry of
// the same name gives it the root key nor_miss, under which Records stores the role's mission
// records.
constexpr const char* A = "P_Nor_Miss";

JsonData Js(const std::string& text) {
    return JsonMapper::ToObject(text);
}

// Builds one task-list entry. The extra text is spliced in straight after rwdType, so it must be
// empty or start with a comma, as in ', "extFight": 1'.
std::string Entry(int tab, int weight, const std::string& extra = "") {
    return R"({"area": "nor", "tab": )" + std::to_string(tab) + R"(, "weight": )" + std::to_string(weight) +
           R"(, "alwaysShow": 1, "compHide": 0, "rwdType": 0)" + extra + "}";
}

// The cap follows the daily mission's id inside the same object, so it too must be empty or start
// with a comma.
std::string Other(const std::string& cap) {
    return R"("other": {"daily_stpMissID": "daily")" + cap + "}";
}

// Nearly everything the window reads sits in process-wide statics, so the fixture clears them
// before it builds its tables and again after each test. The tests share one world: counter k at
// 7, counter act at 120, and missions that are running, finished, closed or without a record. A
// test that needs another world replaces a table or record before it opens the window, or
// refreshes by hand afterwards.
class MissionListTest : public test::ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        // Clears what an earlier test in the same process may have left, before anything is
        // registered or configured.
        ResetAll();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::RegisterPlatformAssets();
        RegisterUiControls();
        // the grey look of rows and markers
        if (platform::Shader::Find("UI/Gray") == nullptr) platform::GameShaders::Register();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        RegisterMissions();
        // The remembered tab and a closed row's numerator are stored per role, so a current role
        // has to be set before any window opens.
        test::SetCurrentRole(3, "1001", "tok");
        // a phone held upright, as the window's template is laid out
        platform::RectTransform::Of(*gameCanvas).SetSizeDelta({1080, 1920});
        UIClass::SetTopCanvas(gameCanvas);
        // Templates from the sample catalogue through the game's bridge, preloaded as the start-up
        // and the window's resource list do.
        BridgingClass::Install(std::make_shared<BridgingActual>());
        GameCFG::SetConfigForTests("prefabInfo",
                                   Js(R"({"ver": 1, "MissionListMod": {"dir": "Prefab/Main/Mission/"}})"));
        const std::vector<std::string> paths = {
            std::string(MissInfoItemControl::itemPath),
            std::string(MissInfoItemFBControl::itemPath),
            std::string(TopBarUISimpleControl::prefabUrl),
            std::string(TezUIBase::kRedPointPrefab),
            std::string("Prefab/Control/Component/Tabs/TabTextGroup1.prefab"),
            FlyUpText::flyUpTextPath,
            std::string(TezModBase::kLockLoadingPath)};
        // Preloading finishes over several frames, hence the bounded wait on the next line. A
        // fatal failure in SetUp makes the test framework skip the test body but still run
        // TearDown.
        UIClass::PreloadPrefab(paths);
        ASSERT_TRUE(test::StepUntil([&] { return UIClass::PreloadPrefabDone(paths); }, 200));
        GameCFG::SetConfigForTests("missInfo", Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // A finish term that passes once the counter any.k is at least n. With k at 7, k(9) is not
        // met and shows 7 of 9, while k(4) and k(0) are met.
        const auto k = [](int n) {
            return R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": )" +
                   std::to_string(n) + R"(, "extPar": ">=", "showInfo": "k [curValue]/[tarValue]"})";
        };
        std::string steps;
        // Writes the keys stp_0_finish_0 to stp_4_finish_0, each asking the counter act to reach
        // that step's target. The separator goes before every member but the first, which keeps
        // the joined text valid JSON.
        for (int i = 0; i < 5; ++i) {
            steps += std::string(i ? ", " : "") + R"("stp_)" + std::to_string(i) +
                     R"(_finish_0": {"handleMode": "dataComp",
                "handleData": ["any", "act"], "mainPar": )" +
                     std::to_string(kTargets[i]) + R"(, "extPar": ">="})";
        }
        // The task list also names "gone", which is left out here on purpose so that a listed
        // mission without a configuration is covered.
        GameCFG::SetConfigForTests(A, Js(R"({"ver": 1,
            "run": {"type": 0, "name": "run", "actionType": 0, "ruleObj": {"finish_0": )" +
                                         k(9) + R"(}},
            "dup": {"type": 0, "name": "dup", "actionType": 0, "ruleObj": {"finish_0": )" +
                                         k(9) + R"(}},
            "idle": {"type": 0, "name": "idle", "actionType": 0, "ruleObj": {"finish_0": )" +
                                         k(4) + R"(}},
            "won": {"type": 0, "name": "won", "actionType": 0, "ruleObj": {"finish_0": )" +
                                         k(0) + R"(}},
            "shut": {"type": 0, "name": "shut", "actionType": 0, "ruleObj": {"finish_0": )" +
                                         k(9) + R"(}},
            "daily": {"type": 0, "name": "daily", "actionType": 0, "ruleObj": {)" +
                                         steps + "}}})"));
        // The default list caps the daily row at three steps.
        TaskList(R"("daily_stpNums_mapIndex": [3])");
        // Makes "root0" the role's map, which is the key of the map's own object in the task list.
        test::OverrideRoleMap(0, "root0");
        // Has to follow ResetAll, which sets this pointer to null.
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        // An act of 120 passes the step targets 20, 50 and 100 but not 150 and 200.
        RoleDataClass::Instance().SetData(Js(R"({"any": {"k": {"value": 7}, "act": {"value": 120}}})"), "");
        // State 1 is running, 2 finished and 3 closed. "idle" gets no record, which stands for a
        // task not started. A stpIndex of 2 means steps 0 and 1 are claimed and step 2 is the
        // current one.
        Records(R"({"run": {"cfgMissId": "run", "state": 1}, "dup": {"cfgMissId": "dup", "state": 1},
            "won": {"cfgMissId": "won", "state": 2, "finish_timestamp": 1767000000},
            "shut": {"cfgMissId": "shut", "state": 3, "close_timestamp": 1767000000},
            "daily": {"cfgMissId": "daily", "state": 1, "ints": {"stpIndex": {"value": 2}}}})");
        // Some tests compare the whole list of fly-up messages, so it must be empty when the test
        // body starts.
        FlyUpText::ResetForTests();
    }
    // Windows are closed and a frame is stepped while the tables and role data they may still read
    // are in place. The connection goes next, and the statics are cleared last.
    void TearDown() override {
        UIClass::CloseAllUIMod(2);
        platform::Engine::Step();
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        ResetAll();
        ManagerTestFixture::TearDown();
    }
    static void ResetAll() {
        GameCFG::ResetForTests();
        MissionCFGInfo::ResetForTests();
        MissionCFGTerm::ResetForTests();
        MissionCFGRep::ResetForTests();
        RoleDataClass::ResetForTests();
        // SetUp stores a shared pointer to the role data here. Clearing it lets go of that
        // instance, so that it is not carried into the next test.
        DataManage::gameData = nullptr;
        ResManager::ResetForTests();
        CookieUtils::ResetForTests();
        ApplicationState::ResetForTests();
        TimeTaskManager::ResetForTests();
        FlyUpText::ResetForTests();
        GameInfoBase::gameInfo.reset();
    }
    // "run" (tab 0) and "dup" in the map's object and in "def"; "won" and "shut" of tab 0 may be
    // fought again; "idle" has no record.
    static void TaskList(const std::string& cap) {
        // Replaces the whole table, so a test can call this again to change the cap alone. The
        // caller passes the bare member and the comma is added here. An empty cap leaves the
        // member out. The weights 1 to 5 under root0 give the row order the tests expect, and
        // "dup" is also listed under "def" with tab 2 to show which entry is used.
        GameCFG::SetConfigForTests("taskList", Js(R"({"ver": 1,
            "root0": {"run": )" + Entry(0, 1) + R"(, "dup": )" +
                                                  Entry(0, 2) + R"(, "idle": )" + Entry(0, 3) +
                                                  R"(, "won": )" + Entry(0, 4, R"(, "extFight": 1)") +
                                                  R"(, "shut": )" + Entry(0, 5, R"(, "extFight": 1)") + R"(},
            "def": {"dup": )" + Entry(2, 1) + R"(, "gone": )" +
                                                  Entry(2, 2) + R"(}, )" +
                                                  Other(cap.empty() ? "" : ", " + cap) + "}"));
    }
    // Sends an update for the missions it names. Tests that need a record to disappear use
    // DoRootChildOverride instead.
    static void Records(const std::string& json) {
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", Js(json));
    }
    // Looks the window up by name on each call and gives null when it is not there, which the
    // tests use as the sign that it has closed.
    static MissionListMod* Window() {
        return dynamic_cast<MissionListMod*>(ModManage::GetModBaseByName(MissionListMod::kModName));
    }
    // A typeTabIndex of -1 asks for no particular tab. The result of the wait is not checked here,
    // and the window returned may be null, so every caller asserts on it first.
    MissionListMod* OpenList(int typeTabIndex) {
        auto par = std::make_shared<ModPar_MissionListMod>();
        par->typeTabIndex = typeTabIndex;
        Open(MissionListMod::kModName, par);
        test::StepUntil([] { return Window() != nullptr && Window()->UiExist() && !UIClass::ModOpening(); },
                        200);
        Settle();
        return Window();
    }
    // Frames for the scroll list's asynchronous build and the fixed steps.
    static void Settle() {
        // Twenty steps of 0.02 seconds come to 0.4 seconds of engine time.
        for (int i = 0; i < 20; ++i) platform::Engine::StepSeconds(0.02);
    }
    // The rows shown, by their mission ids, and whether each is a fight-copy row.
    static std::vector<std::string> Rows(MissionListMod& mod) {
        // Keeps the order of the shown elements, so comparing the result also checks the ranking.
        // An element that carries neither row component is left out.
        std::vector<std::string> rows;
        for (TezUIBase* shown : mod.MissListScroll->ShownElements()) {
            if (auto* row = shown->Object()->GetComponent<MissInfoItemControl>())
                rows.push_back(row->missID);
            else if (auto* fb = shown->Object()->GetComponent<MissInfoItemFBControl>())
                rows.push_back("FB " + fb->missID);
        }
        return rows;
    }
    // Asks about the object's own active flag, not its parents'. Tap below is stricter and wants
    // the whole chain active.
    static bool Shown(const SceneObject* o) { return o != nullptr && o->ActiveSelf(); }
    static std::string TextOf(SceneObject* o) {
        const auto* text = o != nullptr ? o->GetComponentInChildren<platform::TextGraphic>(true) : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    // The at() call throws when the row has fewer markers than asked for, so a wrong index fails
    // the test instead of reading past the list.
    static SceneObject* Marker(MissionListMod& mod, int i) {
        return mod.DailyStpRwdItem->stepObjList.at(static_cast<size_t>(i))->Object();
    }
    // A finger's press and release on the element's centre, through the event system.
    static void Tap(SceneObject* o) {
        // A fatal assertion in a helper leaves the helper but not the test, so after a failed tap
        // the test body goes on to its own checks.
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
        test::ClickAt(test::ScreenCentre(*o));
    }
    // The press lands on the marker's StepTopCanvas child, not on the marker object itself.
    static void TapMarker(MissionListMod& mod, int i) { Tap(Marker(mod, i)->FindChild("StepTopCanvas")); }
    // Settles afterwards because the scroll list builds the new tab's rows over several frames.
    static void TapTab(MissionListMod& mod, int tab) {
        Tap(mod.TypeTabList->GetTabGameObject(tab));
        Settle();
    }
    // Searches the rows on show and returns null when the mission has none. The row is pooled, so
    // after a rebuild the same pointer may stand for another mission.
    static MissInfoItemControl* Row(MissionListMod& mod, const std::string& missID) {
        for (TezUIBase* shown : mod.MissListScroll->ShownElements())
            if (auto* r = shown->Object()->GetComponent<MissInfoItemControl>();
                r != nullptr && r->missID == missID)
                return r;
        return nullptr;
    }
    // The stand-in's game server, connected, with the role's records pushed as the test sets them.
    void Connect(standin::LocalServers& servers) {
        RegisterNetHandlers();
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        RDataSystem::running = true;
        RDataSystem::initDataPrepareComplete = true;
        RDataSystem::RIDValTimeCount = Js(R"({"nor_miss": 1})");
        // Connecting takes real time, so the wait after it is bounded by ten seconds and not by a
        // number of frames. The login and role-data flags above are set first, so they already
        // hold when frames start to run.
        LongConnectionManager::ConnectServer(servers.GameUrl());
        ASSERT_TRUE(test::PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); },
                                          std::chrono::seconds(10)));
    }
    // Counts the notices raised since the last FlyUpText::ResetForTests, so tests reset between
    // taps to tell them apart. The notice is compared by its text key, as the fixture installs no
    // language table.
    static int PreStpNotices() {
        const std::vector<std::string> shown = test::FlyUps();
        return static_cast<int>(std::count(shown.begin(), shown.end(), "MissionListMod_dailyStpCompPreStp"));
    }
    // The CompSign child marks a claimed step.
    static bool Signed(MissionListMod& mod, int i) { return Shown(Marker(mod, i)->FindChild("CompSign")); }

    // Feeds both the configured terms and the expected marker positions. The values rise, so the
    // last step shown has the largest target and marks the end of the bar.
    static constexpr int kTargets[5] = {20, 50, 100, 150, 200};
    test::TempDir dir;
};

// The order of choice is the tab asked for, then the remembered one, then tab 0. A remembered 9
// lies outside the bar and so ends at 0.
TEST_F(MissionListTest, TheTabShownIsRememberedPerRoleAndAStoredTabOutsideTheBarIsTabZero) {
    struct Case {
        const char* name;
        int stored;  // -1: none
        int asked;
        int shown;
    } cases[] = {{"no tab asked, none remembered", -1, -1, 0},
                 {"a tab asked", -1, 2, 2},
                 {"the remembered tab", 2, -1, 2},
                 {"a remembered tab outside the bar", 9, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each opening stores its tab, so without this the second case's 2 would still be
        // remembered when a later case starts.
        CookieUtils::ResetForTests();
        if (c.stored >= 0) CookieUtils::SetRoleVal(ModPar_MissionListMod::kTabIndexKey, JsonData(c.stored));
        MissionListMod* mod = OpenList(c.asked);
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(mod->shownTab, c.shown);
        EXPECT_EQ(mod->TypeTabList->SelTabIndex, c.shown);
        // What is stored afterwards is the tab shown, even when it came from the caller or
        // replaced a stored 9. The default of -1 would reveal that nothing was written.
        EXPECT_EQ(CookieUtils::GetRoleInt(ModPar_MissionListMod::kTabIndexKey, -1), c.shown);
        // The bar's tabs each have their own picture, and just the one for the shown tab may be
        // active.
        for (int i = 0; i < MissionListMod::ADV_IMAGE_NUM; ++i)
            EXPECT_EQ(Shown(mod->advObjArr[i]), i == c.shown);
        // The old window has to be gone before the next case. Otherwise OpenList would find it at
        // once and return it with the previous tab still on show.
        UIClass::CloseAllUIMod(2);
        Settle();
    }
}

// Follows one window through three tabs and then through a change of record. Tabs 0 and 2 are
// filled from the task list's tab numbers, while tab 3 is filled from finished tasks marked
// extFight, though no entry names tab 3.
TEST_F(MissionListTest, RowsPerTabAndTheFightCopyTabFollowingTheRecords) {
    MissionListMod* mod = OpenList(0);
    ASSERT_NE(mod, nullptr);
    // "dup" once, as the map lists it; "gone" has no configuration; ranked by the task list
    EXPECT_EQ(mod->missValLen, 5);
    EXPECT_EQ(Rows(*mod), (std::vector<std::string>{"run", "dup", "idle", "won", "shut"}));
    EXPECT_FALSE(Shown(mod->PreText_Empty->Object()));

    // Two entries under "def" name tab 2, but "dup" is already listed by the map and "gone" has no
    // configuration, so no row remains.
    TapTab(*mod, 2);
    EXPECT_EQ(mod->shownTab, 2);
    EXPECT_EQ(CookieUtils::GetRoleInt(ModPar_MissionListMod::kTabIndexKey, -1), 2)
        << "a tapped tab is remembered";
    EXPECT_TRUE(Rows(*mod).empty()) << "\"def\"'s entry of dup is not used";
    EXPECT_FALSE(Shown(mod->PreText_Empty->Object())) << "only the fight-copy tab says it is empty";

    TapTab(*mod, 3);
    EXPECT_EQ(Rows(*mod), (std::vector<std::string>{"FB won"}))
        << "finished and extFight; the closed one is not";
    EXPECT_FALSE(Shown(mod->PreText_Empty->Object()));
    // the record changes: the area listener's next fixed step rebuilds the tab
    Records(R"({"won": {"cfgMissId": "won", "state": 1}})");
    // Allows up to 40 steps of 0.05 seconds, two seconds in all, and stops as soon as the row is
    // gone. Back in state 1, "won" no longer counts as finished.
    for (int i = 0; i < 40 && !Rows(*mod).empty(); ++i) platform::Engine::StepSeconds(0.05);
    EXPECT_TRUE(Rows(*mod).empty());
    EXPECT_TRUE(Shown(mod->PreText_Empty->Object()));
}

// The counter k is 7 throughout the first three cases. "shut" has to stay last in the table,
// because its part raises the counter to 8, which would change what a later case sees.
TEST_F(MissionListTest, ATaskRowShowsItsFirstFinishTermsProgress) {
    MissionListMod* mod = OpenList(0);
    ASSERT_NE(mod, nullptr);
    // "run" gives 7 of 9, a fill of about 0.78. "idle" has no record and shows dashes although its
    // term of 4 would pass. "won" has a target of 0, which is raised to 1 with the 7 capped to it,
    // so it reads 1/1, the same limits that MissionTermReport::GetProgressStr applies.
    struct Case {
        const char* missID;
        const char* progress;
        float fill;
    } cases[] = {
        {"run", "7/9", 7.0f / 9}, {"idle", "--/--", 0}, {"won", "1/1", 1}, {"shut", "7/9", 7.0f / 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missID);
        MissInfoItemControl* row = Row(*mod, c.missID);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->PreText_Progress), c.progress);
        EXPECT_FLOAT_EQ(row->GetObjByName("Image_Fill")->GetComponent<platform::Image>()->FillAmount(),
                        c.fill);
        // The buttons stand for different states of the task, so exactly one of them may be active
        // at a time.
        int shownButtons = 0;
        for (SceneObject* b : row->BtnArr) shownButtons += Shown(b) ? 1 : 0;
        EXPECT_EQ(shownButtons, 1);
        if (std::string(c.missID) != "shut") continue;
        // A closed task keeps the numerator it first showed closed, whatever the counter does.
        EXPECT_EQ(CookieUtils::GetRoleInt(MissInfoItemBase::CacheCurNumKey(A, "shut"), -1), 7);
        // Replaces the role data with k at 8. The row is then refreshed by hand, so the result
        // does not depend on a listener firing.
        RoleDataClass::Instance().SetData(Js(R"({"any": {"k": {"value": 8}, "act": {"value": 120}}})"), "");
        row->RefreshUi();
        EXPECT_EQ(TextOf(row->PreText_Progress), "7/9");
    }
    // while a running task follows the counter
    MissInfoItemControl* run = Row(*mod, "run");
    ASSERT_NE(run, nullptr);
    run->RefreshUi();
    EXPECT_EQ(TextOf(run->PreText_Progress), "8/9");
}

// The cap is taken when it is a usable count. With 3 the bar ends at step 2's target of 100, while
// -1, 7 and a missing value all show the five steps and end at 200.
TEST_F(MissionListTest, TheDailyRowCapsItsStepsAndPlacesTheMarkersAlongTheBar) {
    struct Case {
        const char* cap;
        int shown;
        int top;  // the last shown step's target
    } cases[] = {{R"("daily_stpNums_mapIndex": [3])", 3, 100},
                 {R"("daily_stpNums_mapIndex": [-1])", 5, 200},
                 {R"("daily_stpNums_mapIndex": [7])", 5, 200},
                 {"", 5, 200}};
    MissionListMod* mod = OpenList(1);
    ASSERT_NE(mod, nullptr);
    ASSERT_NE(mod->DailyStpRwdItem, nullptr);
    ASSERT_TRUE(Shown(mod->DailyStpRwdItem->Object()));
    MissionListDailyRwdItemUIControl& daily = *mod->DailyStpRwdItem;
    ASSERT_EQ(daily.stepObjList.size(), 5u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        // The table is swapped under the open window, and the refresh that follows makes the row
        // read the new cap.
        TaskList(c.cap);
        daily.RefreshUi();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Shown(Marker(*mod, i)), i < c.shown) << i;
            if (i >= c.shown) continue;
            // A position is the target as a percentage of the last shown target. With a cap of 3
            // the markers stand at 20, 50 and 100. With all five shown they stand at 10, 25, 50,
            // 75 and 100.
            EXPECT_FLOAT_EQ(daily.stepObjList[static_cast<size_t>(i)]->X.val, 100.0f * kTargets[i] / c.top)
                << i;
            EXPECT_EQ(TextOf(Marker(*mod, i)->FindChild("PreText_StepNum")), std::to_string(kTargets[i]));
            // The record's stpIndex is 2, so the signs are on markers 0 and 1 whatever the cap.
            EXPECT_EQ(Signed(*mod, i), i < 2);
        }
        // the image holds its fill within 0..1
        EXPECT_FLOAT_EQ(daily.ProcessCq->GetComponent<platform::Image>()->FillAmount(),
                        std::min(1.0f, 120.0f / c.top));
    }
    // step 1's target 50 on a bar whose last target is 200
    EXPECT_FLOAT_EQ(daily.stepObjList[1]->X.val, 25);

    // tab 0 has no daily row
    ASSERT_TRUE(mod->TypeTabList_TabClickFun(std::any(), "", 0));
    EXPECT_FALSE(Shown(daily.Object()));
}

TEST_F(MissionListTest, StepClaimsByTapGoToTheStandInWhoseAnswerMovesTheSignsOn) {
    standin::LocalServers servers{TEZ_SAMPLE_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
    RegisterNetHandlers();
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    RDataSystem::running = true;
    RDataSystem::initDataPrepareComplete = true;
    RDataSystem::RIDValTimeCount = Js(R"({"nor_miss": 1})");
    // the sample's daily step mission, started by the stand-in's first refresh
    GameCFG::SetConfigForTests(A, test::SampleTable(A));
    // Both the table and the role's data are swapped before the connection opens, so the first
    // refresh already works on the sample mission.
    GameCFG::SetConfigForTests("taskList",
                               Js(R"({"ver": 1, "root0": {}, "other": {"daily_stpMissID": "daily_stp"}})"));
    // An override with an empty object drops the fixture's records, so the daily mission starts
    // from nothing.
    RoleDataClass::Instance().DoRootChildOverride("nor_miss", Js("{}"));
    // At 60 the first two steps pass and step 2, which needs 100, does not.
    RoleDataClass::Instance().DoRootChildOverride("any", Js(R"({"daily_active": {"value": 60}})"));
    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(test::PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); },
                                      std::chrono::seconds(10)));
    // The refresh is answered over the connection, so the window must not open until the record
    // shows the mission running.
    AreaMissions::ReqRefreshPsnNorMissionList(true);
    ASSERT_TRUE(test::PumpFramesUntil([] { return AreaMissions::IsMissRunning(A, "daily_stp"); },
                                      std::chrono::seconds(10)));

    MissionListMod* mod = OpenList(1);
    ASSERT_NE(mod, nullptr);
    ASSERT_TRUE(Shown(mod->DailyStpRwdItem->Object()));
    const auto signs = [&] {
        std::vector<bool> s;
        for (int i = 0; i < 5; ++i) s.push_back(Signed(*mod, i));
        return s;
    };
    // Waits for both ends of a claim: the step index in the role's record and the sign on the
    // marker just claimed. The argument is the number of steps claimed so far and must be at least
    // 1, since marker n - 1 is read.
    const auto claimed = [&](int n) {
        return test::PumpFramesUntil(
            [&] { return AreaMissions::GetStpIndex(A, "daily_stp") == n && Signed(*mod, n - 1); },
            std::chrono::seconds(10));
    };
    TapMarker(*mod, 0);
    ASSERT_TRUE(claimed(1));
    // The current step is 1, so a tap on marker 2 skips one and brings the notice.
    TapMarker(*mod, 2);
    EXPECT_EQ(PreStpNotices(), 1) << "step 1 can be claimed first";
    // Starts the count afresh, so the zero checked further down covers just the taps after this
    // point.
    FlyUpText::ResetForTests();
    TapMarker(*mod, 1);
    ASSERT_TRUE(claimed(2));
    EXPECT_EQ(signs(), (std::vector<bool>{true, true, false, false, false}));
    TapMarker(*mod, 0);  // completed already: nothing
    TapMarker(*mod, 2);  // step 2 (100) does not pass at 60: its term's own message, no claim
    Settle();
    EXPECT_EQ(servers.StepClaimAutoChecks(), (std::vector<int>{0, 0}));
    // Marker 2 was the current step, so its refusal comes from the term and not from the notice
    // about an earlier step.
    EXPECT_EQ(PreStpNotices(), 0);

    // The refused claim's message box is closed as the player closes it.
    TezModBase* box = UIClass::GetTopUIModBase();
    // The box lies on top of the list, so it must be found and closed before the markers can be
    // tapped again.
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->MODNAME, "CommonWindow");
    Tap(box->GetObjByName("Btn_Close"));
    // Closing takes some frames. Tapping before the list is on top again could hit the box.
    ASSERT_TRUE(test::StepUntil([&] { return UIClass::GetTopUIModBase() == mod; }, 200));
    // At current step 2, claimable now: marker 3 asks for step 2 first, marker 2 claims it.
    RoleDataClass::Instance().DoRootChildOverride("any", Js(R"({"daily_active": {"value": 120}})"));
    FlyUpText::ResetForTests();
    TapMarker(*mod, 3);
    EXPECT_EQ(PreStpNotices(), 1);
    TapMarker(*mod, 2);
    ASSERT_TRUE(claimed(3));
    EXPECT_EQ(signs(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(servers.StepClaimAutoChecks(), (std::vector<int>{0, 0, 0}));
}

// Covers two states of a row's button. A task not started gives a message and keeps the window,
// while a running task passes its id on as the focus for the map and closes the window.
TEST_F(MissionListTest, ARowsButtonCarriesOutItsTaskAndClosesTheWindowForTheMap) {
    standin::LocalServers servers{TEZ_SAMPLE_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
    Connect(servers);
    GameCFG::SetConfigForTests("allMapInfo", test::SampleTable("allMapInfo"));
    // The city has to be on the record before the button is tapped, and it must exist in the
    // sample map table loaded just above.
    Records(R"({"run": {"cfgMissId": "run", "state": 1, "city": "c_julu"}})");
    MissionListMod* mod = OpenList(0);
    ASSERT_NE(mod, nullptr);
    // A task not started yet says so, and the window stays.
    MissInfoItemControl* idle = Row(*mod, "idle");
    ASSERT_NE(idle, nullptr);
    // Button 0 is the one on show for a task without a record, and button 1 for a task that is
    // running.
    Tap(idle->BtnArr[0]);
    EXPECT_EQ(test::FlyUps(), std::vector<std::string>{"MissionListMod_missNotOpen"});
    EXPECT_EQ(Window(), mod);
    // A running task whose city is on the map: the window goes so that the map shows it.
    MissInfoItemControl* run = Row(*mod, "run");
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(Shown(run->BtnArr[1])) << "running, its finish terms not met";
    Tap(run->BtnArr[1]);
    EXPECT_EQ(AreaMissions::forcusMissID, "run");
    // The window closes over the following frames. From here on neither the window pointer nor its
    // rows may be used.
    EXPECT_TRUE(test::StepUntil([] { return Window() == nullptr; }, 200));
}

// Rows are reused when the list is rebuilt, so a row that kept its old listener would refresh for
// a mission it no longer shows. The check runs before and after a rebuild that moves missions
// between rows.
TEST_F(MissionListTest, APooledRowListensOnlyToTheMissionItShowsNow) {
    MissionListMod* mod = OpenList(0);
    ASSERT_NE(mod, nullptr);
    // Each shown row watches the record of the mission it shows, and that one only.
    const auto eachRowWatchesItsOwn = [&] {
        int rows = 0;
        for (TezUIBase* shown : mod->MissListScroll->ShownElements()) {
            auto* row = shown->Object()->GetComponent<MissInfoItemControl>();
            if (row == nullptr) continue;
            ++rows;
            // The assertion leaves the lambda and not the test. It needs a lambda without a return
            // value, which is why the count is checked inside as well.
            ASSERT_NE(row->ls_miss, nullptr) << row->missID;
            EXPECT_EQ(row->ls_miss->syncKeyArr, (std::vector<std::string>{"nor_miss", row->missID}));
        }
        // Without the count, a list with no rows would pass the loop unnoticed.
        EXPECT_EQ(rows, 5);
    };
    eachRowWatchesItsOwn();
    // Kept across the rebuild on purpose. Pooled elements live on, so the same object can be asked
    // afterwards which mission it shows.
    MissInfoItemControl* first = Row(*mod, "run");
    ASSERT_NE(first, nullptr);
    // "run"'s record goes away: the rebuild ranks "dup" first, and the pooled rows are handed
    // other missions.
    RoleDataClass::Instance().DoRootChildOverride("nor_miss",
                                                  Js(R"({"dup": {"cfgMissId": "dup", "state": 1}})"));
    ASSERT_TRUE(test::StepUntil([&] { return Rows(*mod).front() == "dup"; }, 200));
    Settle();
    eachRowWatchesItsOwn();
    EXPECT_NE(first->missID, "run") << "the first row element now shows another mission";
}

// The lock is a mission entry named canModOpen_ followed by the window's name, in the table of a
// second area. The window may open when that entry's finish term passes, here with k at 9 or more.
TEST_F(MissionListTest, ALockedWindowStaysClosedAndSaysWhy) {
    // The inner-city table locks the window behind the counter k reaching 9.
    GameCFG::SetConfigForTests("missInfo", Js(R"({"ver": 1,
        "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"},
        "storyCfg_innerCity_build": {"K": "inner", "story": "storyList_inner", "rootKey": "inner_miss"}})"));
    GameCFG::SetConfigForTests("storyCfg_innerCity_build", Js(R"({"ver": 1,
        "canModOpen_MissionListMod": {"type": 0, "ruleObj": {"finish_0": {"handleMode": "dataComp",
            "handleData": ["any", "k"], "mainPar": 9, "extPar": ">=", "showInfo": "#tip任务要k到9"}}}})"));
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    auto par = std::make_shared<ModPar_MissionListMod>();
    // Opens without OpenList, which would spend its full 200 steps waiting for a window that must
    // not appear.
    Open(MissionListMod::kModName, par);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    // The text comes from the term's showInfo with its #tip sign removed. It arrives as a fly-up
    // and not in a message box.
    EXPECT_EQ(test::FlyUps(), std::vector<std::string>{"任务要k到9"});
    // Once its unlock mission's terms hold, the same open goes through, silently.
    FlyUpText::ResetForTests();
    // Raises k from 7 to 9, which just meets the >= comparison.
    RoleDataClass::Instance().SetData(Js(R"({"any": {"k": {"value": 9}, "act": {"value": 120}}})"), "");
    ASSERT_NE(OpenList(0), nullptr);
    EXPECT_TRUE(test::FlyUps().empty());
}

}  // namespace
}  // namespace tez
