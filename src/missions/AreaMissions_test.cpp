/*
 * Checks what the mission look-ups answer for a small role whose clock, tables and records are set
 * by the fixture. Its constructor ends with AreaMissions::Init, so a test body starts from a
 * logged-in role. From there a test asks by area and mission id, and the answer combines the table
 * entry with the record of the same id. Three ids cover the gaps: "lost" has a record but no
 * entry, "free" an entry but no record, and "bad" an entry that is not an object. Objects from
 * GetObject are given back by the test, while GetMission hands out views that last until Dispose.
 */
#include "missions/AreaMissions.h"

#include <gtest/gtest.h>

#include "app/GameTime.h"
#include "battle/engine/BattleServices.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/MissionCFG.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "missions/GameCFGCalcMission.h"
#include "missions/MissSltTerm.h"
#include "missions/MissionFun.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/FlyUpText.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez {
namespace {

// In UTC this instant is 16:00 on the day before, so server-local time runs 8 hours ahead, and a
// day comparison made in UTC would put the boundary elsewhere.
constexpr int64_t kMidnight = 1'707'494'400;  // 2024-02-10 00:00:00 server-local
constexpr int64_t kNoon = kMidnight + 12 * 3600;
// This is 1707451200, a full day before noon and 43200 s before kMidnight, so it falls on the
// other side of the day boundary.
constexpr int64_t kYesterday = kNoon - 86'400;

// A fixture role and tables: missions of "P_Nor_Miss" under the root "nor_miss".
class AreaMissionsTest : public test::MissionAndMapTablesTest {
  protected:
    // The tables go in before the records, and Init comes last because it stands for the login
    // that finds both in place.
    AreaMissionsTest() {
        RegisterMissions();
        GameTime::ReTimeSyns(0, kNoon * 1000);
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // The type 5 entries are judged by day, which the type 0 ones are not. "g5" stands before
        // "g2", so an order by groupIndex can be told from the order of the table.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "daily": {"type": 5, "name": "d", "finishType": 1, "actionType": 0, "ruleObj": {}},
            "dailyOld": {"type": 5, "name": "d", "finishType": 1, "actionType": 0, "ruleObj": {}},
            "closedOnce": {"type": 0, "name": "c", "finishType": 0, "actionType": 0},
            "running": {"type": 0, "name": "r", "actionType": 0, "ruleObj": {}},
            "ready": {"type": 0, "name": "r", "actionType": 0},
            "finished": {"type": 0, "name": "f", "actionType": 0, "ruleObj": {}},
            "free": {"type": 7, "name": "n", "group": "needNotStart", "actionType": 0},
            "g5": {"type": 0, "name": "a", "group": "pair", "groupIndex": 5, "actionType": 0, "ruleObj": {}},
            "g2": {"type": 0, "name": "b", "group": "pair", "groupIndex": 2, "actionType": 0, "ruleObj": {}},
            "icons": {"type": 0, "name": "i", "actionType": 0, "ruleObj": {},
                      "genIcon": ["cityBubble|x&y&z", "Default|q", "cityBubble", "g4"]},
            "c1": {"type": 0, "name": "s1", "groupIndex": 1, "actionType": 0, "ruleObj": {}},
            "c2": {"type": 0, "name": "s2", "groupIndex": 2, "actionType": 0,
                   "ruleObj": {"finish_0": {"handleMode": "weekJudge", "mainPar": []}}},
            "c3": {"type": 0, "name": "s3", "groupIndex": 3, "actionType": 0,
                   "ruleObj": {"finish_0": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0}}},
            "values": {"type": 0, "name": "v", "genName": "cfgName", "genIcon": ["g_cfg"], "city": "capNearB_com",
                       "actionType": 0, "ruleObj": {}},
            "bad": "not an entry"})"));
        // The times are spliced into the JSON as plain seconds, so the records follow kNoon and
        // kYesterday if those change.
        const std::string ts = std::to_string(kNoon), old = std::to_string(kYesterday);
        RoleDataClass::Instance().Init();
        // In the tests below state 1 counts as running, 0 as ready and 2 as finished. The order of
        // the entries matters too: the selection test expects its results in this order.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss",
                                                    test::Js(R"({
            "daily": {"cfgMissId": "daily", "state": 2, "start_timestamp": )" +
                                                             ts + R"(, "finish_timestamp": )" + ts + R"(},
            "dailyOld": {"cfgMissId": "dailyOld", "state": 2, "start_timestamp": )" +
                                                             old + R"(, "finish_timestamp": )" + old + R"(},
            "closedOnce": {"cfgMissId": "closedOnce", "state": 3, "close_timestamp": 50},
            "running": {"cfgMissId": "running", "state": 1, "strings": {"genIcon": {"value": "g1,g2"}}},
            "ready": {"cfgMissId": "ready", "state": 0},
            "finished": {"cfgMissId": "finished", "state": 2, "finish_timestamp": 40, "close_timestamp": 50},
            "icons": {"cfgMissId": "icons", "state": 1},
            "g5": {"cfgMissId": "g5", "state": 1},
            "g2": {"cfgMissId": "g2", "state": 1},
            "c1": {"cfgMissId": "c1", "state": 2, "finish_timestamp": 10},
            "c2": {"cfgMissId": "c2", "state": 1},
            "c3": {"cfgMissId": "c3", "state": 1},
            "lost": {"cfgMissId": "lost", "state": 1},
            "values": {"cfgMissId": "values", "state": 1, "finish_times": 3,
                       "ints": {"k": {"value": 7}, "minus": {"value": -1}, "finish": {"value": 1}},
                       "floats": {"f": {"value": 1.5}},
                       "strings": {"js": {"value": "{\"a\": 1}"}, "broken": {"value": "{oops"}, "empty": {"value": ""},
                                   "show_gen_id": {"value": "g_rec"}}},
            "bad": {"cfgMissId": "bad", "state": 2, "finish_timestamp": 5}})"));
        // This role-wide 9 stands behind the record's own "minus" of -1 and is what GetIntChkDic
        // falls back to.
        RoleDataClass::Instance().DoRootChildUpdate("ints",
                                                    test::Js(R"({"P_Nor_Miss_values_minus": {"value": 9}})"));
        // logged in
        AreaMissions::Init();
    }
    // The clock is static, so without the reset noon would carry over into whatever test runs
    // next.
    ~AreaMissionsTest() override { GameTime::ResetForTests(); }
};

