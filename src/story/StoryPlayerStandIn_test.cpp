// A sample mission's story played against the in-process stand-in: a message box, a term
// check, a confirm box, a fly-up notice and a completing server paragraph, to its end.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/TimeTaskManager.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "main/standin/LocalServers.h"
#include "missions/AreaMissions.h"
#include "missions/MissionsRegistration.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "net/requests/RefMissPm.h"
#include "net/requests/ReqMission.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/DataDictionary.h"
#include "roledata/readers/RDataSystem.h"
#include "story/FlyUpsTestSupport.h"
#include "story/RunMissionManager.h"
#include "story/StandInTestFixture.h"
#include "story/StoryPlayer.h"
#include "story/StoryRegistration.h"
#include "story/WizardPlayClass.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

using TezJson::JsonData;

// The area used by most of the tests, which is also the name of one of the tables the fixture
// installs.
constexpr const char* A = "P_Nor_Miss";

using test::FlyUps;

// Runs the real client code against servers inside the test process. The members are built before
// the constructor body and destroyed after the destructor body, so the connection is closed while
// the servers still exist.
class StoryAgainstStandIn : public test::MissionAndMapTablesTest {
  protected:
    StoryAgainstStandIn() {
        RegisterMissions();
        RegisterStory();
        // Message boxes pile up in a static list, and the tests wait for exact sizes such as 1 and
        // 2, so the list has to start empty.
        MessageManager::ResetForTests();
        // Puts the client in the state of a role already logged in to the game server, since no
        // test here goes through the login itself.
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        for (const char* name : {"missInfo", "P_Nor_Miss", "storyList_normal"}) Install(name, Table(name));
        RoleDataClass::Instance().Init();
    }
    ~StoryAgainstStandIn() override {
        // Closing comes before the resets, so that a live connection is not left behind by a
        // manager that has forgotten it. The rest is static state that would otherwise leak into
        // the next test.
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        TimeTaskManager::ResetForTests();
        ApplicationState::ResetForTests();
        MessageManager::ResetForTests();
    }
    static JsonData Table(const std::string& name) { return test::SampleTable(name); }
    static bool RunUntil(const std::function<bool()>& condition) { return test::RunTickingUntil(condition); }
    // The texts of one command the stand-in got.
    std::vector<JsonData> Received(const std::string& cmd) const {
        return test::ReceivedCommands(servers, cmd);
    }
    // The connection comes up over several ticks, so the helper pumps frames until it is reported
    // instead of relying on ConnectServer's return.
    void Connect() {
        LongConnectionManager::ConnectServer(servers.GameUrl());
        ASSERT_TRUE(RunUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    }

    // Declared first and so destroyed last: the engine outlives both the log capture and the
    // servers.
    test::FreshEngine engine;
    test::LogCapture log;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
};

// Walks the paragraphs 0 to 4 in order. The test plays the user by calling each box's confirmFun,
// as the story waits at a box until then. The final paragraph needs the server's answer before the
// end callback fires.
TEST_F(StoryAgainstStandIn, ASampleStoryPlaysToItsEndAndItsEndCallAction) {
    Connect();
    int ends = 0;
    auto pm = std::make_shared<RunMissExtPm>();
    pm->endCallAction = [&ends] { ++ends; };
    // An arbitrary object that should travel unchanged into the command, where it is looked up
    // again as "repObj".
    pm->repObj = test::Js(R"({"who": "liubei"})");
    FlyUpText::ResetForTests();
    // Supplies the nick that the fly-up's placeholder is filled with further down.
    RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"basic": {"nick": "刘备"}})"), "");
    ASSERT_TRUE(RunMissionManager::TryRunMissionNormal("test", A, "nor_taoyuan", pm));
    ASSERT_TRUE(RunUntil([] { return MessageManager::shown.size() == 1; }));
    EXPECT_EQ(MessageManager::shown[0].opener, "StoryPlayer");
    EXPECT_EQ(MessageManager::shown[0].msg, "今日天下大乱，愿与二位贤弟同心协力，救困扶危。");
    MessageManager::shown[0].confirmFun();
    // Reaching the confirm box also shows that the term check between the two boxes let the story
    // pass.
    ASSERT_TRUE(RunUntil([] { return MessageManager::shownConfirm.size() == 1; }));
    EXPECT_EQ(MessageManager::shownConfirm[0].title, "桃园");
    EXPECT_EQ(MessageManager::shownConfirm[0].confirmBtnName, "结义");
    MessageManager::shownConfirm[0].confirmFun();
    // The fly-up's text with the player's nick filled in, seen while it shows.
    std::set<std::string> flyUps;
    // The texts are gathered on each check because a fly-up may have vanished by the time the
    // story ends. A set is used since the same text is seen many times while it shows.
    ASSERT_TRUE(RunUntil([&ends, &flyUps] {
        for (const std::string& text : FlyUps()) flyUps.insert(text);
        return ends == 1;
    }));
    EXPECT_EQ(flyUps, std::set<std::string>{"刘备与关张三人结为兄弟"});
    // A finished story must no longer be registered as running.
    EXPECT_FALSE(RunMissionManager::GetRunningPlayer(A, "nor_taoyuan"));

    const std::vector<JsonData> sent = Received("c2s_rid_mission_story");
    // Five paragraphs were played but only the last one is the server's business, hence a single
    // command.
    ASSERT_EQ(sent.size(), 1u);
    const JsonData info = sent[0]["info"];
    std::vector<std::string> keys;
    for (const auto& member : info.Members()) keys.emplace_back(member.key.View());
    // Compares the order of the keys as well as their names, so adding or moving a field of the
    // command has to be reflected here.
    EXPECT_EQ(keys, (std::vector<std::string>{"repObj", "actType", "area", "missId", "cfgMissId", "storyId",
                                              "parIndex", "city", "copy_play", "silent", "removeCostScale"}));
    EXPECT_EQ(info["storyId"].ToText(), "story_taoyuan");
    // Indices count from 0, so the fifth paragraph is number 4.
    EXPECT_EQ(info["parIndex"].ToInt(), 4);
    EXPECT_EQ(info["repObj"]["who"].ToText(), "liubei");
    EXPECT_TRUE(log.Contains("ModUnlocking_nor_taoyuan_4_"));
}

