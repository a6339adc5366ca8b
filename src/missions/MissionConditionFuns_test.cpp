// The term engine's data functions over a fixture role on a stepped server clock, through the
// real registrations of the missions and the role-data readers.
#include <gtest/gtest.h>

#include <string>

#include "app/GameTime.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "missions/MissionConditionFuns.h"
#include "missions/MissionFun.h"
#include "missions/MissionTermReport.h"
#include "missions/MissionsRegistration.h"
#include "missions/base/MissionCondition.h"
#include "roledata/RoleDataClass.h"
#include "roledata/SrvWorld.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

// Start of a calendar day on the fixture's clock and also the server's real open time, so day
// counts can be read straight from a row's offset. At noon three days later 3.5 days have passed,
// and the expected run day is 3.
constexpr int64_t kMidnight = 1'707'494'400;  // Saturday 2024-02-10 00:00:00 at UTC+8
// Noon leaves twelve hours on either side: a start 600 s earlier or a payment 60 s earlier still
// falls on the same day, while subtracting kDay lands on the day before.
constexpr int64_t kNoon = kMidnight + 12 * 3600;
constexpr int64_t kDay = 86400;
// Must match the table name installed below and the area entry in missInfo, since the missions and
// their stored states are looked up through it.
constexpr const char* kArea = "P_Nor_Miss";

std::string N(int64_t v) {
    return std::to_string(v);
}

