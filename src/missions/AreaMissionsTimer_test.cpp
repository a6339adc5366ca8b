// The mission timer on a stepped clock: its refresh requests as the in-process stand-in receives
// them, its automatic runs under the window stack, and its listeners on the mission records.
#include "missions/AreaMissions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/TimeTaskManager.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/StpKeys.h"
#include "main/standin/LocalServers.h"
#include "missions/MissCacheValue.h"
#include "missions/MissionsRegistration.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/io/AppPaths.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"
#include "ui/framework/ManagerTestFixture.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;
using TezJson::StpKeys;

constexpr const char* A = "P_Nor_Miss";

JsonData Js(const std::string& text) {
    return JsonMapper::ToObject(text);
}

class AreaMissionsTimer : public test::ManagerTestFixture {
  protected:
    // Order matters here: the base fixture comes up first, the statics are cleared next, and the
    // clock, the role and the tables are in place before the role data is filled. The tests call
    // AreaMissions::Init themselves and find a logged-in role at that point.
    void SetUp() override {
        ManagerTestFixture::SetUp();
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        ResetAll();
        RegisterMissions();
        test::SetCurrentRole(1, "1001", "tok");
        // The second argument is in milliseconds: 1707537600000 is the 1707537600 s that an
        // automatic run later stores as its day stamp.
        GameTime::ReTimeSyns(0, 1'707'537'600'000);
        GameCFG::SetConfigForTests("missInfo", Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // "open" can be started (a government of level 0 or more); "w5" and "w1" run in the world
        // map's pseudo-city, "inner" in the inner city's.
        GameCFG::SetConfigForTests("P_Nor_Miss", Js(R"js({"ver": 1,
            "open": {"type": 0, "name": "o", "actionType": 0, "ruleObj": {"start_0": {"handleMode": "dataComp",
                     "handleData": ["fun", "GetBuildLv(bldg_government)"], "mainPar": 0, "extPar": ">="}}},
            "w5": {"type": 0, "name": "w5", "actionType": 0, "city": "mainUI_autoRun", "groupIndex": 5, "ruleObj": {}},
            "w1": {"type": 0, "name": "w1", "actionType": 0, "city": "mainUI_autoRun", "groupIndex": 1, "ruleObj": {}},
            "inner": {"type": 0, "name": "i", "actionType": 0, "city": "innerCity_autoRun", "ruleObj": {}}})js"));
        // Init comes before the update, which fills the data this instance holds. gameData then
        // points at the same object, so a later DoRootChildUpdate in a test is what the listeners
        // see.
        RoleDataClass::Instance().Init();
        // The listeners poll the role data of the login.
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        // The root name has to equal the rootKey in "missInfo", which ties these records to the
        // "P_Nor_Miss" table. "open" gets no record and so remains a mission that can still be
        // started; the other three are in state 1.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", Js(R"({
            "w5": {"cfgMissId": "w5", "state": 1}, "w1": {"cfgMissId": "w1", "state": 1},
            "inner": {"cfgMissId": "inner", "state": 1}})"));
    }
    void TearDown() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        ResetAll();
        ManagerTestFixture::TearDown();
    }
    // Runs at both ends of a test because these classes keep their state in statics. gameData is a
    // separate pointer and has to be cleared as well, or it would go on pointing at the previous
    // test's role data.
    static void ResetAll() {
        TimeTaskManager::ResetForTests();
        GameCFG::ResetForTests();
        MissionCFGInfo::ResetForTests();
        MissionCFGTerm::ResetForTests();
        RoleDataClass::ResetForTests();
        DataManage::gameData = nullptr;
        CookieUtils::ResetForTests();
        GameTime::ResetForTests();
    }
    // The clock moves on and the scheduler ticks once.
    static void TickAfter(double seconds) {
        // However large the step, the scheduler gets a single Tick: 61 s passed here is one late
        // run of the timer and not a replay of the frames in between.
        test::FreshEngine::Clock().AdvanceSeconds(seconds);
        TimeTaskManager::Tick();
    }
    // An automatic start leaves a cookie whose key joins area and mission id without a separator,
    // for example "autoRun_P_Nor_Missw5". A missing cookie reads as 0, which means not started.
    static bool Started(const char* missId) {
        return CookieUtils::GetShortInt(std::string("autoRun_") + A + missId, 0) == 1;
    }
    // The mission commands the stand-in got, once `count` of them are there (10 s at most).
    std::vector<std::string> MissionRequests(size_t count) const {
        std::vector<std::string> infos;
        // The deadline uses the real clock, because the stepped one stands still while this loop
        // sleeps and the loop would never time out on it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            // The received texts are scanned from the start on each pass, so the list is emptied
            // first or earlier commands would be counted again.
            infos.clear();
            for (const std::string& text : servers.GameReceived()) {
                const JsonData js = Js(text);
                if (js["cmd"].ToText() == "c2s_rid_mission") infos.push_back(js["info"].ToJson());
            }
            if (infos.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // After a timeout the shorter list is returned, so the comparison in the test shows which
        // requests did arrive.
        return infos;
    }

    test::TempDir dir;
    standin::LocalServers servers{TEZ_SAMPLE_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
};

// Five requests are expected: the forced one at the start, the one forced again after 0.05 + 61 +
// 240 = 301.05 s, two normal ones once the battle window is closed, and the direct call at the
// end. The two checks held back by the battle window send nothing.
TEST_F(AreaMissionsTimer, RefreshRequestsFollowTheirClocksAndWaitWhileTheBattleWindowIsOnTop) {
    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(test::PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); },
                                      std::chrono::milliseconds(10000)));
    OpenNow("WarChessMod");
    AreaMissions::Init();
    AreaMissions::Start();
    ASSERT_NE(AreaMissions::timeFrameID, 0u);

    TickAfter(0.06);
    EXPECT_NEAR(AreaMissions::rfGroupNextFrame_ts, platform::Engine::RealtimeSinceStartup(), 1e-9)
        << "the first tick regroups";
    TickAfter(0.05);  // Init's flag: a check, held back by the battle window
    TickAfter(61);    // the 60 s rule: held back too
    TickAfter(240);   // 301 s after the first forced request: forced again, battle or not

    // The engine is stepped once after the close, and the test goes on only with no window on top;
    // a battle window still there would hold back the next check too.
    UIClass::CloseAllUIMod(2);
    platform::Engine::Step();
    ASSERT_EQ(UIClass::GetTopUIModBase(), nullptr);
    TickAfter(61);  // a check with "open" startable: a normal request
    const double check = AreaMissions::autoRf_ts;
    TickAfter(0.5);
    // The flag is set 0.5 s after the check and read at 0.55 s. It is cleared without a new check,
    // since autoRf_ts is still the old value at 0.5 + 0.05 + 59.3 = 59.85 s; the next 0.2 s
    // crosses the 60 s rule.
    AreaMissions::SetChkRFMissNextTime();
    TickAfter(0.05);
    EXPECT_FALSE(AreaMissions::chkRFMissNextTime) << "consumed within a second of the check";
    TickAfter(59.3);
    EXPECT_EQ(AreaMissions::autoRf_ts, check);
    TickAfter(0.2);  // 60.05 s after the check
    // The common area never goes out, even when a change check put it in the list.
    AreaMissions::cacheRFAreaList.push_back("storyCfg_common");
    AreaMissions::ReqRefreshPsnNorMissionList(false);

    const std::string all =
        R"({"areaList":["AREA_P_Pve","P_Nor_Miss","storyCfg_extendAtv"],"actType":0,"justTimeRelated":0})";
    // Comparing whole bodies also shows that forced and normal requests look the same and that
    // "storyCfg_common" is in none of them.
    EXPECT_EQ(MissionRequests(5), (std::vector<std::string>{all, all, all, all, all}));
}

