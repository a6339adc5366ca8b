// One saved PVP defence team (root "pvp_teams").
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class PvPTeamDataDicCls : public DataNode<PvPTeamDataDicCls> {
  public:
    // The team's battle data as text, as the PVP formation window writes it
    std::string teamData;
    std::string captainID;
    // Sum of the members' soldiers
    int32_t totalLife = 0;
    std::string teamName;
    // Stage id the defence team was prepared for
    std::string barrierID;

    static void BindProperties(DataPropertyBuilder<PvPTeamDataDicCls>& t) {
        t.Add<&PvPTeamDataDicCls::teamData>("teamData")
            .Add<&PvPTeamDataDicCls::captainID>("captainID")
            .Add<&PvPTeamDataDicCls::totalLife>("totalLife")
            .Add<&PvPTeamDataDicCls::teamName>("teamName")
            .Add<&PvPTeamDataDicCls::barrierID>("barrierID");
    }
};

}  // namespace tez
