#include "teams/base/RFightTeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {
namespace {

TEST(RFightTeams, TeamRecordsByIndexAndSlot) {
    RoleDataClass::ResetForTests();
    EXPECT_EQ(RFightTeams::GetFightTeamGenData(0), nullptr);  // no role data yet
    RoleDataClass::Instance().armys = DataDictionary::GetObject();
    auto team = std::make_shared<FightTeamDicCls>();
    team->Init();
    auto slot = std::make_shared<FightTeamGenDicCls>();
    team->teamGens->Set(RFightTeams::GetTeamGenKey(3), slot);
    RoleDataClass::Instance().armys->Set(RFightTeams::GetTeamKey(2), team);
    EXPECT_EQ(RFightTeams::GetFightTeamGenData(2), team);
    EXPECT_EQ(RFightTeams::GetTeamGenFromData(team.get(), 3), slot);
    EXPECT_EQ(RFightTeams::GetTeamGenFromData(team.get(), 0), nullptr);
    EXPECT_EQ(RFightTeams::GetTeamGenFromData(nullptr, 3), nullptr);
    EXPECT_EQ(RFightTeams::GetTeamGenKey(12), "teamGen12");
    RoleDataClass::ResetForTests();
}

// The role data as a push leaves it.
void SetRole(const std::string& json) {
    RoleDataClass::ResetForTests();
    RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
}

TEST(RFightTeams, TheRunningFightAndItsStoredBattle) {
    struct Case {
        const char* name;
        const char* role;
        bool fighting;
        const char* data;
    };
    const Case cases[] = {
        {"no role data", "{}", false, ""},
        {"flag 1, battle of team 2", R"({"ints":{"isFight":{"value":1}},"strings":{"fight0":{"value":""},"fight2":{"value":"B2"},"fight3":{"value":"B3"}}})", true, "B2"},
        {"flag 0 keeps the string readable", R"({"ints":{"isFight":{"value":0}},"strings":{"fight4":{"value":"B4"}}})", false, "B4"},
        {"only 1 is a fight", R"({"ints":{"isFight":{"value":2}}})", false, ""},
        {"team 5 is past the army cap", R"({"ints":{"isFight":{"value":1}},"strings":{"fight5":{"value":"B5"}}})", true, ""},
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
    RFightTeams::recordModState.Install([&calls] { calls.push_back("record"); });
    RFightTeams::backToMainMapMod.Install([&calls](bool force) { calls.push_back(force ? "back forced" : "back"); });
    SetRole(R"({"ints":{"isFight":{"value":0}}})");
    RFightTeams::OpenFightWarChessMod(true);
    EXPECT_TRUE(calls.empty());
    SetRole(R"({"ints":{"isFight":{"value":1}}})");
    RFightTeams::OpenFightWarChessMod(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
    calls.clear();
    RFightTeams::OpenFightWarChessMod(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"record", "back"}));
    RFightTeams::recordModState.ResetForTests();
    RFightTeams::backToMainMapMod.ResetForTests();
    RoleDataClass::ResetForTests();
}

}  // namespace
}  // namespace tez::test
