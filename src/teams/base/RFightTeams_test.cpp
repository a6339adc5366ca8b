#include "teams/base/RFightTeams.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tez::test
