// The task list's click and extra fight against the in-process stand-in, over the sample
// missions and stories and a fixture "taskList": a running task is played in place or left to
// the world map, a finished one's extra reward is claimed, and its battle is fought again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/TimeTaskManager.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "main/standin/LocalServers.h"
#include "missions/AreaMissions.h"
#include "missions/MissInfoItemControl.h"
#include "missions/MissionsRegistration.h"
#include "missions/RTaskList.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "net/requests/ReqMission.h"
#include "platform/scene/SceneObject.h"
#include "roledata/readers/RDataSystem.h"
#include "story/FlyUpsTestSupport.h"
#include "story/RunMissionManager.h"
#include "story/StandInTestFixture.h"
#include "story/StoryPlayer.h"
#include "story/StoryRegistration.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez {
namespace {

using test::FlyUps;
using TezJson::JsonData;

// The area's name as the mission calls take it. The same area is "nor" in the taskList fixture and
// "nor_miss" in the role data that Record writes.
constexpr const char* A = "P_Nor_Miss";

// Runs the client code against servers inside the test process. The members are built before the
// constructor body and destroyed after the destructor body, so the servers are there for the whole
// of both.
class TaskListAgainstStandIn : public test::MissionAndMapTablesTest {
  protected:
    TaskListAgainstStandIn() {
        // The managers keep static state, so leftovers of an earlier test in the same process are
        // dropped before anything is registered.
        ResetAll();
        RegisterWorldMapBase();
        RegisterWorldMap();
        RegisterMissions();
        RegisterStory();
        RegisterNetHandlers();
        test::SetCurrentRole(3, "1001", "tok");  // the sample role's pushes are for the role logged in
        // No login runs in these tests, so the logged-in state is set directly.
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        // The sample tables go in as they are, while taskList is written by hand. Its tab numbers
        // are the ones the tests pass: 0 for nor_taoyuan and 3 for nor_xinye, the only one with an
        // extra reward and an extra fight.
        for (const char* name : {"missInfo", "P_Nor_Miss", "storyList_normal", "allMapInfo"})
            Install(name, Table(name));
        // nor_xinye's extra reward id rolls nothing here: no overflow to confirm.
        Install("taskList", test::Js(R"({"root0": {
            "nor_taoyuan": {"area": "nor", "tab": 0, "weight": 1, "alwaysShow": 0, "compHide": 1, "rwdType": 0},
            "nor_xinye": {"area": "nor", "tab": 3, "weight": 2, "alwaysShow": 0, "compHide": 1, "rwdType": 2,
                          "rwdID": "rw_xinye", "extFight": 1}}})"));
        // The role data is set up by hand, with the same root name as the outer key of the
        // taskList fixture.
        RoleDataClass::Instance().Init();
        test::OverrideRoleMap(0, "root0");
        RDataSystem::running = true;
        RDataSystem::initDataPrepareComplete = true;
        RDataSystem::RIDValTimeCount = TezJson::JsonMapper::ToObject(R"({"nor_miss": 1})");
        FlyUpText::ResetForTests();
    }
    // The connection is closed before its statics are reset, and while the servers member still
    // exists. Windows queued by a test are dropped so that the next one does not find them.
    ~TaskListAgainstStandIn() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        UIClass::pendingModList.clear();
        ResetAll();
        AccountCls::ResetForTests();
    }
    // Called from both ends of the fixture, so a test depends neither on what ran before it nor on
    // how that ended.
    static void ResetAll() {
        TimeTaskManager::ResetForTests();
        ApplicationState::ResetForTests();
        MessageManager::ResetForTests();
        FlyUpText::ResetForTests();
    }
    static JsonData Table(const std::string& name) { return test::SampleTable(name); }
    // Answers arrive over later ticks, so a request is followed by a wait for its effect. Callers
    // assert on the result because their next steps read what the answer brought.
    static bool RunUntil(const std::function<bool()>& condition) { return test::RunTickingUntil(condition); }
    std::vector<JsonData> Received(const std::string& cmd) const {
        return test::ReceivedCommands(servers, cmd);
    }
    // A failed assertion here leaves only this helper; the calling test is marked as failed but
    // runs on.
    void Connect() {
        LongConnectionManager::ConnectServer(servers.GameUrl());
        ASSERT_TRUE(RunUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    }
    // The fields are bare JSON members without braces. With "nor_xinye" and "state": 1 the update
    // is {"nor_xinye": {"cfgMissId": "nor_xinye", "state": 1}}. A comma is written after cfgMissId
    // in any case, so the fields must not be empty.
    static void Record(const std::string& missId, const std::string& fields) {
        RoleDataClass::Instance().DoRootChildUpdate(
            "nor_miss",
            test::Js(R"({")" + missId + R"(": {"cfgMissId": ")" + missId + R"(", )" + fields + "}}"));
    }
    // Goes through the list's own steps: the value is filled from the task's JSON, SetState
    // follows, and only then is the button index asked for. The returned view refers to the static
    // name table, not to the local value.
    static std::string_view Button(int tab, const std::string& missId) {
        RTaskList::TaskVal v;
        RTaskList::instance().CalcMissValFromJs(v, missId, RTaskList::instance().GetTabMissJs(tab, missId));
        v.SetState();
        return RTaskList::TaskVal::kBtnNames[v.GetBtnIndex()];
    }

    // Destroyed in reverse order: the servers go first, while the log capture and the engine are
    // still there.
    test::FreshEngine engine;
    test::LogCapture log;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
};

