// The records of the team windows the bar opens: "TeamMod" (which team, which page),
// "GenLifeMod" (the soldier allocation of one team). The windows come with the teams
// subsystem. Main thread only.
#pragma once

#include <memory>

#include "roledata/FightTeamDicCls.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_TeamMod : public ModPar {
  public:
    static constexpr const char* kModName = "TeamMod";
    // -1: no free team index.
    int teamIndex = -1;
    int showIndex = 0;
};

class ModPar_GenLifeMod : public ModPar {
  public:
    static constexpr const char* kModName = "GenLifeMod";
    std::shared_ptr<FightTeamDicCls> teamData;
};

}  // namespace tez