TEST_F(AreaMissionsTest, CompletionAndRunningStates) {
    struct Case {
        const char* id;
        bool complete;
        bool running;
    };
    // For type 5 the finish time is held against today's midnight, 1707494400. "daily" finished at
    // 1707537600 and counts; "dailyOld" finished at 1707451200 and does not, although its record
    // is still in state 2.
    const Case cases[] = {
        {"daily", true, false},                                // started today, finished at the start time
        {"dailyOld", false, false},                            // finished yesterday: open again today
        {"closedOnce", true, false},                           // a once mission with only a close time
        {"running", false, true},    {"ready", false, false},  // a record in state READY is not running
        {"free", false, true},                                 // no record, group "needNotStart"
        {"none", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AreaMissions::IsMissComplete("P_Nor_Miss", c.id), c.complete);
        EXPECT_EQ(AreaMissions::IsMissRunning("P_Nor_Miss", c.id), c.running);
    }
    EXPECT_TRUE(AreaMissions::CaseMissFinished("P_Nor_Miss", "daily"));
    EXPECT_FALSE(AreaMissions::CaseMissFinished("P_Nor_Miss", "dailyOld"));
    // An empty list counts as complete. The check takes a vector of ids or a JSON array, and one
    // incomplete id, here "running", makes it false.
    EXPECT_TRUE(AreaMissions::IsMissListAllComplete("P_Nor_Miss", std::vector<std::string>{}));
    EXPECT_TRUE(
        AreaMissions::IsMissListAllComplete("P_Nor_Miss", std::vector<std::string>{"daily", "closedOnce"}));
    EXPECT_FALSE(AreaMissions::IsMissListAllComplete("P_Nor_Miss", test::Js(R"(["daily", "running"])")));
    // The record holds a finish time of 40 and a close time of 50, and the combined name gives 50.
    // An unknown name gives 0 and no error.
    EXPECT_EQ(AreaMissions::GetMissCustTimestamp("finishOrclose", "P_Nor_Miss", "finished"), 50);
    EXPECT_EQ(AreaMissions::GetMissCustTimestamp("other", "P_Nor_Miss", "finished"), 0);
    // The battle engine asks through its hook.
    EXPECT_TRUE(BattleServices::isMissComplete("P_Nor_Miss", "daily"));
    EXPECT_EQ(BattleServices::getMissStartTimestamp("P_Nor_Miss", "daily"), kNoon);
}