TEST_F(TaskListAgainstStandIn, ARunningTaskIsPlayedInPlaceUnlessTheMapHasItsCity) {
    Connect();
    Record("nor_taoyuan", R"("state": 1, "city": "c_julu")");
    // Starts as the opposite of the first expected answer. The true left by the first click then
    // makes the second click's false a real write too.
    bool closeTopMod = false;
    RTaskList::instance().TryDoMissFunc("MissionListMod", 0, A, "nor_taoyuan", closeTopMod);
    EXPECT_TRUE(closeTopMod) << "the world map shows the city's mission";
    EXPECT_EQ(AreaMissions::forcusMissID, "nor_taoyuan");
    // A mission left to the map must not have started a player as well.
    EXPECT_EQ(RunMissionManager::GetRunningPlayer(A, "nor_taoyuan"), nullptr);

    // Only the city changes from the first click, so the city alone decides between map and
    // immediate play.
    Record("nor_taoyuan", R"("state": 1, "city": "c_nowhere")");
    RTaskList::instance().TryDoMissFunc("MissionListMod", 0, A, "nor_taoyuan", closeTopMod);
    EXPECT_FALSE(closeTopMod) << "no such city on the map: played at once, the window stays";
    EXPECT_NE(RunMissionManager::GetRunningPlayer(A, "nor_taoyuan"), nullptr);

    // A running mission without term rules cannot be shown: the task is not open, and no
    // earlier check's term speaks for it.
    Record("nor_xinye", R"("state": 1)");
    RTaskList::instance().TryDoMissFunc("MissionListMod", 3, A, "nor_xinye", closeTopMod);
    EXPECT_FALSE(closeTopMod);
    // The whole list is compared, so a second notice would fail the test as well.
    EXPECT_EQ(FlyUps(), std::vector<std::string>{"MissionListMod_missNotOpen"});
    EXPECT_TRUE(MessageManager::shown.empty());

    // Offline, a click only starts the reconnection.
    LongConnectionManager::isConnecting = false;
    // The first click focused this same id, so it is cleared to let the last check show that the
    // offline click focused nothing.
    AreaMissions::forcusMissID.clear();
    // The same record as for the first click, which went to the map; the lost connection is the
    // only difference that matters.
    Record("nor_taoyuan", R"("state": 1, "city": "c_julu")");
    RTaskList::instance().TryDoMissFunc("MissionListMod", 0, A, "nor_taoyuan", closeTopMod);
    EXPECT_FALSE(closeTopMod);
    EXPECT_EQ(AreaMissions::forcusMissID, "");
}

