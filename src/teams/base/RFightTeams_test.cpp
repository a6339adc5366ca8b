/*
 * Checks how team records, fight flags and general data in the role data turn into the answers
 * that RFightTeams gives. Most tests load a small JSON role through SetRole, call the static
 * getters and compare the results with a table of cases. Role data, configuration tables and hooks
 * are global state, so each test puts back what it changed before it ends. Hooks installed here
 * write to local variables, which makes that reset necessary and not just tidy.
 */
#include "teams/base/RFightTeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {
namespace {

// Builds the records by hand instead of from JSON. Team 2 and slot 3 differ on purpose, so a
// mix-up of the two indexes would show.
TEST(RFightTeams, TeamRecordsByIndexAndSlot) {
    RoleDataClass::ResetForTests();
    EXPECT_EQ(RFightTeams::GetFightTeamGenData(0), nullptr);  // no role data yet
    // The team dictionary has to exist before a team can be set in it; without it the lookup above
    // gives null.
    RoleDataClass::Instance().armys = DataDictionary::GetObject();
    auto team = std::make_shared<FightTeamDicCls>();
    team->Init();
    auto slot = std::make_shared<FightTeamGenDicCls>();
    team->teamGens->Set(RFightTeams::GetTeamGenKey(3), slot);
    RoleDataClass::Instance().armys->Set(RFightTeams::GetTeamKey(2), team);
    EXPECT_EQ(RFightTeams::GetFightTeamGenData(2), team);
    EXPECT_EQ(RFightTeams::GetTeamGenFromData(team.get(), 3), slot);
    // An unfilled slot and a null team both give null, so callers can chain the two lookups and
    // test once at the end.
    EXPECT_EQ(RFightTeams::GetTeamGenFromData(team.get(), 0), nullptr);
    EXPECT_EQ(RFightTeams::GetTeamGenFromData(nullptr, 3), nullptr);
    EXPECT_EQ(RFightTeams::GetTeamGenKey(12), "teamGen12");
    RoleDataClass::ResetForTests();
}

// The role data as a push leaves it.
void SetRole(const std::string& json) {
    // The reset comes first so that nothing from an earlier case survives into the next one.
    RoleDataClass::ResetForTests();
    RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
}

// The team state: busy while its working time is ahead, else travelling while the map says so.
TEST(RFightTeams, ATeamsStateAndItsLeaderAndCity) {
    // Team 1 has a leader in slot 0, team 2 has an empty member list, and team 3 is absent, which
    // covers the three answers of hasTeamGen.
    SetRole(R"({"armys":{"team1":{"index":1,"city":"c_ye","state":2,"working_time":0,
        "teamGens":{"teamGen0":{"id":"g_caocao"}}},"team2":{"index":2,"teamGens":{}}}})");
    const auto team = RFightTeams::GetFightTeamGenData(1);
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(RFightTeams::hasTeamGen(1));
    EXPECT_FALSE(RFightTeams::hasTeamGen(2)) << "no members";
    EXPECT_FALSE(RFightTeams::hasTeamGen(3)) << "no team";
    EXPECT_EQ(RFightTeams::GetTeamLeaderGenId(team.get()), "g_caocao");
    EXPECT_EQ(RFightTeams::GetTeamLeaderGenId(RFightTeams::GetFightTeamGenData(2).get()), "");
    EXPECT_EQ(RFightTeams::GetTeamCity(team.get()), "c_ye");
    EXPECT_EQ(RFightTeams::GetTeamCity(nullptr), "");
    std::vector<int> asked;
    bool travelling = false;
    // The hook holds references to asked and travelling, so each case can change the map's answer
    // without installing it again.
    RFightTeams::isTeamMoving.Install([&](int index) {
        asked.push_back(index);
        return travelling;
    });
    struct Case {
        const char* name;
        int64_t workingFromNow;
        bool travelling;
        int state;
        int64_t endTs;  // from now; 0 idle
    };
    // The last case leaves travelling true on purpose: the stored state 2 must win over the map's
    // 1 while the working time is still ahead. Travelling has no end time, so its end stays 0.
    for (const Case& c : std::vector<Case>{{"idle", -10, false, 0, 0},
                                           {"on its way on the map", -10, true, 1, 0},
                                           {"busy: the stored state", 100, true, 2, 100}}) {
        SCOPED_TRACE(c.name);
        // The getters read the clock again after this line; margins of 10 and 100 s keep a second
        // ticking over from changing the outcome.
        const int64_t now = GameTime::GetTimestamp();
        team->working_time = static_cast<int32_t>(now + c.workingFromNow);
        travelling = c.travelling;
        EXPECT_EQ(RFightTeams::GetFtTeamState(team.get()), c.state);
        // An expected 0 is the plain value 0, not an offset; otherwise the end is working_time
        // itself, here now + 100.
        EXPECT_EQ(RFightTeams::GetFtTeamStateEndTs(team.get()), c.endTs == 0 ? 0 : now + c.endTs);
    }
    EXPECT_EQ(asked.front(), 1) << "asked for the team's own index";
    EXPECT_EQ(RFightTeams::GetFtTeamState(nullptr), -1);
    EXPECT_EQ(RFightTeams::GetFtTeamStateEndTs(nullptr), -1);
    // Must happen before the captured locals go out of scope, or a later call would use dangling
    // references.
    RFightTeams::isTeamMoving.ResetForTests();
    RoleDataClass::ResetForTests();
}