TEST_F(AreaMissionsTest, RecordValuesAndTheirDefaults) {
    constexpr std::string_view A = "P_Nor_Miss";
    EXPECT_EQ(AreaMissions::GetInt(A, "values", "k"), 7);
    // The default comes back both when the key is missing from the record and when the mission has
    // no record at all.
    EXPECT_EQ(AreaMissions::GetInt(A, "values", "none", 4), 4);
    EXPECT_EQ(AreaMissions::GetInt(A, "nothing", "k", 4), 4);
    EXPECT_DOUBLE_EQ(AreaMissions::GetFloat(A, "values", "f"), 1.5);
    EXPECT_DOUBLE_EQ(AreaMissions::GetFloat(A, "values", "none", 2), 2.0);
    // A stored empty string is a value, while a missing key gives nullopt, so callers can tell the
    // two apart. GetJsonData does not keep that difference: for empty text it returns its default.
    EXPECT_EQ(AreaMissions::GetString(A, "values", "empty"), std::optional<std::string>(""));
    EXPECT_EQ(AreaMissions::GetString(A, "values", "none"), std::nullopt);
    EXPECT_EQ(AreaMissions::GetJsonData(A, "values", "js")["a"].ToInt(), 1);
    // Text that does not parse gives a null JsonData and no exception, so callers have to test for
    // null before they read members.
    EXPECT_TRUE(AreaMissions::GetJsonData(A, "values", "broken").IsNull());
    EXPECT_EQ(AreaMissions::GetJsonData(A, "values", "empty", test::Js("[5]")).ToJson(), "[5]");
    EXPECT_EQ(AreaMissions::GetMissFinishTimes(A, "values"), 3);
    // The record int, else the role's "{area}_{id}_{key}", else the default; -1 counts as absent.
    EXPECT_EQ(AreaMissions::GetIntChkDic(A, "values", "k", -1), 7);
    // The record does hold "minus", but its -1 is taken as absent and the role's 9 is returned. A
    // mission therefore cannot deliver a real -1 through this look-up when the role has a value
    // under the same key.
    EXPECT_EQ(AreaMissions::GetIntChkDic(A, "values", "minus", -1), 9);
    EXPECT_EQ(AreaMissions::GetIntChkDic(A, "values", "none", -1), -1);
    // The fight preview's stage index through the registered look-up: the record's value, else
    // the role id mod 100, never its default.
    AccountCls::current_role_id = "1234";
    // "k" is found in the record, so the role id plays no part. "rand_index" is not, and 1234 mod
    // 100 gives 34 although -1 was passed as the default. The id is static and is cleared
    // afterwards.
    EXPECT_EQ(BattleServices::getMissIntChkDic(std::string(A), "values", "k", -1), 7);
    EXPECT_EQ(BattleServices::getMissIntChkDic(std::string(A), "values", "rand_index", -1), 34);
    AccountCls::current_role_id.clear();
    // The record has a close time of 50 but neither a finish time nor a "finish" int, and the
    // close alone is not enough.
    EXPECT_TRUE(AreaMissions::CaseMissClosedAndFinishSign(A, "closedOnce") == false);
    EXPECT_EQ(AreaMissions::GetMissCFGMissID(A, "values"), "values");
    Mission* m = AreaMissions::GetMission(A, "values");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cfgMissId(), "values");
    EXPECT_EQ(m->dicValues()->GetInt("k", 0), 7);
    EXPECT_EQ(m->dicValues()->GetString("none", "d"), std::optional<std::string>("d"));
    EXPECT_EQ(m->groupIndex(), 0);
    // The record's general replaces the configured one, but a configured name stays.
    const MissCFGCacheDirect& summary = AreaMissions::GetMissCFGValueDirect(A, "values");
    EXPECT_EQ(summary.genID, std::optional<std::string>("g_rec"));
    EXPECT_EQ(summary.genName, "cfgName");
    EXPECT_EQ(m->showSign()->GetGenIconID(), "g_rec");
}

