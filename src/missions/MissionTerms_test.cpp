/*
 * Runs the mission term evaluator against small JSON tables, with fixed role data and a clock that
 * moves when a test sets it. A term is a JSON rule with a "handleMode". MissionCondition judges
 * one term, MissionFun looks terms up by key and combines them into list, show, start and close
 * answers, and MissionTimestamp finds the moment at which a list begins to hold. The evaluator
 * leaves its last comparison and failing key in statics of MissionTermReport and MissionCondition,
 * so tests reset these before reading them. The clock, server list, role data and message boxes
 * are shared statics too, which the fixture sets up for each test and partly resets afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/GameTime.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/MissionCFG.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "missions/MissTermParam.h"
#include "missions/MissionConditionTuples.h"
#include "missions/MissionFun.h"
#include "missions/MissionTermReport.h"
#include "missions/MissionTimestamp.h"
#include "missions/MissionsRegistration.h"
#include "missions/base/MissionCondition.h"
#include "roledata/RoleDataClass.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

constexpr int64_t kMidnight = 1'707'494'400;  // Saturday 2024-02-10 00:00:00 at UTC+8, lunar 1/1
constexpr int64_t kNoon = kMidnight + 12 * 3600;
constexpr const char* kArea = "P_Nor_Miss";

// Mission tables and a fixture role of "P_Nor_Miss" on a stepped server clock.
class MissionTermsTest : public test::MissionAndMapTablesTest {
  protected:
    // Sets the state that the expected numbers rest on: the clock at noon, the tables, the mission
    // records, then the login time and the value "any"/"k". Emptying the message boxes first
    // matters to the test that counts them.
    MissionTermsTest() {
        RegisterMissions();
        MessageManager::ResetForTests();
        SetNow(kNoon);
        // "K" is the short name that a combined key such as "nor|m7" uses for this area, and
        // "rootKey" names the role data branch holding its mission records.
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // "yes" spans the whole day, 0 to 86400 s, and so holds at whatever time a test asks. "no"
        // lists no weekday and so never holds. "broken" has no "mainPar" and "badMode" has a
        // number as its mode, which makes both throw when judged. The prefixes "show_", "start_",
        // "finish_" and "close_" gather terms into the lists that the mission queries read.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "m": {"type": 0, "name": "m", "actionType": 0, "ruleObj": {
                "yes": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0},
                "no": {"handleMode": "weekJudge", "mainPar": []},
                "broken": {"handleMode": "nowTimeComp", "extPar": 0},
                "badMode": {"handleMode": 5},
                "close_0": {"handleMode": "weekJudge", "mainPar": []},
                "show_0": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0},
                "show_1": {"handleMode": "weekJudge", "mainPar": []}}},
            "shown": {"type": 0, "name": "s", "actionType": 0, "ruleObj": {
                "show_0": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0}}},
            "bare": {"type": 0, "name": "b", "actionType": 0},
            "fin": {"type": 0, "name": "f", "actionType": 0, "ruleObj": {
                "finish_0": {"handleMode": "rndPeriodJudge", "mainPar": [86400, 100000000], "extPar": 0}}},
            "early": {"type": 0, "name": "e", "actionType": 0, "ruleObj": {
                "start_0": {"handleMode": "nowTimeComp", "mainPar": [28800, 86400], "extPar": 0}}}})"));
        RoleDataClass::Instance().Init();
        // "alias" has no configuration under its own id and borrows that of "m" through
        // "cfgMissId". "shown" carries a show time 100 s after the fixture's noon, so its terms
        // hold before it may appear.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({
            "m": {"cfgMissId": "m", "state": 1, "ints": {"auto_close_ts": {"value": 0}}},
            "bare": {"cfgMissId": "bare", "state": 1},
            "fin": {"cfgMissId": "fin", "state": 2, "finish_timestamp": )" +
                                                                         std::to_string(kNoon) + R"(},
            "early": {"cfgMissId": "early", "state": 1},
            "shown": {"cfgMissId": "shown", "state": 0, "ints": {"show_start_ts": {"value": )" +
                                                                         std::to_string(kNoon + 100) + R"(}}},
            "alias": {"cfgMissId": "m", "state": 0}})"));
        // The login at noon is the origin from which "rndPeriodJudge" counts its periods. Mission
        // records loaded above are still readable after this call; the "nor_miss"/"fin"/"state"
        // comparison depends on that.
        Role(R"({"login": {"ints": {"login_timestamp": {"value": )" + std::to_string(kNoon) + R"(}}},
                 "any": {"k": {"value": 3}}})");
    }
    // These statics outlive the fixture. The index is reset together with the list, since a
    // leftover index of 3 would point at a server that has been removed.
    ~MissionTermsTest() override {
        GameTime::ResetForTests();
        AccountCls::servers.Clear();
        AccountCls::current_srv_index = -1;
    }
    // Takes seconds, while the clock is fed milliseconds. Calling it again in the middle of a test
    // moves the time at once.
    static void SetNow(int64_t ts) { GameTime::ReTimeSyns(0, ts * 1000); }
    static void Role(const std::string& json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
    // Judges a term given as text, bypassing the key lookup, so neither negation nor the list
    // codes apply. An evaluation error comes out as an exception here.
    static int Term(const std::string& json, int64_t ts) {
        return MissionCondition::GetTermResult(kArea, test::Js(json), "m", ts, "t");
    }
    // The time 0 stands for the current server clock, not for the epoch.
    static int List(std::string_view mid, std::vector<std::string> keys) {
        return MissionFun::CaseMatchTermList(kArea, mid, keys, 0, true);
    }
};

// The codes are 1 when the whole list holds, 0 when a term fails, -100 without a configuration,
// -101 without "ruleObj", -102 for an empty list and -103 for an unknown key. Keys are taken in
// order and the first one that does not hold decides: {"no", "missing"} gives 0, while {"yes",
// "missing", "no"} gives -103.
TEST_F(MissionTermsTest, ListCodesAndTheRecordedKey) {
    struct Case {
        const char* mid;
        std::vector<std::string> keys;
        int code;
        const char* recorded;  // the failing key recorded, "" for none
    } cases[] = {
        {"m", {"!no"}, 1, ""},
        {"m", {"!yes"}, 0, "!yes"},
        {"m", {"yes", "missing", "no"}, -103, ""},
        {"m", {"no", "missing"}, 0, "no"},
        {"m", {"yes", ""}, -103, ""},
        {"m", {}, -102, ""},
        {"m", {"yes", "!!yes"}, -103, ""},  // names the term "!yes"
        {"nocfg", {}, -100, ""},
        {"bare", {}, -101, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mid + std::string(" ") + (c.keys.empty() ? "" : c.keys[0]));
        // The record is static and a passing list does not clear it. Without this reset the third
        // case would still see "!yes" from the second.
        MissionTermReport::SetErrorMissTerm("", "", "");
        EXPECT_EQ(List(c.mid, c.keys), c.code);
        EXPECT_EQ(MissionTermReport::err_termKey, c.recorded);
    }
    // The single-term query applies the negation itself; a missing negated term holds.
    EXPECT_EQ(MissionFun::GetTermResult(kArea, "m", "!no", 0), 1);
    // Here a missing term counts as not holding and the "!" turns that into 1. In a list the same
    // situation is reported as -103, as "!!yes" shows.
    EXPECT_EQ(MissionFun::GetTermResult(kArea, "m", "!missing", 0), 1);
    EXPECT_EQ(MissionFun::GetTermResult(kArea, "m", "yes", 0), 1);
    EXPECT_EQ(MissionFun::GetTermResult(kArea, "m", "", 0), 0);
    EXPECT_TRUE(MissionFun::GetMissTermKeyResult(kArea, "m", "yes", 0));
    // This query does not apply the "!": "no" fails, yet "!no" is not a pass either.
    EXPECT_FALSE(MissionFun::GetMissTermKeyResult(kArea, "m", "!no", 0));
}

// Both ends of a window belong to it: 3600 and 7200 hold, 3599 and 7201 do not. "extPar" is a lead
// in minutes that moves the opening earlier. With 90 the window opens at 3600 - 5400 = -1800,
// which is 23:30 of the previous day; with 30 it opens at 1800.
TEST_F(MissionTermsTest, DayWindowsOnTheServerClock) {
    const std::string w = R"({"handleMode": "nowTimeComp", "mainPar": [3600, 7200], "extPar": )";
    // A start above the end wraps over midnight, here 22:00 to 02:00. The 30 minute lead is not
    // applied to such a window, otherwise 79199 would already hold.
    const std::string night = R"({"handleMode": "nowTimeComp", "mainPar": [79200, 7200], "extPar": 30})";
    struct Case {
        std::string term;
        int64_t ts;
        int result;
    } cases[] = {
        {w + "0}", kMidnight + 3599, 0},  {w + "0}", kMidnight + 3600, 1},
        {w + "0}", kMidnight + 7200, 1},  {w + "0}", kMidnight + 7201, 0},
        {w + "90}", kMidnight - 1801, 0}, {w + "90}", kMidnight - 1800, 1},  // 23:30 the day before
        {w + "90}", kMidnight + 10, 1},   {w + "90}", kMidnight + 7201, 0},
        {w + "30}", kMidnight + 1800, 1}, {w + "30}", kMidnight + 1799, 0},
        {night, kMidnight + 79199, 0},    {night, kMidnight + 79200, 1},  // no lead over midnight
        {night, kMidnight + 7200, 1},     {night, kMidnight + 7201, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term + " at " + std::to_string(c.ts - kMidnight));
        EXPECT_EQ(Term(c.term, c.ts), c.result);
    }
}

// Weekdays run to 7 for Sunday. Each moment is judged under several device zones, and the answer
// may change with the server's zone but not with the device's.
TEST_F(MissionTermsTest, WeekdaysFollowTheServerZoneNotTheDevice) {
    const std::string weekend = R"({"handleMode": "weekJudge", "mainPar": [6, 7]})";
    const int64_t friday2000AtMinus5 = 1'707'526'800;  // Saturday 09:00 at UTC+8
    const int64_t monday0800AtPlus8 = 1'707'696'000;   // Sunday 19:00 at UTC-5
    const char* oldTz = std::getenv("TZ");
    // The text is copied because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string saved = oldTz ? oldTz : "";
    for (const char* deviceZone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(deviceZone);
        setenv("TZ", deviceZone, 1);
        tzset();
        // Each round has to begin without a server again, since the previous one left index 3
        // selected.
        AccountCls::current_srv_index = -1;  // no server: 8 hours
        EXPECT_EQ(Term(weekend, kMidnight), 1);
        EXPECT_EQ(Term(weekend, kMidnight + 86400), 1);
        EXPECT_EQ(Term(weekend, kMidnight + 2 * 86400), 0);
        EXPECT_EQ(Term(weekend, friday2000AtMinus5), 1);
        EXPECT_EQ(Term(weekend, monday0800AtPlus8), 0);
        // The same two moments swap their answers at UTC-5: Saturday 09:00 becomes Friday 20:00,
        // and Monday 08:00 becomes Sunday 19:00.
        AccountCls::servers[3] = SrvCls{.id = 3, .name = "s3", .time_zone = -5};
        AccountCls::current_srv_index = 3;
        EXPECT_EQ(Term(weekend, friday2000AtMinus5), 0);
        EXPECT_EQ(Term(weekend, monday0800AtPlus8), 1);
    }
    // TZ belongs to the whole process, so later tests would inherit the last zone. An unset
    // variable is removed again instead of being set to an empty text, because the two can mean
    // different zones.
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// For "dateJudge" an "extPar" of 2 compares the month and 3 the day of the month, while 0 and 1
// compare lunar values. "monthAndDateJudge" reads "mainPar" as month and day pairs, lunar for 1
// and solar for 0. One matching pair is enough, so [3, 3, 2, 10] holds on February 10, but a list
// of odd length matches nothing, even with [2, 10] in front.
TEST_F(MissionTermsTest, CalendarPeriodAndValueTerms) {
    // "rndPeriodJudge" takes the seconds since login modulo the sum of both numbers: 2399 % 1800 =
    // 599 is below 600 and falls in the first part, 2400 % 1800 = 600 in the rest. In "dataComp" a
    // missing value reads as 0, and fractions count: 3 < 3.5 would fail if 3.5 were cut to 3. An
    // unknown operator such as "=<" fails although 3 equals 3.
    struct Case {
        const char* term;
        int64_t ts;
        int result;
    } cases[] = {
        {R"({"handleMode": "dateJudge", "mainPar": [1, 2], "extPar": 2})", kNoon, 1},  // February
        {R"({"handleMode": "dateJudge", "mainPar": [10], "extPar": 3})", kNoon, 1},
        {R"({"handleMode": "dateJudgeFalse", "mainPar": [10], "extPar": 3})", kNoon, 0},
        {R"({"handleMode": "dateJudge", "mainPar": [1], "extPar": 0})", kNoon, 1},  // lunar new year
        {R"({"handleMode": "dateJudge", "mainPar": [1], "extPar": 1})", kNoon, 1},
        {R"({"handleMode": "monthAndDateJudge", "mainPar": [1, 1], "extPar": 1})", kNoon, 1},
        {R"({"handleMode": "monthAndDateJudge", "mainPar": [1, 1], "extPar": 0})", kNoon, 0},
        {R"({"handleMode": "monthAndDateJudge", "mainPar": [3, 3, 2, 10], "extPar": 0})", kNoon, 1},
        {R"({"handleMode": "monthAndDateJudge", "mainPar": [2, 10, 3], "extPar": 0})", kNoon, 0},
        {R"({"handleMode": "monthAndDateJudgeFalse", "mainPar": [2, 10, 3], "extPar": 0})", kNoon, 1},
        // Login at kNoon: the first 600 s of every 1800 s, and the rest.
        {R"({"handleMode": "rndPeriodJudge", "mainPar": [600, 1200], "extPar": 1})", kNoon + 1800 + 599, 1},
        {R"({"handleMode": "rndPeriodJudge", "mainPar": [600, 1200], "extPar": 1})", kNoon + 1800 + 600, 0},
        {R"({"handleMode": "rndPeriodJudge", "mainPar": [600, 1200], "extPar": 0})", kNoon + 600, 1},
        {R"({"handleMode": "rndPeriodJudge", "mainPar": [600, 1200], "extPar": 0})", kNoon - 700,
         0},                                                                                    // -700 < 600
        {R"({"handleMode": "rndPeriodJudge", "mainPar": [0, 0], "extPar": 0})", kNoon + 5, 1},  // no division
        {R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 3, "extPar": ">="})", kNoon, 1},
        {R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 4, "extPar": ">="})", kNoon, 0},
        {R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 2.5, "extPar": ">"})", kNoon,
         1},
        {R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 3.5, "extPar": "<"})", kNoon,
         1},
        {R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 3, "extPar": "=<"})", kNoon, 0},
        {R"({"handleMode": "dataComp", "handleData": ["day_any"], "mainPar": 0, "extPar": "=="})", kNoon, 1},
        {R"({"handleMode": "dataComp", "handleData": ["nor_miss", "fin", "state"], "mainPar": 2, "extPar": "=="})",
         kNoon, 1},
        {R"({"handleMode": "dataComp", "handleData": ["nor_miss", "gone", "state"], "mainPar": 0, "extPar": "=="})",
         kNoon, 1},
        {R"({"handleMode": "dataComp", "handleData": ["fun", "some_fun"], "mainPar": 0, "extPar": "=="})",
         kNoon, 0},
        {R"({"handleMode": "NowTimeComp", "mainPar": [0, 86400], "extPar": 0})", kNoon, 0},
        {R"({"mainPar": [0, 86400]})", kNoon, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        EXPECT_EQ(Term(c.term, c.ts), c.result);
    }
    // An unknown mode is logged and fails without throwing. Mode names are case sensitive, so
    // "NowTimeComp" is not "nowTimeComp".
    EXPECT_TRUE(log.Contains(" 还未支持的条件判断类型 P_Nor_Miss m NowTimeComp"));
    EXPECT_TRUE(log.Contains("unsupported H1 = "));
}

TEST_F(MissionTermsTest, ValuesVersionsTuplesAndCombinedKeys) {
    // Numbers convert between kinds, and a fraction is cut off rather than rounded. A text is
    // refused even where a number might be parsed from it.
    EXPECT_EQ(MissionCondition::GetLong(std::any(TezJson::JsonData(2.9))), 2);
    EXPECT_EQ(MissionCondition::GetDouble(std::any(int64_t{5})), 5.0);
    EXPECT_THROW(MissionCondition::GetLong(std::any(std::string("x"))), InvalidCastException);
    EXPECT_TRUE(MissionCondition::DataCompEqualBool(true, true));
    // The comparison helpers record their operator as they run, which is where a report of the
    // last comparison gets it.
    EXPECT_EQ(MissionTermReport::Relation, "==");
    EXPECT_TRUE(MissionCondition::DataCompStrVal("a", "!=", "b"));
    EXPECT_FALSE(MissionCondition::DataCompStrVal("a", ">", "b"));
    // Parts compare as numbers: 10 is above 9, though as text "10" would sort before "9". With
    // differing part counts "1.2" yields -1 against "1.0.0", although 2 is above 0.
    EXPECT_EQ(MissionCondition::CompareVers("1.10.0", "1.9.99"), 1);
    EXPECT_EQ(MissionCondition::CompareVers("1.2", "1.0.0"), -1);
    EXPECT_EQ(MissionCondition::CompareVers("1.2.3", "1.2.3"), 0);

    // An array that is too short and a value that is not an array both give null, so callers must
    // check before reading items.
    EXPECT_EQ(MissionCondition::GetTuple2IntIntFromJsArr(test::Js("[1]")), nullptr);
    EXPECT_EQ(MissionCondition::GetTuple2IntIntFromJsArr(test::Js(R"({"a": 1})")), nullptr);
    // Number items may arrive as text and are parsed; surplus items such as "x" are ignored. A
    // text that is no number throws instead of giving null.
    auto* t = MissionCondition::GetTuple3StrIntIntFromJsArr(test::Js(R"(["a", "4", "-5", "x"])"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->item0, "a");
    EXPECT_EQ(t->item1 + t->item2, -1);
    // The second call returns the same object, so items have to be read or copied before the next
    // tuple of this kind is requested. The caller does not own it.
    EXPECT_EQ(MissionCondition::GetTuple3StrIntIntFromJsArr(test::Js(R"(["b", "1", "2"])")), t);  // shared
    EXPECT_THROW(MissionCondition::GetTuple2StrIntFromJsArr(test::Js(R"(["a", "x1"])")), FormatException);
    EXPECT_DOUBLE_EQ(MissionCondition::GetTuple2StrFloatFromJsArr(test::Js(R"(["a", "1.5"])"))->item1, 1.5);

    std::string area, mid;
    // The part before the bar is looked up as a "K" in "missInfo", which turns "nor" into
    // "P_Nor_Miss". Without a bar the given default area is used and the text is the mission id.
    MissionCondition::GetRealAreaAndMIDFromKAndMID("nor|m7", "def", area, mid);
    EXPECT_EQ(area, kArea);
    EXPECT_EQ(mid, "m7");
    MissionCondition::GetRealAreaAndMIDFromKAndMID("m8", "def", area, mid);
    EXPECT_EQ(area, "def");
    EXPECT_EQ(mid, "m8");
}

// The list of "fin" begins to hold at login + 86400, because 86400 % 100086400 is the first
// remainder that is no longer below 86400. The window of "early" opens at 28800 s, which is 08:00.
// Where no such moment exists the answer is 0.
TEST_F(MissionTermsTest, MomentsAListStartsToHold) {
    // "fin" (finished at noon; the login at noon too) holds from 12:00:00 of the next day.
    EXPECT_EQ(MissionTimestamp::GetFinishTimestamp(kArea, "fin"), kNoon + 86400);
    // "early" is running: its start list began to hold at 08:00:00 today.
    EXPECT_EQ(MissionTimestamp::GetStartTimestamp(kArea, "early"), kMidnight + 8 * 3600);
    EXPECT_EQ(MissionTimestamp::GetStartTimestamp(kArea, "fin"), 0);  // no start list
    EXPECT_EQ(MissionTimestamp::GetFinishTimestamp(kArea, "nocfg"), 0);
    EXPECT_EQ(MissionTimestamp::GetTimestampFromTermList(kArea, "m", {}, true, kNoon, 1, 100), 0);
    // An interval of 0 still ends.
    EXPECT_GT(MissionTimestamp::GetOverTime(kArea, "fin", {"finish_0"}, true, kNoon, kNoon + 200000, 0), 0);

    // Neither way of closing applies yet: "close_0" never holds, and an "auto_close_ts" of 0 means
    // that no time is set.
    EXPECT_FALSE(MissionFun::CanMissClose(kArea, "m", 0, true));
    EXPECT_EQ(MissionTimestamp::GetCloseTimestamp(kArea, "m"),
              MissionTimestamp::GetCloseTimestamp(kArea, "m"));
    RoleDataClass::Instance().DoRootChildUpdate(
        "nor_miss",
        test::Js(R"({"m": {"ints": {"auto_close_ts": {"value": )" + std::to_string(kNoon - 5) + "}}}}"));
    // A stored close time that has been reached closes the mission although "close_0" still fails.
    // One second before it, at noon - 6, the mission stays open.
    EXPECT_TRUE(MissionFun::CanMissClose(kArea, "m", 0, true));
    EXPECT_FALSE(MissionFun::CanMissClose(kArea, "m", kNoon - 6, true));
    EXPECT_EQ(MissionTimestamp::GetCloseTimestamp(kArea, "m"), kNoon - 5);
}

// An evaluation error counts as a failed term in a list, and the single-term query reports it as
// -1, apart from an ordinary 0. The message box appears once per term however often the term is
// judged, which the five passes at different seconds check.
TEST_F(MissionTermsTest, ATermThatThrowsShowsOneBoxAndFails) {
    for (int pass = 0; pass < 5; ++pass) {
        SetNow(kNoon + pass);
        MissionTermReport::SetErrorMissTerm("", "", "");
        EXPECT_EQ(List("m", {"yes", "broken"}), 0);
        EXPECT_EQ(MissionTermReport::err_termKey, "broken");
        EXPECT_EQ(List("m", {"!broken"}), 0);  // an error is not negated into a pass
        EXPECT_EQ(List("m", {"badMode"}), 0);
        EXPECT_EQ(MissionFun::GetTermResult(kArea, "m", "broken", 0), -1);
    }
    int boxes = 0;
    for (const auto& shown : MessageManager::shown) boxes += shown.opener == "MissionCondition" ? 1 : 0;
    EXPECT_EQ(boxes, 2);  // "broken" and "badMode", once each
    EXPECT_TRUE(log.Contains("GetConditionResultErr P_Nor_Miss m nowTimeComp null 0 null broken ex = "));
    // Called directly, the evaluator shows its box and then lets the exception reach the caller;
    // the MissionFun queries above catch it and turn it into a result.
    EXPECT_THROW(MissionCondition::GetTermResult(
                     kArea, test::Js(R"({"handleMode": "nowTimeComp", "extPar": 0})"), "m", 0, "x"),
                 std::exception);
    // A new login shows it again.
    MissionCondition::Init();
    // Forgets which terms have already shown a box. The boxes themselves remain in the shown list,
    // so the next count includes the earlier two: 2 + 1 for "x" + 1 for "broken" = 4.
    MissionCondition::Dispose();
    EXPECT_EQ(List("m", {"broken"}), 0);
    boxes = 0;
    for (const auto& shown : MessageManager::shown) boxes += shown.opener == "MissionCondition" ? 1 : 0;
    EXPECT_EQ(boxes, 4);  // "x" above, then "broken" again
}

// A mission shows when its show time has been reached and its show list holds. An absent show list
// lets it show, whereas an absent start list keeps it from starting.
TEST_F(MissionTermsTest, ShowAndStartQueries) {
    EXPECT_FALSE(MissionFun::CanMissShow(kArea, "m", 0, true));  // show_1 fails
    EXPECT_EQ(MissionTermReport::err_termKey, "show_1");
    EXPECT_FALSE(MissionFun::CanMissShow(kArea, "shown", 0, true));  // before "show_start_ts"
    EXPECT_TRUE(MissionFun::CanMissShow(kArea, "shown", kNoon + 100, true));
    // A record made from another configuration: the terms are that configuration's, the list
    // the one of the mission id (none here, so an empty list that shows).
    EXPECT_TRUE(MissionFun::CanMissShow(kArea, "alias", 0, true));
    // "show_1" is not defined under "alias"; it is found through "cfgMissId" in the configuration
    // of "m", where it fails.
    EXPECT_EQ(MissionFun::CaseMatchTermList(kArea, "alias", {"show_1"}, 0, true), 0);
    // No show list and no start list: shown, not startable.
    EXPECT_TRUE(MissionFun::CanMissShow(kArea, "fin", 0, true));
    EXPECT_FALSE(MissionFun::CanMissStart(kArea, "fin", 0, true));
    EXPECT_TRUE(MissionFun::CanMissStart(kArea, "early", 0, true));
    EXPECT_FALSE(MissionFun::CanMissShow(kArea, "bare", 0, true));  // no "ruleObj"
}

// The show list is kept per configuration value: a new table and new role values must still
// change the answer.
TEST_F(MissionTermsTest, ShowAnswersFollowTableAndRoleChanges) {
    const auto table = [](const std::string& show1) {
        return test::Js(R"({"ver": 2, "m": {"type": 0, "name": "m", "actionType": 0, "ruleObj": {
            "show_0": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0}, "show_1": )" +
                        show1 + "}}}");
    };
    EXPECT_FALSE(MissionFun::CanMissShow(kArea, "m", 0, true));
    // The role value 3 meets this limit of 3. Lowering it to 2 below must change the answer with
    // no new table installed.
    Install("P_Nor_Miss",
            table(R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 3, "extPar": ">="})"));
    EXPECT_TRUE(MissionFun::CanMissShow(kArea, "m", 0, true));
    Role(R"({"any": {"k": {"value": 2}}})");
    EXPECT_FALSE(MissionFun::CanMissShow(kArea, "m", 0, true));
    EXPECT_EQ(MissionTermReport::err_termKey, "show_1");
    // This table has the same "ver" of 2 as the one before, so a kept list must not be judged
    // current by the version number alone.
    Install("P_Nor_Miss", table(R"({"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0})"));
    EXPECT_TRUE(MissionFun::CanMissShow(kArea, "m", 0, true));
    // The new list no longer has "show_1". The recorded key "show_0" proves that the list was
    // built again from this table.
    Install("P_Nor_Miss", test::Js(R"({"ver": 3, "m": {"type": 0, "name": "m", "actionType": 0, "ruleObj": {
        "show_0": {"handleMode": "weekJudge", "mainPar": []}}}})"));
    EXPECT_FALSE(MissionFun::CanMissShow(kArea, "m", 0, true));
    EXPECT_EQ(MissionTermReport::err_termKey, "show_0");
}

// Within one pass of the tables equal terms of several missions are evaluated once. Each answer
// and everything the evaluation records must be as if the mission were evaluated alone; the
// time, the role data and the term's own content each change the answer at once.
TEST_F(MissionTermsTest, EqualTermsInOnePassAnswerAndRecordAsAlone) {
    // At noon, 43200 s into the day, "day" holds and "night" does not. A mission closes when its
    // whole close list holds, so "y" closes while "x" and "v" fail at their third term.
    const std::string day = R"({"handleMode": "nowTimeComp", "mainPar": [3600, 50000], "extPar": 0})";
    const std::string night = R"({"handleMode": "nowTimeComp", "mainPar": [79200, 7200], "extPar": 0})";
    const auto atLeast = [](const std::string& n) {
        return R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": )" + n +
               R"(, "extPar": ">="})";
    };
    // Numbers the terms in the order given, so mission({day, night}) defines "close_0" and
    // "close_1". The recorded failing key therefore tells which position failed.
    const auto mission = [](const std::vector<std::string>& terms) {
        std::string rules;
        for (size_t i = 0; i < terms.size(); ++i)
            rules += (i ? ", " : "") + std::string("\"close_") + std::to_string(i) + "\": " + terms[i];
        return R"({"type": 0, "name": "n", "actionType": 0, "ruleObj": {)" + rules + "}}";
    };
    // The missions share terms of equal content. "z" differs by writing 3.0, a separate number
    // kind, and "w" is a parameter so that a later table can change that one mission.
    const auto install = [&](const std::string& w) {
        Install("P_Nor_Miss", test::Js(R"({"ver": 1, "x": )" + mission({day, atLeast("3"), night}) +
                                       R"(, "y": )" + mission({day, atLeast("3")}) + R"(, "w": )" + w +
                                       R"(, "z": )" + mission({atLeast("3.0")}) + R"(, "v": )" +
                                       mission({day, atLeast("3"), night}) + "}"));
    };
    install(mission({atLeast("3")}));
    RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({
        "x": {"cfgMissId": "x", "state": 1}, "y": {"cfgMissId": "y", "state": 1},
        "w": {"cfgMissId": "w", "state": 1}, "z": {"cfgMissId": "z", "state": 1},
        "v": {"cfgMissId": "v", "state": 1}})"));

    // A copy of what an evaluation leaves in the statics, taken before the next question
    // overwrites them. The types are kept beside the texts because two number kinds may print
    // alike.
    struct Seen {
        bool closes = false;
        std::string cur, relation, tar, err;
        std::string curType, tarType;
        std::array<int32_t, 2> left{}, right{};
        int32_t rt0 = 0, rt1 = 0;
        bool operator==(const Seen&) const = default;
    };
    const auto close = [](const char* mid, int32_t salt = 0) {
        // The same values before each question of a place in the order, other ones for other
        // places, so what a repeat writes (or not) shows.
        MissionCondition::LeftIntArr = {-7, -salt};
        MissionCondition::RightIntArr = {-9, -salt};
        MissionCondition::RT0 = MissionCondition::RT1 = -salt;
        MissionTermReport::SetDataCompNumVal(std::string("before"), "?", std::string("before"));
        MissionTermReport::SetErrorMissTerm("", "", "");
        Seen seen;
        seen.closes = MissionFun::CanMissClose(kArea, mid, 0, true);
        seen.cur = MissionTermReport::ValueText(MissionTermReport::CurValue.value);
        seen.curType = MissionTermReport::CurValue.value.type().name();
        seen.relation = MissionTermReport::Relation;
        seen.tar = MissionTermReport::ValueText(MissionTermReport::TarValue.value);
        seen.tarType = MissionTermReport::TarValue.value.type().name();
        seen.err = MissionTermReport::err_missId + "/" + MissionTermReport::err_termKey;
        seen.left = MissionCondition::LeftIntArr;
        seen.right = MissionCondition::RightIntArr;
        seen.rt0 = MissionCondition::RT0;
        seen.rt1 = MissionCondition::RT1;
        return seen;
    };
    // v asks what x asks: its own mission and key are recorded.
    const char* order[] = {"x", "y", "w", "z", "v", "y"};
    std::vector<Seen> alone;
    // The index picks both the mission and the starting values. "y" is asked at places 1 and 5 and
    // leaves the second RightIntArr item alone, so that item must read -1 the first time and -5
    // the second. A repeat that restored the whole array from the first answer would bring back
    // -1.
    for (int i = 0; i < 6; ++i) alone.push_back(close(order[i], i));
    EXPECT_FALSE(alone[0].closes);
    EXPECT_EQ(alone[0].err, "x/close_2");
    EXPECT_EQ(alone[4].err, "v/close_2");
    EXPECT_TRUE(alone[1].closes);
    EXPECT_EQ(alone[1].right, (std::array<int32_t, 2>{-9, -1}))
        << "a day window that leaves the second alone";
    EXPECT_NE(alone[2].curType, alone[3].curType) << "3 and 3.0 compare differently";
    {
        // The pass lasts as long as this object. The same questions with the same starting values
        // must now match the results collected outside a pass.
        const MissionCFG::Pass pass;
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(order[i]);
            EXPECT_TRUE(close(order[i], i) == alone[i]);
        }
        // The time: before the day window opens, in the same pass.
        SetNow(kMidnight + 100);
        // Only 100 s into the day the window from 3600 s is closed. A remembered answer therefore
        // may not outlive a clock change, even within one pass.
        EXPECT_FALSE(close("y").closes);
        SetNow(kNoon);
        EXPECT_TRUE(close("y").closes);
        // The role data, which changes only between passes (or with the pass forgotten).
        Role(R"({"any": {"k": {"value": 2}}})");
        // Answers kept in a pass do not have to notice new role data, so code that changes it
        // inside a pass must call this before asking again.
        MissionCFG::ForgetPass();
        EXPECT_FALSE(close("w").closes);
    }
    Role(R"({"any": {"k": {"value": 3}}})");
    {
        const MissionCFG::Pass pass;
        EXPECT_TRUE(close("w").closes);
    }
    // The term's content: a new table asks for more.
    install(mission({atLeast("4")}));
    {
        const MissionCFG::Pass pass;
        EXPECT_TRUE(close("z").closes);
        // "w" now requires 4 and the role has 3, while "z" still requires 3.0 and closes. The
        // changed answer comes from the term's new content, not from the role data.
        EXPECT_FALSE(close("w").closes);
    }
}

// Parameter objects are handed out from a fixed ring and reused. The twentieth further call
// returns the first object with new content, so a pointer must not be kept across many calls.
// Without a separate configuration id, the mission id fills "cfgMissId".
TEST_F(MissionTermsTest, ParameterRingAndSharedPair) {
    MissTermParam* first = MissTermParam::GetPm(kArea, "m", "k", true);
    EXPECT_EQ(first->cfgMissId, "m");
    MissTermParam* last = nullptr;
    for (int i = 0; i < 20; ++i)
        last = MissTermParam::GetPm(kArea, "m" + std::to_string(i), "k", false, "cfg");
    EXPECT_EQ(last, first);
    EXPECT_EQ(last->missId, "m19");
    EXPECT_EQ(last->cfgMissId, "cfg");
    MissValDataCls::Instance().num = 3;
    MissValDataCls::Instance().name = "n";
    // Dispose clears the fields and the single instance stays usable, so its next user starts from
    // 0 and an empty name.
    MissValDataCls::Instance().Dispose();
    EXPECT_EQ(MissValDataCls::Instance().num, 0);
    EXPECT_TRUE(MissValDataCls::Instance().name.empty());
}

// The report lists each term of the mission with its result at the given time, followed by the
// running state, server time and mission record. A missing configuration or "ruleObj" ends it
// early with a short message.
TEST_F(MissionTermsTest, GameMasterReport) {
    EXPECT_EQ(MissionFun::GetMissTermsResult(kArea, "nocfg", "", "", kNoon), "missCfg Null.");
    EXPECT_EQ(MissionFun::GetMissTermsResult(kArea, "bare", "", "", kNoon), "ruleObj null.");
    const std::string report = MissionFun::GetMissTermsResult(kArea, "m", "", "", kNoon);
    // Searching backwards from position 0 can match only at the start of the text, which makes
    // this a test for the prefix.
    EXPECT_EQ(report.rfind(" 传入时间 = " + std::to_string(kNoon), 0), 0u);
    EXPECT_NE(report.find(" yes(传入时间) = true \n"), std::string::npos);
    EXPECT_NE(report.find(" no(传入时间) = false \n"), std::string::npos);
    // A term that throws gets its own line and does not end the report; the sections checked below
    // still follow.
    EXPECT_NE(report.find(" broken(传入时间) 判定出错了 \n"), std::string::npos);
    EXPECT_NE(report.find(" IsRunning(当前) = True\n"), std::string::npos);
    EXPECT_NE(report.find("isRunning & checkEndTs(当前) = "), std::string::npos);
    EXPECT_NE(report.find(" srvInfo\n       timestamp = " + std::to_string(kNoon)), std::string::npos);
    EXPECT_NE(report.find(" missObj = {"), std::string::npos);
}

}  // namespace
}  // namespace tez