// Works on process-wide state: installed tables, the role data singleton, the server clock and the
// current account. The constructor puts these in a known state for each test, and the test bodies
// then merge small patches over it.
class MissionConditionFunsTest : public test::MissionAndMapTablesTest {
  protected:
    MissionConditionFunsTest() {
        RegisterRoleDataReaders();
        RegisterMissions();
        MessageManager::ResetForTests();
        SetNow(kNoon);
        // Ties the short key "nor" to this area and names "nor_miss" as the root of its stored
        // states. Rows such as ["nor", "m", "2"] address a mission by that short key; "zz" is
        // absent here and stands for an unknown area.
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // The position in vip_LvNum is the level: 100 points reach index 2, so "3" with ">=" fails
        // for the base role, and 1000 points reach index 3.
        Install("basic", test::Js(R"({"ver": 1, "public": {"vip_LvNum": [0, 10, 100, 1000, 10000]},
                                      "gen": {"genRedifNumLmtCoef": 10}})"));
        // Gives g1, whose officialId is "o5", office level 5. The record of g2 names no office,
        // and its row expects -1, not 0.
        Install("official",
                test::Js(R"({"ver": 1, "official": {"officials0": [{"key": "o5", "level": 5}]}})"));
        // Mission "m" has named terms for miss_checkTermList but no finish term, whereas "x" and
        // "y" each have a finish_0 that asks whether the other can finish. The term "broken" lacks
        // the mainPar that its nowTimeComp siblings have, and the counting test places it where
        // evaluation should already have stopped.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "m": {"type": 0, "name": "m", "actionType": 0, "ruleObj": {
                "yes": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0},
                "yes2": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0},
                "no": {"handleMode": "weekJudge", "mainPar": []},
                "no2": {"handleMode": "weekJudge", "mainPar": []},
                "broken": {"handleMode": "nowTimeComp", "extPar": 0}}},
            "x": {"type": 0, "name": "x", "actionType": 0, "ruleObj": {"finish_0":
                {"handleMode": "dataComp", "handleData": ["fun", "miss_canFinish"], "mainPar": "y", "extPar": 1}}},
            "y": {"type": 0, "name": "y", "actionType": 0, "ruleObj": {"finish_0":
                {"handleMode": "dataComp", "handleData": ["fun", "miss_canFinish"], "mainPar": "x", "extPar": 1}}}})"));
        RoleDataClass::Instance().Init();
        // Mission states go in under their own root, and BaseRole has no "nor_miss" key, so the
        // later merges leave them in place. With "m" started 600 s before noon, miss_getStartFen
        // gives 600 / 60 = 10; one day later miss_getStartDay gives 1.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({
            "m": {"cfgMissId": "m", "state": 1, "start_timestamp": )" + N(kNoon - 600) +
                                                                         R"(,
                  "ints": {"k": {"value": 5}}},
            "x": {"cfgMissId": "x", "state": 1}, "y": {"cfgMissId": "y", "state": 1}})"));
        Role(BaseRole());
        // The list rows depend on these two values: 7 is in ["1", "7"], so srv_caseInList holds
        // with target 1, while "r2" is not in ["r1"], so caseInRIDList holds with target 0.
        AccountCls::current_srv_index = 7;
        AccountCls::current_role_id = "r2";
        SrvWorld::openTimeReal = kMidnight;
    }
    ~MissionConditionFunsTest() override {
        // The clock, server times and account are static and would otherwise carry over into the
        // next test run in this process.
        GameTime::ResetForTests();
        SrvWorld::ResetForTests();
        AccountCls::current_srv_index = -1;
        AccountCls::current_role_id.clear();
    }
    // The fixture role, as the role data's merge takes a server's data.
    static std::string BaseRole() {
        // The values are chosen so that near misses differ. The works list names bldg_government
        // twice, so its virtual level is 5 + 2 = 7 while its plain level stays 5. 3659 s of play
        // must cut down to 60 minutes. team1 has no generals, so one team counts as not empty. The
        // day_any counter is valid on the day of day_any_timestamp and reads 0 a day later.
        return R"({"basic": {"nick": "p"}, "materials": {"vips": 100}, "map_info": {"map_id": "root1"},
            "gens": {"g1": {"id": "g1", "exp": 10, "lv": 30, "awake_times": 2, "officialId": "o5",
                            "skills": {"s0": {"id": "k1", "lv": 3}, "s2": {"id": "", "lv": 9}},
                            "skills_ext": {"s0": {"id": "k2", "lv": 2}}},
                     "g2": {"id": "g2", "exp": 0, "lv": 50, "num": 3}},
            "work_gens": {"g1": {"id": "g1", "work_type": 1}, "g3": {"id": "g3", "work_type": 0, "work_id": "g1"},
                          "g4": {"id": "g4", "work_type": 2, "work_id": "bldg_mint"}},
            "armys": {"team0": {"index": 0, "city": "c1", "starGenID": "g1",
                                "teamGens": {"teamGen0": {"id": "g1", "life": 100}}},
                      "team1": {"index": 1, "city": "c2"}},
            "builds": {"bldg_government": {"id": "bldg_government", "lv": 5}},
            "work_builds": {"0": {"key": "0", "works": "bldg_government,bldg_mint,bldg_government"}},
            "pays": {"p1": {"create_time": )" +
               N(kNoon - kDay) + R"(}, "p2": {"create_time": )" + N(kNoon - 60) + R"(}},
            "timestamps": {"day_any_timestamp": {"value": )" +
               N(kNoon) + R"(},
                           "zxq_card_endtime": {"value": )" +
               N(kNoon + 2 * kDay) + R"(}},
            "ints": {"meimo_card_perma": {"value": 1}},
            "any": {"numGet_3_prop1": {"value": 9}, "shop_buy_times_0g7": {"value": 4},
                    "atkCityFailTimes_root1_c1": {"value": 2},
                    "login_playing_sec_v0": {"value": 3659}},
            "day_any": {"comp_num_gp_g": {"value": 2}}})";
    }
    // Takes seconds like the constants above; the clock sync is given milliseconds.
    static void SetNow(int64_t ts) { GameTime::ReTimeSyns(0, ts * 1000); }
    // Merges instead of replacing, so a patch needs just the fields it changes: {"gens": {"g1":
    // {"lv": 29}}} leaves the rest of g1 as it was. Merging BaseRole again puts back the values it
    // names, but would not remove a key that a patch had added.
    static void Role(const std::string& json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
    // 1 holds, 0 does not, -1 the evaluation raised (after the guard logged it).
    static int Fun(const std::string& name, const std::string& mainPar, const std::string& extPar,
                   int64_t ts = kNoon) {
        // Both parameters are pasted in as raw JSON, so a string argument must bring its own
        // quotes: "m" in quotes is a string, 30 a number. The wrong-kind rows rely on this
        // difference.
        const std::string term = R"({"handleMode": "dataComp", "handleData": ["fun", ")" + name +
                                 R"("], "mainPar": )" + mainPar + R"(, "extPar": )" + extPar + "}";
        try {
            // The asking mission is fixed to "m", which is what short forms such as ["k", "5"] or
            // ["10"] refer to. The ts argument does not move the server clock; a caller that
            // passes another time must also call SetNow with it.
            return MissionCondition::GetTermResult(kArea, test::Js(term), "m", ts, "t");
        } catch (const std::exception&) {
            return -1;
        }
    }
};

