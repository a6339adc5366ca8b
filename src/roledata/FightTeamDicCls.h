// One battle team of the player (root "armys", keyed "team" + team index 0 to 4). Windows that
// edit a team build such nodes in memory as well.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/FightTeamGenDicCls.h"

namespace tez {

class FightTeamDicCls : public DataNode<FightTeamDicCls> {
  public:
    // Creation time (seconds)
    int32_t create_time = 0;
    // Members, keyed "teamGen" + slot (0 to 4; at most 5 members, of which "armyGenTop" are open)
    std::shared_ptr<DataDictionary> teamGens;
    // City where this team stands on the world map
    std::string city;
    // General in the star ("king") post of that team; empty for none
    std::string starGenID;
    // General in the doctor post; empty for none
    std::string doctorGenID;
    int32_t state = 0;
    // Team index (0 to 4)
    int32_t index = 0;
    // Player-given name; when empty this team is named after its leader
    std::string teamName;
    // Colour of this team's horse marker on the world map
    int32_t horseType = 0;
    // End time (seconds) of the current state
    int32_t working_time = 0;

    static void BindProperties(DataPropertyBuilder<FightTeamDicCls>& t) {
        t.Add<&FightTeamDicCls::create_time>("create_time")
            .Map<&FightTeamDicCls::teamGens, FightTeamGenDicCls>("teamGens")
            .Add<&FightTeamDicCls::city>("city")
            .Add<&FightTeamDicCls::starGenID>("starGenID")
            .Add<&FightTeamDicCls::doctorGenID>("doctorGenID")
            .Add<&FightTeamDicCls::state>("state")
            .Add<&FightTeamDicCls::index>("index")
            .Add<&FightTeamDicCls::teamName>("teamName")
            .Add<&FightTeamDicCls::horseType>("horseType")
            .Add<&FightTeamDicCls::working_time>("working_time");
    }
};

}  // namespace tez