TEST(RFightTeams, TheRunningFightAndItsStoredBattle) {
    struct Case {
        const char* name;
        const char* role;
        bool fighting;
        const char* data;
    };
    // The flag and the battle string are read independently, so either may be present without the
    // other. The string is the first non-empty one by team index: fight0 is empty, so B2 is
    // returned and B3 is not reached. Index 4 is still searched, index 5 is not.
    const Case cases[] = {
        {"no role data", "{}", false, ""},
        {"flag 1, battle of team 2",
         R"({"ints":{"isFight":{"value":1}},"strings":{"fight0":{"value":""},"fight2":{"value":"B2"},"fight3":{"value":"B3"}}})",
         true, "B2"},
        {"flag 0 keeps the string readable",
         R"({"ints":{"isFight":{"value":0}},"strings":{"fight4":{"value":"B4"}}})", false, "B4"},
        {"only 1 is a fight", R"({"ints":{"isFight":{"value":2}}})", false, ""},
        {"team 5 is past the army cap",
         R"({"ints":{"isFight":{"value":1}},"strings":{"fight5":{"value":"B5"}}})", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRole(c.role);
        EXPECT_EQ(RFightTeams::CaseFighting(), c.fighting);
        EXPECT_EQ(RFightTeams::GetFightDataString(), c.data);
    }
    EXPECT_EQ(RFightTeams::GetFightDataKey(3), "fight3");
    RoleDataClass::ResetForTests();
}

TEST(RFightTeams, TheWayIntoTheBattleActsOnlyWhileFighting) {
    std::vector<std::string> calls;
    // Both hooks append to one list, so the test sees their order as well as whether they ran.
    RFightTeams::recordModState.Install([&calls] { calls.push_back("record"); });
    RFightTeams::backToMainMapMod.Install(
        [&calls](bool force) { calls.push_back(force ? "back forced" : "back"); });
    SetRole(R"({"ints":{"isFight":{"value":0}}})");
    // With the flag at 0 even the argument true reaches neither hook.
    RFightTeams::OpenFightWarChessMod(true);
    EXPECT_TRUE(calls.empty());
    SetRole(R"({"ints":{"isFight":{"value":1}}})");
    RFightTeams::OpenFightWarChessMod(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
    calls.clear();
    // The argument true adds the record step, which must come before the map is left; the way back
    // is unforced in both calls.
    RFightTeams::OpenFightWarChessMod(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"record", "back"}));
    RFightTeams::recordModState.ResetForTests();
    RFightTeams::backToMainMapMod.ResetForTests();
    RoleDataClass::ResetForTests();
}

}  // namespace
}  // namespace tez::test