TEST_F(AreaMissionsTimer, AutomaticRunsStartTheBestShowableMissionOfTheTopWindowOncePerRun) {
    OpenNow("WorldMapPVEMod");
    AreaMissions::Init();
    AreaMissions::Start();
    AreaMissions::RefreshMissGroupsForce();
    ASSERT_EQ(AreaMissions::chkCityList, (std::vector<std::string>{"mainUI_autoRun", "innerCity_autoRun"}))
        << "registered by the regroup, not checked: no window allowed the runs yet";
    EXPECT_FALSE(Started("w5"));
    // w1 stops being showable after the regroup that put it in the show list.
    RoleDataClass::Instance().DoRootChildUpdate(
        "nor_miss",
        Js(R"({"w1": {"cfgMissId": "w1", "state": 1, "ints": {"show_start_ts": {"value": 1907537600}}}})"));

    // Open, unlike OpenNow, leaves the window in the queue, and no mission starts while something
    // waits there. Emptying the queue is what lets the next call start w5.
    Open("BagMod");
    AreaMissions::TryAutoRunModMission(UIClass::GetTopUIModBase());
    EXPECT_FALSE(Started("w5")) << "a window waits in the open queue";
    UIClass::PositiveCloseAllPendingUIMode();

    AreaMissions::AutoRunMissFrameFunc(true);
    EXPECT_TRUE(Started("w5")) << "weight 1095 over 99";
    EXPECT_FALSE(Started("w1"));
    EXPECT_FALSE(Started("inner")) << "the inner city is not on top";
    EXPECT_EQ(CookieUtils::GetRoleString(StpKeys::GetKeys("missAutoRunTodayTimes", "w5")), "1707537600");
    EXPECT_TRUE(AreaMissions::missRunningNowFrame);
    // Three calls in a row behave differently: the first starts w5 and sets missRunningNowFrame,
    // the second clears it without looking for a mission, and the third looks again and finds
    // none.
    AreaMissions::AutoRunMissFrameFunc(true);
    EXPECT_FALSE(AreaMissions::missRunningNowFrame) << "the check after a start is skipped";
    AreaMissions::AutoRunMissFrameFunc(true);
    EXPECT_FALSE(AreaMissions::missRunningNowFrame) << "only w1 is left, and it cannot be shown";
    EXPECT_FALSE(Started("w1"));

    OpenNow("CitysMod");
    AreaMissions::AutoRunMissFrameFunc(true);
    EXPECT_TRUE(Started("inner"));
    // This is the skipped check after the start of "inner"; it leaves the flag false, so the last
    // part can tell whether a new start happens.
    AreaMissions::AutoRunMissFrameFunc(true);
    ASSERT_FALSE(AreaMissions::missRunningNowFrame);

    // Logout and a new login in the same run start nothing again.
    AreaMissions::Dispose();
    UIClass::CloseAllUIMod(2);
    OpenNow("WorldMapPVEMod");
    AreaMissions::Init();
    AreaMissions::Start();
    AreaMissions::RefreshMissGroupsForce();
    AreaMissions::TryAutoRunModMission(UIClass::GetTopUIModBase());
    EXPECT_FALSE(AreaMissions::missRunningNowFrame);

    // Without a pseudo-city nothing is registered.
    AreaMissions::TryAutoRunCityMission("c_zhuojun");
    EXPECT_EQ(std::count(AreaMissions::chkCityList.begin(), AreaMissions::chkCityList.end(), "c_zhuojun"), 0);
}