TEST_F(TaskListAgainstStandIn, AFinishedTasksExtraRewardIsClaimedAndItsBattleFoughtAgain) {
    Connect();
    RTaskList& list = RTaskList::instance();
    list.TryMissExtFight(A, "nor_xinye", false, true);
    EXPECT_EQ(FlyUps(), std::vector<std::string>{"MissionListMod_gotoExtFigt_notComp"});
    // Without this reset the notice of the call above would still be listed, and the silence of
    // the next call could not be seen.
    FlyUpText::ResetForTests();
    list.TryMissExtFight(A, "nor_xinye", false, false);
    EXPECT_TRUE(FlyUps().empty()) << "silent without msgIfNot";

    ReqMission::ReqCompleteMission(A, "nor_xinye");
    ASSERT_TRUE(RunUntil([] { return AreaMissions::IsMissComplete(A, "nor_xinye"); }));
    // Complete with the extra reward not yet taken: the button offers the claim. Once extraRwdGet
    // is 1 it changes to the finished one.
    EXPECT_EQ(Button(3, "nor_xinye"), "Btn_GetRwd");
    // Starts true so that the false below has to come from the click.
    bool closeTopMod = true;
    list.TryDoMissFunc("MissionListMod", 3, A, "nor_xinye", closeTopMod);
    EXPECT_FALSE(closeTopMod);
    ASSERT_TRUE(RunUntil([] { return AreaMissions::GetInt(A, "nor_xinye", "extraRwdGet", 0) == 1; }));
    const std::vector<JsonData> claims = Received("c2s_rid_mission_get_ext_rwd");
    ASSERT_EQ(claims.size(), 1u);
    // Compared as text, so the order of the keys counts too.
    EXPECT_EQ(claims[0]["info"].ToJson(), R"({"actType":13,"area":"P_Nor_Miss","miss_id":"nor_xinye"})");
    EXPECT_EQ(Button(3, "nor_xinye"), "Btn_Finish|0");

    // Emptied so that the last entry can only come from the call below. The size is asserted first
    // because back() on an empty list is undefined.
    UIClass::pendingModList.clear();
    list.TryMissExtFight(A, "nor_xinye", false, true);
    ASSERT_FALSE(UIClass::pendingModList.empty());
    const auto pending = UIClass::pendingModList.back();
    EXPECT_EQ(pending->modName, FightPreviewMod::kModName);
    EXPECT_EQ(pending->opener, "RTaskList");
    auto par = std::dynamic_pointer_cast<ModPar_FightPreviewMod>(pending->modPar);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->fightType, "storyFt1") << "the paragraph's own fight type";
    EXPECT_EQ(par->normalPar["missId"].ToText(), "nor_xinye");
    EXPECT_EQ(par->normalPar["parIndex"].ToInt(), 1);
    UIClass::pendingModList.clear();
    // Runs the confirm callback directly, with no preview window open. The record outlives the
    // cleared queue because par shares its ownership.
    ASSERT_TRUE(par->confirmCallFunc(test::Js(R"({"trick": "t1"})")));
    ASSERT_TRUE(RunUntil([this] { return servers.ExtFightInfos().size() == 1; }));
    const JsonData info = test::Js(servers.ExtFightInfos()[0]);
    EXPECT_EQ(info["area"].ToText(), A);
    EXPECT_EQ(info["missId"].ToText(), "nor_xinye");
    EXPECT_EQ(info["cfgMissId"].ToText(), "nor_xinye");
    // The same paragraph index that the preview was given above, now in the fight sent to the
    // server.
    EXPECT_EQ(info["parIndex"].ToInt(), 1);
    // Only the start of the id is fixed, so whichever story with that prefix is used passes.
    EXPECT_TRUE(info["storyId"].ToText().starts_with("story_xinye_rnd"));
    EXPECT_EQ(info["trick"].ToText(), "t1") << "the preview's keys join the fight object";
    EXPECT_TRUE(info.ContainsKey("t_index"));
}

TEST_F(TaskListAgainstStandIn, AFightCopyRowReplaysTheFinishedMissionsStory) {
    Connect();
    ReqMission::ReqCompleteMission(A, "nor_xinye");
    ASSERT_TRUE(RunUntil([] { return AreaMissions::IsMissComplete(A, "nor_xinye"); }));
    EXPECT_FALSE(RunMissionManager::TryRunMissionNormal("MissionListMod", A, "nor_xinye", nullptr))
        << "a complete mission's story is played again only as a copy";
    // The row is built bare, without its list window, and gets just the area and mission id before
    // its click handler is called directly.
    platform::SceneObject* rowObject = platform::SceneObject::Create("MissItem|0");
    auto* row = rowObject->AddComponent<MissInfoItemFBControl>();
    row->area = A;
    row->missID = "nor_xinye";
    row->Btn_Fight_ClickFun({}, "");
    const std::shared_ptr<StoryPlayer> player = RunMissionManager::GetRunningPlayer(A, "nor_xinye");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->copy_play);
    // The row was never told of a window, so this name comes from the click code itself.
    EXPECT_EQ(player->p_Opener, "MissionListMod");
}

}  // namespace
}  // namespace tez