TEST_F(AreaMissionsTest, CitiesOfTheCurrentMap) {
    // The symbolic city keys are resolved against the role's current map, so this map is installed
    // and made current before the first look-up.
    Install("allMapInfo", test::Js(R"({"root1": {"cityDict": {}, "capitalID": "c_cap",
                                                  "capNearID": {"capNearB": "c_b"}}})"));
    RegisterWorldMapBase();
    RegisterWorldMap();
    test::OverrideRoleMap(1, "root1");
    EXPECT_EQ(AreaMissions::GetSortedCityKey("capital"), "c_cap");
    // The ending "_com" is dropped before the look-up: "capNearB_com" becomes "capNearB" and then
    // "c_b". "capNearB_x" has another ending, matches nothing and comes back unchanged, as does
    // the plain id "c9".
    EXPECT_EQ(AreaMissions::GetSortedCityKey("capital_com"), "c_cap");
    EXPECT_EQ(AreaMissions::GetSortedCityKey("capNearB_com"), "c_b");
    EXPECT_EQ(AreaMissions::GetSortedCityKey("capNearB_x"), "capNearB_x");
    EXPECT_EQ(AreaMissions::GetSortedCityKey("c9"), "c9");
    // No record city: the configured one, normalised.
    EXPECT_EQ(AreaMissions::GetMissCity("P_Nor_Miss", "values"), std::optional<std::string>("c_b"));
}

TEST_F(AreaMissionsTest, NotRunningGivesOneNotice) {
    FlyUpText::ResetForTests();
    EXPECT_FALSE(AreaMissions::CheckCanRunMissAction("P_Nor_Miss", "ready", false));
    // Adding both containers counts a notice whichever of them holds it at this moment.
    EXPECT_EQ(FlyUpText::flyUpInfoList.size() + FlyUpText::flyUpRt.size(), 0u);
    // The answer is false with either value of the last argument; true merely adds the notice.
    EXPECT_FALSE(AreaMissions::CheckCanRunMissAction("P_Nor_Miss", "ready", true));
    EXPECT_EQ(FlyUpText::flyUpInfoList.size() + FlyUpText::flyUpRt.size(), 1u);
    EXPECT_TRUE(AreaMissions::CheckCanRunMissAction("P_Nor_Miss", "running", true));
    FlyUpText::ResetForTests();
}

TEST_F(AreaMissionsTest, ARecordWithoutConfigurationIsHiddenAndReportedOnce) {
    // Two look-ups of the same id leave one report, so asking again does not report it again.
    EXPECT_EQ(AreaMissions::GetMissObj("P_Nor_Miss", "lost"), nullptr);
    EXPECT_EQ(AreaMissions::GetMission("P_Nor_Miss", "lost"), nullptr);
    EXPECT_EQ(AreaMissions::errorMissReportDict.size(), 1u);
    // An entry that is not an object is no configuration: hidden, never complete.
    EXPECT_FALSE(AreaMissions::IsMissComplete("P_Nor_Miss", "bad"));
    EXPECT_EQ(AreaMissions::errorMissReportDict.size(), 2u);
    EXPECT_EQ(AreaMissions::missionChace["P_Nor_Miss"]["lost"], 0);
    EXPECT_NE(AreaMissions::GetMissObj("P_Nor_Miss", "running"), nullptr);
    // One view per mission until logout.
    Mission* view = AreaMissions::GetMission("P_Nor_Miss", "running");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AreaMissions::GetMission("P_Nor_Miss", "running"), view);
    AreaMissions::Dispose();
    EXPECT_TRUE(AreaMissions::TotalAreaMissionDic.empty());
    EXPECT_TRUE(AreaMissions::errorMissReportDict.empty());
    EXPECT_TRUE(AreaMissions::missionChace.empty());
    // The pointer is read after Dispose, which relies on the view object still existing, as one
    // given back to a pool does. Its running flag is cleared by then. Code should not keep such a
    // pointer past logout, since a pooled object may be handed out again as another mission.
    EXPECT_FALSE(view->running);
}