TEST_F(AreaMissionsTimer, CloseFlagsAndCandidateLists) {
    // For "m" the calls at 0 s and at 30 + 30.5 = 60.5 s are allowed and the one at 30 s is
    // refused. "other" is allowed right after "m", so the names are timed separately.
    EXPECT_TRUE(AreaMissions::CanCallCloseChkNextFrame("m"));
    test::FreshEngine::Clock().AdvanceSeconds(30);
    EXPECT_FALSE(AreaMissions::CanCallCloseChkNextFrame("m"));
    test::FreshEngine::Clock().AdvanceSeconds(30.5);
    EXPECT_TRUE(AreaMissions::CanCallCloseChkNextFrame("m"));
    EXPECT_TRUE(AreaMissions::CanCallCloseChkNextFrame("other"));

    Mission* a = Mission::GetObject(A, "w5");
    Mission* b = Mission::GetObject(A, "w1");
    // Pushing a twice leaves one entry, so the length is 2. Index 5 is outside 0 to 1 and removes
    // nothing. Removing a then moves b to slot 0.
    AreaMissions::PushCacheMiss(a);
    AreaMissions::PushCacheMiss(b);
    AreaMissions::PushCacheMiss(a);
    EXPECT_EQ(AreaMissions::cacheMissListLen, 2);
    AreaMissions::RemoveIndexCacheMiss(5);
    AreaMissions::RemoveCacheMiss(a);
    EXPECT_EQ(AreaMissions::cacheMissListLen, 1);
    EXPECT_EQ(AreaMissions::cacheMissList[0], b);
    Mission::DisObject(a);
    Mission::DisObject(b);

    // The day rule, keyed by mission id alone.
    EXPECT_TRUE(AreaMissions::CaseAutoRunEnable(A, "w5"));
    // A run is blocked by two facts together: the once-a-day rule and a start stored for today.
    // The rule alone, set here under another area, leaves it enabled; the timestamp then blocks
    // it, and dropping the rule enables it again although the timestamp was not removed.
    AreaMissions::SetOnceEveryDay("any", "w5", true);
    EXPECT_TRUE(AreaMissions::CaseOnceEveryDay(A, "w5"));
    EXPECT_TRUE(AreaMissions::CaseAutoRunEnable(A, "w5")) << "no automatic start stored";
    AreaMissions::SetTodayAutoRunTimestamp(A, "w5");
    EXPECT_FALSE(AreaMissions::CaseAutoRunEnable(A, "w5"));
    AreaMissions::SetOnceEveryDay(A, "w5", false);
    EXPECT_TRUE(AreaMissions::CaseAutoRunEnable(A, "w5"));
}