// The game server asks the client to explain a term: the report shows the term's message, with
// the push's placeholder values filled only for that report.
TEST_F(StoryAgainstStandIn, AReportPushedByTheServerShowsItsMessageAndLeavesTheConfiguration) {
    RegisterNetHandlers();
    test::SetCurrentRole(3, "1001", "tok");  // the sample role's pushes are for the role logged in
    for (const char* name : {"missTermMsgReport"}) Install(name, Table(name));
    Install("language", Table("language_ui"));
    FlyUpText::ResetForTests();
    // Kept as text so that any change to the configuration, however deep, shows up when it is
    // compared again after the pushes.
    const std::string before = MissionCFG::GetMissCFG(A, "nor_taoyuan").ToJson();
    Connect();
    // This term's message is a fly-up, with the pushed city name filled into it. The next term, by
    // contrast, opens a message box, so the two are awaited in different places.
    servers.PushMissionReportErrTerm(A, "nor_taoyuan", "city_0", R"({"city": "新野"})");
    ASSERT_TRUE(RunUntil([] { return !FlyUps().empty(); }));
    EXPECT_EQ(FlyUps(), std::vector<std::string>{"请先攻下新野，再来结义"});
    EXPECT_EQ(MissionCFG::GetMissCFG(A, "nor_taoyuan").ToJson(), before);

    servers.PushMissionReportErrTerm(A, "nor_taoyuan", "gov_0");
    ASSERT_TRUE(RunUntil([] { return MessageManager::shown.size() == 1; }));
    EXPECT_EQ(MessageManager::shown[0].opener, "MissionTermReport");
    EXPECT_EQ(MessageManager::shown[0].msg, "官府需达到5级，当前0级");
    // A term without a configured message still tells the player something: the fallback names the
    // area, the mission and the term.
    servers.PushMissionReportErrTerm(A, "nor_taoyuan", "missing");
    // The earlier box was never confirmed and stays in the list, so the new one is number 2 at
    // index 1.
    ASSERT_TRUE(RunUntil([] { return MessageManager::shown.size() == 2; }));
    EXPECT_EQ(MessageManager::shown[1].msg, "条件未达成（P_Nor_Miss nor_taoyuan missing）");
    EXPECT_EQ(MissionCFG::GetMissCFG(A, "nor_taoyuan").ToJson(), before);
    // The fixture's destructor does not reset the account, so each test that sets a role does it
    // at its end.
    AccountCls::ResetForTests();
}