namespace tez::test {
namespace {

// Power, cost, level and names over the generals found in "gens": members first, then the
// king-sign general and the doctor; a member missing from "gens" counts for nothing.
TEST(RFightTeams, ATeamsPowerLevelAndNames) {
    GameCFG::ResetForTests();
    // Pairs of level and cost: a general of level 1 needs 5 power, one of level 10 needs 20.
    GameCFG::SetConfigForTests(
        "basic", TezJson::JsonMapper::ToObject(R"({"public":{"action_power_cost":[[1,5],[10,20]]}})"));
    GameCFG::SetConfigForTests("genCon",
                               TezJson::JsonMapper::ToObject(
                                   R"({"g_a":{"xing":"关","ming":"羽"},"g_b":{"xing":"张","ming":"飞"},
                                                 "g_k":{"xing":"刘","ming":"备"}})"));
    GenCFG::ResetForTests();
    struct Case {
        const char* name;
        const char* gens;  // each general's level and action power
        const char* team;
        int power, needMin, lv;
        const char* king;
    };
    // In the first case 30 covers 20 and 10 covers 5, so the lowest power, 10, is returned. In the
    // second g_a has 15 of its 20 and is the only one lacking, so 15 wins although g_b has just
    // 10. The needed minimum is 5 in both, which is g_b's cost. In the third the king's 3 of 20
    // sets the power, while the level stays g_a's 10. With nobody found the answers are 999, -1
    // and 0.
    const Case cases[] = {
        {"none lacks: the weakest",
         R"({"g_a":{"id":"g_a","lv":10,"action_power":30},"g_b":{"id":"g_b","lv":1,"action_power":10}})",
         R"({"teamGens":{"teamGen0":{"id":"g_a"},"teamGen1":{"id":"g_b"}}})", 10, 5, 11, "--"},
        {"one lacks: the weakest lacking",
         R"({"g_a":{"id":"g_a","lv":10,"action_power":15},"g_b":{"id":"g_b","lv":1,"action_power":10}})",
         R"({"teamGens":{"teamGen0":{"id":"g_a"},"teamGen1":{"id":"g_b"}}})", 15, 5, 11, "--"},
        {"the king counts for power, not for level",
         R"({"g_a":{"id":"g_a","lv":10,"action_power":40},"g_k":{"id":"g_k","lv":10,"action_power":3}})",
         R"({"starGenID":"g_k","teamGens":{"teamGen0":{"id":"g_a"}}})", 3, 20, 10, "刘备"},
        {"nobody found", R"({})", R"({"teamGens":{"teamGen0":{"id":"g_a"}}})", 999, -1, 0, "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRole(std::string(R"({"gens":)") + c.gens + R"(,"armys":{"team0":)" + c.team + "}}");
        const auto team = RFightTeams::GetFightTeamGenData(0);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(RFightTeams::GetTeamPower(team.get()), c.power);
        EXPECT_EQ(RFightTeams::GetTeamNeedMinPower(team.get()), c.needMin);
        EXPECT_EQ(RFightTeams::GetTeamLv(team.get()), c.lv);
        EXPECT_EQ(RFightTeams::GetTeamKingName(team.get()), c.king);
        EXPECT_EQ(RFightTeams::GetTeamDoctorName(team.get()), "--");
    }
    // A null team gives the same 999 as a team whose generals are not found.
    EXPECT_EQ(RFightTeams::GetTeamPower(nullptr), 999);
    EXPECT_EQ(RFightTeams::GetTeamKingName(nullptr), "--");
    // The default name joins xing and ming and appends 队.
    EXPECT_EQ(RFightTeams::GetTeamName("g_a"), "关羽队");
    // By index: the team's own name before its leader's default; "" for a missing team.
    SetRole(R"({"armys":{"team0":{"teamName":"先锋","teamGens":{"teamGen0":{"id":"g_a"}}},
        "team1":{"teamGens":{"teamGen0":{"id":"g_b"}}}}})");
    // This role has no "gens", so the default name of team 1 comes from its leader's id and the
    // configuration alone.
    EXPECT_EQ(RFightTeams::GetTeamNameIndex(0), "先锋");
    EXPECT_EQ(RFightTeams::GetTeamNameIndex(1), "张飞队");
    EXPECT_EQ(RFightTeams::GetTeamNameIndex(2), "");
    EXPECT_EQ(RFightTeams::GetTeamNameIndex(-1), "");
    RoleDataClass::ResetForTests();
    GenCFG::ResetForTests();
    GameCFG::ResetForTests();
}

}  // namespace
}  // namespace tez::test