TEST_F(AreaMissionsTest, DisplayOrderPutsFinishableFirstThenOpenThenComplete) {
    // c3's finish list holds all day, c2's never.
    Mission::List list = {AreaMissions::GetMission("P_Nor_Miss", "c1"),
                          AreaMissions::GetMission("P_Nor_Miss", "c2"),
                          AreaMissions::GetMission("P_Nor_Miss", "c3")};
    // The input is in groupIndex order 1, 2, 3 and the result is its reverse, so the state weighs
    // more than the index. The range 0 to 86400 covers a whole day and makes c3 finishable; c2 has
    // an empty week list and remains open; c1 is already in state 2.
    AreaMissions::GetSortedMissList_SortType0(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->id(), "c3");
    EXPECT_EQ(list[1]->id(), "c2");
    EXPECT_EQ(list[2]->id(), "c1");
}

TEST_F(AreaMissionsTest, ShowSignsFromTheRecordAndFromTheConfiguration) {
    Mission* running = AreaMissions::GetMission("P_Nor_Miss", "running");
    ASSERT_NE(running, nullptr);
    const MissSignList& fromRecord = running->showSign()->missSignList();
    // The record text "g1,g2" is split at the comma, and a part without a type becomes a Default
    // sign with the text in p1. Valid indexes are 0 and 1; index 2 gives no value.
    ASSERT_EQ(fromRecord.signNum, 2);
    EXPECT_EQ(fromRecord.signList[0].signType, "Default");
    EXPECT_EQ(fromRecord.signList[0].p1, "g1");
    EXPECT_EQ(fromRecord.signList[1].p1, "g2");
    EXPECT_FALSE(running->showSign()->GetIndexStyle(2).has_value());
    EXPECT_EQ(running->showSign()->GetGenIconID(), "g1");

    // "cityBubble|x&y&z" is a bubble; "Default|q" gives none; bare "cityBubble" is a Default
    // sign; the fourth style is never read.
    Mission* icons = AreaMissions::GetMission("P_Nor_Miss", "icons");
    ASSERT_NE(icons, nullptr);
    const MissSignList& fromCfg = icons->showSign()->missSignList();
    // Four styles are configured and two signs come out: three are read and one of those is
    // dropped. Sign 1 is therefore the third style of the table, not the second.
    ASSERT_EQ(fromCfg.signNum, 2);
    EXPECT_EQ(fromCfg.signList[0].signType, "cityBubble");
    EXPECT_EQ(fromCfg.signList[0].p0, "x");
    EXPECT_EQ(fromCfg.signList[0].p1, "y");
    EXPECT_EQ(fromCfg.signList[0].p2, "z");
    EXPECT_EQ(fromCfg.signList[1].signType, "Default");
    EXPECT_EQ(fromCfg.signList[1].p1, "cityBubble");
    // The icon id is p1 of the first sign. For a bubble that is the middle part of "x&y&z", where
    // a Default sign keeps its whole text in p1.
    EXPECT_EQ(icons->showSign()->GetGenIconID(), "y");
}

TEST_F(AreaMissionsTest, GroupIndexOrdersTheGroupAndCountsItsMissions) {
    const TezJson::JsonData index = MissionCFG::GetMissionCache("P_Nor_Miss");
    // The table lists "g5" first, but the index sorts by groupIndex and puts 2 before 5.
    EXPECT_EQ(index["gpMissIdsObj"]["pair"].ToJson(), R"(["g2","g5"])");
    EXPECT_EQ(index.Count(), 1);
    // Both missions of "pair" have a record in state 1. In "needNotStart" the single mission
    // "free" is counted without a record, and an unknown group gives 0.
    EXPECT_EQ(AreaMissions::GetGroupRunningMissNum("P_Nor_Miss", "pair"), 2);
    EXPECT_EQ(AreaMissions::GetGroupRunningMissNum("P_Nor_Miss", "nobody"), 0);
    EXPECT_EQ(AreaMissions::GetGroupRunningMissNum("P_Nor_Miss", "needNotStart"), 1);
    // An area without a table has the empty index.
    EXPECT_EQ(GameCFGCalcMission::GetMissionsCache("storyCfg_none").ToJson(), R"({"gpMissIdsObj":{}})");
}