// The game server's mission answers: a refresh starts the sample mission, a completion finishes
// a mission and starts those it opens, a completion the server refuses explains its term, and a
// record the tables do not configure is taken away once the registry reports it.
TEST_F(StoryAgainstStandIn, TheGameServersMissionAnswersReachTheRegistry) {
    RegisterNetHandlers();
    test::SetCurrentRole(3, "1001", "tok");
    Install("missTermMsgReport", Table("missTermMsgReport"));
    Install("language", Table("language_ui"));
    // The role data as after its login fetch, at the sample role's counter.
    RDataSystem::running = true;
    RDataSystem::initDataPrepareComplete = true;
    RDataSystem::RIDValTimeCount = TezJson::JsonMapper::ToObject(R"({"nor_miss": 1})");
    Connect();
    ReqMission::RefreshAreaMission(RefMissPm::Instance().SetArea(A));
    // The refresh is answered asynchronously; the completions below need its outcome in the
    // registry first.
    ASSERT_TRUE(RunUntil([] { return AreaMissions::IsMissRunning(A, "nor_taoyuan"); }));

    // Completes one mission and names "lost" as the mission to start with it. The tables have no
    // entry for "lost", which sets up the clean-up checked next.
    ReqMission::ReqCompleteMission(A, "nor_xinye", {"lost"});
    ASSERT_TRUE(RunUntil([] { return AreaMissions::IsMissFinish(A, "nor_xinye"); }));
    EXPECT_EQ(AreaMissions::GetMissFinishTimes(A, "nor_xinye"), 1);
    // Looks at the raw records through GetMissObjs, as GetMissObj hides a record without
    // configuration. The three checks follow one record: it arrives, it is hidden, and then it is
    // removed.
    ASSERT_TRUE(RunUntil([] { return AreaMissions::GetMissObjs(A)->Get("lost") != nullptr; }));
    EXPECT_EQ(AreaMissions::GetMissObj(A, "lost"), nullptr) << "no configuration: hidden and reported";
    ASSERT_TRUE(RunUntil([] { return AreaMissions::GetMissObjs(A)->Get("lost") == nullptr; }))
        << "the server took the record away";

    // The server refuses this completion because of its government level term, so a message
    // appears and the mission has to stay running.
    ReqMission::ReqCompleteMission(A, "nor_taoyuan");
    ASSERT_TRUE(RunUntil([] { return MessageManager::shown.size() == 1; }));
    EXPECT_EQ(MessageManager::shown[0].msg, "官府需达到5级，当前0级");
    EXPECT_TRUE(AreaMissions::IsMissRunning(A, "nor_taoyuan"));

    // A second refresh starts nothing again: the refused mission stays as it was.
    ReqMission::RefreshAreaMission(RefMissPm::Instance().SetArea(A));
    ReqMission::ReqCompleteMission(A, "nor_taoyuan");
    ASSERT_TRUE(RunUntil([] { return MessageManager::shown.size() == 2; }));
    // The test itself asks five times: two refreshes and three completions. The sixth command is
    // the registry's report of the unconfigured record.
    EXPECT_EQ(Received("c2s_rid_mission").size(), 6u);
    RDataSystem::ResetForTests();
    AccountCls::ResetForTests();
}

