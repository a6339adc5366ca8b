// The player's field teams (role-data root "armys", keyed "team" + index) as the rest of the
// client reads them. So far the readers that the battle set-up calls; team editing, soldier
// allocation and the team windows come with the teams subsystem. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/FightTeamGenDicCls.h"

namespace tez {

class RFightTeams {
  public:
    // "team" + index.
    static std::string GetTeamKey(int index);
    // "teamGen" + pos.
    static std::string GetTeamGenKey(int pos);
    // The team record of that index, or null.
    static std::shared_ptr<FightTeamDicCls> GetFightTeamGenData(int index);
    // The team's entry at that slot, or null (also for a null team).
    static std::shared_ptr<FightTeamGenDicCls> GetTeamGenFromData(const FightTeamDicCls* team, int pos);

    // Back to the world map; with `force` it is entered again and rebuilt (a chapter change).
    static void BackToMainMapMod(bool force) { backToMainMapMod(force); }
    // The world map re-entered through the scene root (WorldMapPVEScene.GoNowMod). Default
    // nothing: no world-map scene to enter.
    static inline ServiceHook<void(bool force)> backToMainMapMod{"RFightTeams.backToMainMapMod", [](bool) {}};
};

}  // namespace tez