TEST_F(AreaMissionsTest, SelectionFilterByState) {
    auto ids = [](MissSltTerm& term) {
        Mission::List* list = AreaMissions::GetMissVecMatchTerm(term);
        std::vector<std::string> out;
        for (Mission* m : *list) out.push_back(m->id());
        // The ids are copied out before this call, because a list given back to the pool can be
        // refilled for another caller.
        Mission::DisObjectVec(list);
        return out;
    };
    using V = std::vector<std::string>;
    // The plain term takes state 1. "lost" is in that state too but has no table entry, and "free"
    // counts as running without a record; neither is listed.
    EXPECT_EQ(ids(MissSltTerm::GetInstance(true)), (V{"running", "icons", "g5", "g2", "c2", "c3", "values"}));
    // SetState adds to the plain term: the running missions stay and those in state 2 join them.
    // "closedOnce" in state 3 and "ready" in state 0 stay out, and "bad" is left out despite its
    // state 2.
    EXPECT_EQ(
        ids(MissSltTerm::GetInstance(true).SetState(MissionState::FINISH, -1, -1, -1, -1)),
        (V{"daily", "dailyOld", "running", "finished", "icons", "g5", "g2", "c1", "c2", "c3", "values"}));
    // Type and state both have to match, so the type 0 missions that passed by state above are
    // gone. "dailyOld" is listed because the record's state is compared here and not the day rule.
    EXPECT_EQ(
        ids(MissSltTerm::GetInstance(true).SetMissType(5, -1, -1, -1, -1, -1).SetState(2, -1, -1, -1, -1)),
        (V{"daily", "dailyOld"}));
    // Empty names in all six places leave no area to search, and the result is an empty list that
    // can still be read and returned, not a null one.
    EXPECT_TRUE(ids(MissSltTerm::GetInstance(true).SetArea("", "", "", "", "", "")).empty());
}

TEST_F(AreaMissionsTest, PoolsRefuseASecondReturn) {
    Mission* m = Mission::GetObject("P_Nor_Miss", "running");
    // Asking for the action gives the mission an extension, so the reuse at the end of the test
    // has something that must be gone.
    MissAction* action = m->action();
    EXPECT_EQ(action->actionType(), 0);
    Mission::DisObject(m);
    const int free = Mission::pool.objCacheLen;
    // Were this accepted, the pool would hold the same object twice and two later GetObject calls
    // would share it. The refusal leaves the free count unchanged and writes a log entry.
    Mission::DisObject(m);
    EXPECT_EQ(Mission::pool.objCacheLen, free);
    EXPECT_TRUE(log.Contains("Mission.DisObject"));
    // Null is accepted by both return calls, so a caller does not have to check first.
    Mission::DisObject(nullptr);
    Mission::DisObjectVec(nullptr);
    Mission::List* list = Mission::GetObjectVec();
    Mission::DisObjectVec(list);
    const int freeLists = Mission::objVecCacheLen;
    Mission::DisObjectVec(list);
    EXPECT_EQ(Mission::objVecCacheLen, freeLists);
    EXPECT_TRUE(log.Contains("Mission.DisObjectVec"));
    // Taken again: no extensions, fresh configuration.
    Mission* again = Mission::GetObject("P_Nor_Miss", "g5");
    // The pool hands out the object that was just returned. It was "running" with an action
    // before; now its action is null and groupIndex is 5 from the entry of "g5", so neither is
    // carried over from the earlier use.
    EXPECT_EQ(again, m);
    EXPECT_EQ(again->_missAction, nullptr);
    EXPECT_EQ(again->groupIndex(), 5);
    Mission::DisObject(again);
}

}  // namespace
}  // namespace tez