// Rows group by parameter form and probe the edges. The card ending 48 h after noon shows 3 days
// left, 1 at its end second and -1 a second later, never 0. The run-day cycle [7, 0] holds on days
// 0, 7 and 14 but not 3; a cycle of 0 compares the plain day, and -1 with 0 holds on day 3 as
// well. A short tuple or an unknown relation gives 0, while a parameter of the wrong kind raises.
TEST_F(MissionConditionFunsTest, EachFamilyReadsItsValueAndCompares) {
    struct Case {
        const char* name;
        std::string mainPar, extPar;
        std::string role;  // merged into the role before the evaluation, "" for none
        int64_t ts;
        int result;
    } cases[] = {
        // count form; VIP 2 at 100 points, 3 from 1000
        {"getVip", "3", R"(">=")", "", kNoon, 0},
        {"getVip", "3", R"(">=")", R"({"materials": {"vips": 1000}})", kNoon, 1},
        {"getVip", "3", R"(">=")", R"({"materials": {"vips": 10000}})", kNoon, 1},
        {"GetBuildLv(bldg_government)", "5", R"("==")", "", kNoon, 1},
        {"GetBuildLv(bldg_mint)", "0", R"("==")", "", kNoon, 1},
        {"GetGenNum", "1", R"("==")", "", kNoon, 1},  // g2 has no experience
        {"GetTeamNumNotEmpty", "1", R"("==")", "", kNoon, 1},
        {"getPlayingMinutes", "60", R"("==")", "", kNoon, 1},
        {"lastPayBetweenDayFun", "0", R"("==")", "", kNoon, 1},
        {"getPayContinueDays", "2", R"("==")", "", kNoon, 1},  // today and yesterday
        {"getPayContinueDays", "1", R"("==")",
         R"({"pays": {"p1": {"create_time": )" + N(kNoon - 2 * kDay) + "}}}", kNoon, 1},  // a gap yesterday
        {"GetZXMonthCardDayNumLeft", "3", R"("==")", "", kNoon, 1},
        {"GetZXMonthCardDayNumLeft", "1", R"("==")", "", kNoon + 2 * kDay, 1},  // the end second
        {"GetZXMonthCardDayNumLeft", "-1", R"("==")", "", kNoon + 2 * kDay + 1, 1},
        {"getSrvRealRunDayNum", "3", R"("==")", "", kNoon + 3 * kDay, 1},
        {"curTimeStamp", "0", R"(">")", "", kNoon, 1},
        {"getVip", "3", R"("=>")", R"({"materials": {"vips": 1000}})", kNoon, 0},  // no such relation
        // keyed count form
        {"GetGenLv", R"(["g1", "30"])", R"(">=")", "", kNoon, 1},
        {"GetGenLv", R"(["g1", "30"])", R"(">=")", R"({"gens": {"g1": {"lv": 29}}})", kNoon, 0},
        {"GetGenLv", R"(["g1", "30"])", R"(">=")", R"({"gens": {"g1": {"lv": 31}}})", kNoon, 1},
        {"GetGenLv", R"(["g9", "0"])", R"("==")", "", kNoon, 1},
        {"GetGenOfficialLv", R"(["g1", "5"])", R"("==")", "", kNoon, 1},
        {"GetGenOfficialLv", R"(["g2", "-1"])", R"("==")", "", kNoon, 1},
        {"GetBuildVirtualLv", R"(["bldg_government", "7"])", R"("==")", "", kNoon, 1},
        {"getDayGpMissCompNum", R"(["g", "2"])", R"("==")", "", kNoon, 1},
        {"getDayGpMissCompNum", R"(["g", "0"])", R"("==")", "", kNoon + kDay, 1},  // stamped yesterday
        {"GetGenLv", R"(["g1"])", R"(">=")", "", kNoon, 0},                        // short tuple
        // parameter count and cycle forms; the real open day is today
        {"GetGenNum_LvUpper", "[30, 2]", R"("==")", "", kNoon, 1},  // every record counts
        {"GetGenNum_OfficialLvUpper", "[5, 1]", R"("==")", "", kNoon, 1},
        {"GetGenNum_LvUpper", "[40, 1]", R"("==")", "", kNoon, 1},  // the office criterion is cleared
        {"GetTeamGenNumFromBiggestTeam", "[3, 2]", R"("==")", "", kNoon, 1},
        {"getSrvRealRunDayNumCircle", "[7, 0]", R"("==")", "", kNoon, 1},
        {"getSrvRealRunDayNumCircle", "[7, 0]", R"("==")", "", kNoon + 7 * kDay, 1},
        {"getSrvRealRunDayNumCircle", "[7, 0]", R"("==")", "", kNoon + 14 * kDay, 1},
        {"getSrvRealRunDayNumCircle", "[7, 0]", R"("==")", "", kNoon + 3 * kDay, 0},
        {"getSrvRealRunDayNumCircle", "[0, 14]", R"("==")", "", kNoon + 14 * kDay, 1},
        {"getSrvRealRunDayNumCircle", "[-1, 0]", R"("==")", "", kNoon + 3 * kDay, 1},
        // pair count, skills, type-and-id
        {"shop_GetNorGoodBuyTimes", R"(["0", "g7", "4"])", R"("==")", "", kNoon, 1},
        {"GetGenSkillNum_lvUpper", R"(["g1", "2", "2"])", R"("==")", "", kNoon,
         1},  // the empty slot not counted
        {"typeIDNumGet", R"(["3", "prop1", "10"])", R"(">=")", "", kNoon, 0},
        {"typeIDNumGet", R"(["3", "prop1", "10"])", R"(">=")",
         R"({"any": {"numGet_3_prop1": {"value": 10}}})", kNoon, 1},
        // truth form
        {"miss_isComplete", R"("m")", "0", "", kNoon, 1},
        {"HasGen", R"("g2")", "1", "", kNoon, 0},
        {"isGenActive", R"("g1")", "1", "", kNoon, 1},
        {"CaseGenInFtTeam", R"("g3")", "1", "", kNoon, 1},  // the vice of a team general
        {"CaseGenInFtTeam", R"("g4")", "1", "", kNoon, 0},  // a building officer
        {"CaseGenTeamInCity", R"(["c1", "g1", "1"])", "1", "", kNoon, 1},
        {"CaseGenTeamInCity", R"(["c1", "g1", "2"])", "1", "", kNoon, 0},
        {"CaseGenTeamInCity", R"(["c2", "any", "0"])", "1", "", kNoon, 1},
        {"CaseCardActive", R"("zxq_card")", "1", "", kNoon, 1},
        {"CaseCardActive", R"("zxq_card")", "1", "", kNoon + 2 * kDay + 1, 0},
        {"CaseCardActive", R"("meimo_card_perma")", "1", "", kNoon, 1},
        {"area_miss_state", R"(["m", "1"])", "1", "", kNoon, 1},
        {"area_miss_state", R"(["nor", "m", "2"])", "1", "", kNoon, 0},
        // list membership
        {"srv_caseInList", R"(["1", "7"])", "1", "", kNoon, 1},
        {"caseInRIDList", R"(["r1"])", "0", "", kNoon, 1},
        // other-area missions: an unknown short key
        {"area_miss_isRunning", R"(["zz", "m"])", "0", "", kNoon, 1},
        {"area_miss_isComplete", R"(["zz", "m"])", "0", "", kNoon, 0},
        {"area_miss_isComplete", R"(["zz", "m"])", "1", "", kNoon, 0},
        {"area_miss_isRunning", R"(["nor", "m"])", "1", "", kNoon, 1},
        // forms of their own
        {"miss_getIntOrFloat", R"(["k", "5"])", R"("==")", "", kNoon, 1},
        {"miss_getIntOrFloat", R"(["nor", "m", "k", "5"])", R"("==")", "", kNoon, 1},
        {"miss_getIntOrFloat", R"(["none", "0"])", R"("==")", "", kNoon, 1},
        {"miss_getStartFen", R"(["10"])", R"("==")", "", kNoon, 1},  // started ten minutes ago
        {"miss_getStartDay", R"(["m", "1"])", R"("==")", "", kNoon + kDay, 1},
        {"miss_getEndDay", "[]", R"("==")", "", kNoon, 0},
        {"city_GetNorAtkFailTimes", R"(["c1", "2"])", R"("==")", "", kNoon, 1},
        {"city_GetNorAtkFailTimes", R"(["c1", "2", "x"])", R"("==")", "", kNoon, 0},
        {"CasePveMapID", R"("root1")", "1", "", kNoon, 1},
        {"CasePveMapID", R"("root1")", "0", "", kNoon, 0},
        {"special_forceMathchTerm", "0", "1", "", kNoon, 1},
        {"special_forceMathchTerm", "0", "0", "", kNoon, 0},
        {"GetTeamSoldierPercent", "[9, 0]", R"(">=")", "", kNoon, 0},   // no such team
        {"GetTeamSoldierPercent", "[0, 33]", R"(">=")", "", kNoon, 1},  // 100 of 300 soldiers
        {"GetTeamSoldierPercent", "[0, 34]", R"(">=")", "", kNoon, 0},
        {"GetTeamSoldierPercent", "[0, 100]", R"(">=")",
         R"({"armys": {"team0": {"teamGens": {"teamGen0": {"life": 1200}}}}})", kNoon, 1},  // clamped to 1
        {"GetScale_RedifDivBarrackTop", "0", R"("==")", "", kNoon, 1},  // no reserve cap yet
        // Weeks as the clock counts them from time 0 (whose week the clock starts on Tuesday
        // 1969-12-30, its day start cutting toward zero before the epoch).
        {"getWeeksFrom1970", "0", "2822", "", kNoon, 1},
        {"getWeeksFrom1970", "2", "1", "", kNoon + 7 * kDay, 1},
        // wrong kinds: the guard logs and raises
        {"GetGenLv", R"(["g1", 30])", R"(">=")", "", kNoon, -1},
        {"getVip", R"("3")", R"(">=")", "", kNoon, -1},
        {"isGenActive", "5", "1", "", kNoon, -1},
    };
    for (const Case& c : cases) {
        // Many rows share a function name, so the parameters and the patch are needed to tell
        // which one failed.
        SCOPED_TRACE(std::string(c.name) + " " + c.mainPar + " " + c.extPar + " " + c.role);
        if (!c.role.empty()) Role(c.role);
        SetNow(c.ts);
        EXPECT_EQ(Fun(c.name, c.mainPar, c.extPar, c.ts), c.result);
        // Later rows expect the base values, for example vips back at 100 after a row set 1000.
        // The clock needs no such reset because every row sets it before evaluating.
        if (!c.role.empty()) Role(BaseRole());
    }
    // Three rows expect -1, and they account for all of these errors. Rows that give 0 for a short
    // tuple or an unknown relation must therefore not pass through the guard.
    EXPECT_EQ(log.Count(platform::LogType::Error, "GetConditionResultErr"), 3);
    // The logged parameters are re-serialized JSON, which is why the space in the row's ["g1", 30]
    // is missing here. The final "t" is the tag that Fun passes in.
    EXPECT_TRUE(
        log.Contains(R"(GetConditionResultErr P_Nor_Miss m dataComp ["g1",30] ">=" ["fun","GetGenLv"] t)"));
}

