#include "teams/base/RFightTeams.h"

#include "roledata/RoleDataClass.h"

namespace tez {

std::string RFightTeams::GetTeamKey(int index) {
    return "team" + std::to_string(index);
}

std::string RFightTeams::GetTeamGenKey(int pos) {
    return "teamGen" + std::to_string(pos);
}

std::shared_ptr<FightTeamDicCls> RFightTeams::GetFightTeamGenData(int index) {
    const auto& armys = RoleDataClass::Instance().armys;
    return armys ? armys->Get<FightTeamDicCls>(GetTeamKey(index)) : nullptr;
}

std::shared_ptr<FightTeamGenDicCls> RFightTeams::GetTeamGenFromData(const FightTeamDicCls* team, int pos) {
    if (team == nullptr || !team->teamGens) return nullptr;
    return team->teamGens->Get<FightTeamGenDicCls>(GetTeamGenKey(pos));
}

}  // namespace tez