TEST_F(AreaMissionsTimer, ARecordChangeFlagsARegroupAndTellsTheBattleWindow) {
    AreaMissions::Init();
    AreaMissions::Start();
    ASSERT_EQ(AreaMissions::areaLsDict.size(), 2u) << "the areas the tables give a root";
    int heard = 0;
    // The callback holds the address of counter, and counter that of heard, so the listener has to
    // be removed before this scope ends.
    struct Counter {
        int* n;
        void On(const std::string&, const std::any&) { ++*n; }
    } counter{&heard};
    NoticeSubscription counterSub =
        Notice::AddListener("ANY_MISS_DATA_CHANGED", NoticeCallback::Of<&Counter::On>(&counter), 0);
    // The records present at Start raise no notice. After the update time has to run again,
    // because the listeners poll, and one changed record then gives one notice.
    RunSeconds(0.5);
    EXPECT_EQ(heard, 0);
    RoleDataClass::Instance().DoRootChildUpdate("nor_miss", Js(R"({"w5": {"cfgMissId": "w5", "state": 2}})"));
    RunSeconds(0.5);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(AreaMissions::rfGroupMissDataChanged);
    // Cleared by hand, because a flag left from the steps above would let the check below pass
    // without the army update.
    AreaMissions::chkRFMissNextTime = false;
    RoleDataClass::Instance().DoRootChildUpdate("armys", Js(R"({"team0": {"index": 0, "state": 0}})"));
    RunSeconds(0.5);
    EXPECT_TRUE(AreaMissions::chkRFMissNextTime) << "an army changed";
    Notice::RemoveListener("ANY_MISS_DATA_CHANGED", NoticeCallback::Of<&Counter::On>(&counter));

    // The world map coming on top asks for a refresh check; another window does not.
    AreaMissions::chkRFMissNextTime = false;
    OpenNow("BagMod");
    EXPECT_FALSE(AreaMissions::chkRFMissNextTime);
    OpenNow("WorldMapPVEMod");
    EXPECT_TRUE(AreaMissions::chkRFMissNextTime);

    // Dispose takes down what Init and Start built, so the area listeners, the army listener and
    // the event mark are looked at afterwards.
    AreaMissions::Dispose();
    EXPECT_TRUE(AreaMissions::areaLsDict.empty());
    EXPECT_EQ(AreaMissions::ls_armys, nullptr);
    EXPECT_FALSE(AreaMissions::evtExist);
}

}  // namespace
}  // namespace tez