// MissionTermReport is static and holds the latest recorded comparison, so it must be read right
// after the evaluation of interest, and the order of the calls in this test matters.
TEST_F(MissionConditionFunsTest, TheCounterFunctionsRecordTheirTypeAndId) {
    EXPECT_EQ(Fun("typeIDNumGet", R"(["3", "prop1", "9"])", R"("==")"), 1);
    // any_cast needs the exact stored type and throws otherwise, so these lines also fix the
    // types: the type text "3" is stored as an int32_t, the id as a string and the counter as an
    // int64_t.
    EXPECT_EQ(std::any_cast<int32_t>(MissionTermReport::Pm0.value), 3);
    EXPECT_EQ(std::any_cast<std::string>(MissionTermReport::Pm1.value), "prop1");
    EXPECT_EQ(std::any_cast<int64_t>(MissionTermReport::CurValue.value), 9);
    // A short tuple records nothing: the report keeps the previous comparison.
    EXPECT_EQ(Fun("typeIDNumCost", R"(["3", "prop1"])", R"("==")"), 0);
    EXPECT_EQ(std::any_cast<int64_t>(MissionTermReport::CurValue.value), 9);
    // No counter exists for "pay7", so the count 0 equals the target and the term holds. This
    // function has no type parameter, and the id goes into Pm0 instead of Pm1.
    EXPECT_EQ(Fun("getPayIDTimes", R"(["pay7", "0"])", R"("==")"), 1);
    EXPECT_EQ(std::any_cast<std::string>(MissionTermReport::Pm0.value), "pay7");
}