// A guided press of a step that reports a statistics action and completes a mission.
TEST_F(StoryAgainstStandIn, APressedGuideStepReportsItsActionAndCompletesItsMission) {
    // Starts without stored cookies, so that nothing kept from an earlier test can hold back the
    // once-per-role action.
    CookieUtils::ResetForTests();
    test::SetCurrentRole(3, "1001", "tok");
    Connect();
    // Plays a guide of a single step. Its runParJsonStr is JSON text inside JSON, which is why its
    // quotes are escaped; it lists the mission to start along with the completed one.
    WizardPlayClass::PlayWizard(
        "",
        R"(tez@Wizard@Info@List@Play|{"objName":"Btn_Go","clickModName":"AnyMod","controlList":[],"tabIndex":-1,"isThrough":1,)"
        R"("canfaultTolerant":1,"sendStatistics":"guide_first_go","compArea":"nor","compMissId":"nor_xinye",)"
        R"("runParJsonStr":"[\"lost\"]"}|@&|^)",
        "", "", -1);
    // The object and module names match the step's, so the press is accepted and the guide moves
    // from step 0 to step 1.
    EXPECT_TRUE(WizardPlayClass::CanGoOn(WizardType::ObjClick, "AnyMod", "Btn_Go", nullptr, -1, 0, 0));
    EXPECT_EQ(WizardPlayClass::wizardIndex, 1);
    // The action report and the mission command travel separately, so both must have arrived
    // before either list is read at index 0.
    ASSERT_TRUE(RunUntil(
        [this] { return !servers.ClientActionInfos().empty() && !Received("c2s_rid_mission").empty(); }));
    const JsonData action = TezJson::JsonMapper::ToObject(servers.ClientActionInfos()[0]);
    EXPECT_EQ(action["actionKey"].ToText(), "guide_first_go");
    const JsonData complete = Received("c2s_rid_mission")[0]["info"];
    EXPECT_EQ(complete["actType"].ToInt(), 1) << complete.ToJson();
    // Searching the whole text checks that both missions were sent without depending on the fields
    // that hold them.
    EXPECT_NE(complete.ToJson().find("nor_xinye"), std::string::npos) << complete.ToJson();
    EXPECT_NE(complete.ToJson().find("lost"), std::string::npos) << complete.ToJson();
    // An action goes out once per role.
    WizardPlayClass::wizardIndex = 0;
    EXPECT_TRUE(WizardPlayClass::CanGoOn(WizardType::ObjClick, "AnyMod", "Btn_Go", nullptr, -1, 0, 0));
    // That nothing more is sent cannot be waited for, so the engine is stepped on before the count
    // is checked.
    platform::Engine::Step(5);
    EXPECT_EQ(servers.ClientActionInfos().size(), 1u);
    CookieUtils::ResetForTests();
    AccountCls::ResetForTests();
}

// The sample activity and common areas: each story's completing paragraph lands, through the
// stand-in, in the record of the area's own role-data root.
TEST_F(StoryAgainstStandIn, TheActivityAndCommonStoriesCompleteTheirMissionsUnderTheirRoots) {
    RegisterNetHandlers();
    test::SetCurrentRole(3, "1001", "tok");
    for (const char* name :
         {"storyCfg_extendAtv", "storyList_extAtv_child0", "storyCfg_common", "storyList_common_child0"})
        Install(name, Table(name));
    RDataSystem::running = true;
    RDataSystem::initDataPrepareComplete = true;
    // Each area counts under its own root, so both roots need an entry here.
    RDataSystem::RIDValTimeCount = TezJson::JsonMapper::ToObject(R"({"atv_miss": 1, "common_miss": 1})");
    Connect();
    struct Row {
        const char* area;
        const char* missId;
        const char* root;
    };
    for (const Row row : {Row{"storyCfg_extendAtv", "Skills_lossless", "atv_miss"},
                          Row{"storyCfg_common", "common_signIn", "common_miss"}}) {
        SCOPED_TRACE(row.area);
        // An area without a root gives an empty text, which fails the comparison instead of
        // reading an empty optional.
        EXPECT_EQ(MissionCFGInfo::GetAreaRIDRootKey(row.area).value_or(""), row.root);
        int ends = 0;
        auto pm = std::make_shared<RunMissExtPm>();
        pm->endCallAction = [&ends] { ++ends; };
        ASSERT_TRUE(RunMissionManager::TryRunMissionNormal("test", row.area, row.missId, pm));
        // Waits for the story's end and for the finished record together, as the test relies on no
        // order between them.
        ASSERT_TRUE(RunUntil(
            [&ends, &row] { return ends == 1 && AreaMissions::IsMissFinish(row.area, row.missId); }));
        EXPECT_EQ(AreaMissions::GetMissFinishTimes(row.area, row.missId), 1);
    }
    // Checked once after both areas, so an error logged by either story fails the test.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    RDataSystem::ResetForTests();
    AccountCls::ResetForTests();
}

