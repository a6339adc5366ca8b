#include "worldmap/TeamControl.h"

#include <algorithm>
#include <vector>

#include "roledata/readers/RPlayerGain.h"
#include "teams/base/RFightTeams.h"
#include "worldmap/FightTeam.h"

namespace tez {

void TeamGroupControl::CreateArmyList(bool isFirstIn) {
    std::vector<int> listed;
    for (int index = 0; index < RPlayerGain::GetMaxArmy(); ++index) {
        const auto team = RFightTeams::GetFightTeamGenData(index);
        const std::string leader = RFightTeams::GetTeamLeaderGenId(team.get());
        if (!RFightTeams::hasTeamGen(index) || leader.empty()) {
            FightTeam::DisTeam(index);
            continue;
        }
        // Another leader needs another model.
        const std::string* shown = FightTeam::GetGenID(index);
        if (shown != nullptr && !shown->empty() && *shown != leader) FightTeam::DisTeam(index);
        FightTeam::CreatTeam(index, leader, RFightTeams::GetTeamCity(team.get()), team->horseType, 0);
        listed.push_back(index);
    }
    if (listed.empty()) return;
    int selected = RFightTeams::GetCurSelectFtTeamIndex();
    if (std::find(listed.begin(), listed.end(), selected) == listed.end()) selected = listed.front();
    FightTeam::SetNowSelIndex(selected, isFirstIn);
}

void TeamGroupControl::OnMapStartDone(const std::string&, const std::any&) { CreateArmyList(true); }

}  // namespace tez