// The third parameter is the number of terms that must hold, and counting stops once the answer is
// known. For ["yes", "no", "yes2"] with 2 the count goes 1, 1, 2 and the result is 1. A target of
// 0 reverses the sense: none may hold, so the first that does decides 0. A leading "!" negates a
// term, so "!no" counts.
TEST_F(MissionConditionFunsTest, CheckTermListCountsUntilItHasEnough) {
    struct Case {
        const char* keys;
        int n;
        int result;
    } cases[] = {
        {R"(["yes", "yes2", "broken"])", 2, 1},  // "broken" is never evaluated
        {R"(["yes", "no", "yes2"])", 2, 1},
        {R"(["no", "yes", "no2"])", 2, 0},
        {R"(["no", "no2"])", 0, 1},
        {R"(["no", "yes", "broken"])", 0, 0},  // stops at the first that holds
        {R"(["!no"])", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(Fun("miss_checkTermList", c.keys, std::to_string(c.n)), c.result);
        // The report shows the comparison as ">=" with the wanted count in every row, including
        // the target 0, where the result really depends on no term holding.
        EXPECT_EQ(MissionTermReport::Relation, ">=");
        EXPECT_EQ(std::any_cast<int32_t>(MissionTermReport::TarValue.value), c.n);
    }
    // Backs the two rows that end in "broken": their lists must be decided without the guard
    // logging a failed evaluation.
    EXPECT_EQ(log.Count(platform::LogType::Error, "GetConditionResultErr"), 0);
}

TEST_F(MissionConditionFunsTest, UnknownNamesAndTermsThatAskEachOther) {
    // An unknown name is an ordinary false with its own log message, so Fun gives 0 here and not
    // the -1 of a raised evaluation.
    EXPECT_EQ(Fun("GetBuildLv(bldg_nothing)", "0", R"("==")"), 0);
    // The x delimiter is required: the text contains a closing parenthesis followed by a quote,
    // which would end a plain raw string early.
    EXPECT_TRUE(log.Contains(R"x(unsupported H1 = ["fun","GetBuildLv(bldg_nothing)"])x"));
    EXPECT_EQ(Fun("getvip", "0", R"("==")"), 0);  // exact spelling only
    // Pins getVip to index 31. The loop below requires Find to return 31 for Name(31), so moving
    // the name within the table fails here even if the lookup stays consistent.
    EXPECT_EQ(MissionConditionFuns::Find("getVip"),
              MissionConditionFuns::Find(MissionConditionFuns::Name(31)));
    // The round trip also proves the names distinct: if two indices shared a name, Find could
    // return just one of them and the other would fail.
    for (int i = 0; i < MissionConditionFuns::kCount; ++i)
        EXPECT_EQ(MissionConditionFuns::Find(MissionConditionFuns::Name(i)), i);

    // "x" finishes when "y" can, and "y" when "x" can.
    log.Clear();
    // Without a depth limit this would recurse forever. The innermost evaluation is cut to false,
    // and since each finish_0 compares with 1, that false carries back up through every level to
    // "x".
    EXPECT_FALSE(MissionFun::CanMissFinish(kArea, "x", 0, true));
    // The log was cleared above, so the unsupported-name error is not counted. A single entry
    // means the cut is reported once, not again by each level on the way out.
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    // The fragment stops before the mission name, so the test does not depend on whether the limit
    // is reached in "x" or "y".
    EXPECT_TRUE(log.Contains("terms nested deeper than 16 levels, false: area = P_Nor_Miss mission = "));
    EXPECT_TRUE(log.Contains(" term = finish_0"));
    // The guard is clear again for the next evaluation.
    EXPECT_EQ(Fun("miss_canFinish", R"("m")", "0"), 0);  // "m" has no finish list: it can finish
    // Tells a real 0 from a forced one: had the depth not been unwound, the call above would also
    // give 0 but would log a second error.
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

// A value drawn once and kept would make all 2000 evaluations agree, giving 0 or 2000, both
// outside the bounds. At a chance of about 30% per draw some 600 hold, with a standard deviation
// near 20, so the bounds of 450 and 750 lie about seven deviations away and a chance failure is
// very unlikely.
TEST_F(MissionConditionFunsTest, RandomValueIsFreshEachTime) {
    int held = 0;
    // Adding the results counts the draws that hold; a raised evaluation would subtract one, so
    // repeated failures push the sum below the lower bound.
    for (int i = 0; i < 2000; ++i) held += Fun("special_randomValComp", "30", R"("<")");
    EXPECT_GT(held, 450);
    EXPECT_LT(held, 750);
}

}  // namespace
}  // namespace tez