// Plays the same paragraph twice, with the server told beforehand how to answer. Both answers lead
// to the end of the story, one through the fail branch and the other directly.
TEST_F(StoryAgainstStandIn, ACuedExceptErrorEndsTheStoryAndAResult0TakesTheFailBranch) {
    Connect();
    struct Row {
        const char* what;
        bool exceptError;
    };
    for (const Row row : {Row{"result 0", false}, Row{"exceptError", true}}) {
        SCOPED_TRACE(row.what);
        if (row.exceptError)
            servers.CueMissionStoryExceptError();
        else
            servers.CueMissionStoryResult0();
        int ends = 0;
        // The received commands pile up over both rows, so each row counts from its own start:
        // from 0 to 1 in the first and from 1 to 2 in the second.
        const size_t sentBefore = Received("c2s_rid_mission_story").size();
        auto pm = std::make_shared<RunMissExtPm>();
        // Starts right at the server paragraph, which spares the test the boxes before it.
        pm->parIndex = 4;
        pm->endCallAction = [&ends] { ++ends; };
        ASSERT_TRUE(RunMissionManager::TryRunMissionNormal("test", A, "nor_taoyuan", pm));
        ASSERT_TRUE(RunUntil([&ends] { return ends == 1; }));
        // The player must be gone before the next row, which starts the same mission again.
        EXPECT_FALSE(RunMissionManager::GetRunningPlayer(A, "nor_taoyuan"));
        EXPECT_EQ(Received("c2s_rid_mission_story").size(), sentBefore + 1);
    }
}

// A story battle that skips the preview sends at once with the selected team first in "info"; the
// stand-in knows no such paragraph in its tables and answers "exceptError", which ends the story.
TEST_F(StoryAgainstStandIn, ABattleWithoutPreviewSendsTheSelectedTeamAtOnce) {
    // Replaces the sample story with one battle paragraph. With skipPreview at 1 the command goes
    // out without a preview, so there is nothing to confirm.
    Install("storyList_normal", test::Js(R"({"ver": 1,
        "story_taoyuan": {"s0": {"type": 19, "normalPar": {"skipPreview": 1}, "winGotoIndex": [-1]}}})"));
    // the player's selected team
    StoryPlayer::getCurSelectFtTeamIndex.ResetForTests();
    // Gives a fixed team so that the number found in the command can only have come from this
    // selection.
    StoryPlayer::getCurSelectFtTeamIndex.Install([] { return 3; });
    Connect();
    int ends = 0;
    auto pm = std::make_shared<RunMissExtPm>();
    pm->endCallAction = [&ends] { ++ends; };
    ASSERT_TRUE(RunMissionManager::TryRunMissionNormal("test", A, "nor_taoyuan", pm));
    ASSERT_TRUE(RunUntil([&ends] { return ends == 1; }));
    const std::vector<JsonData> sent = Received("c2s_rid_mission_story");
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& member : sent[0]["info"].Members()) keys.emplace_back(member.key.View());
    ASSERT_GE(keys.size(), 3u);
    // The fight data is written ahead of the usual fields, so the team keys stand before
    // "actType", the place repObj has in the first test.
    EXPECT_EQ(keys[0], "t_index");
    EXPECT_EQ(keys[1], "teamIndex");
    EXPECT_EQ(keys[2], "actType");
    EXPECT_EQ(sent[0]["info"]["teamIndex"].ToInt(), 3);
}

}  // namespace
}  // namespace tez
