// One member of a battle team, keyed "teamGen" + slot (0 to 4).
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class FightTeamGenDicCls : public DataNode<FightTeamGenDicCls> {
  public:
    std::string id;
    // Soldiers the member leads; a member with `life` 0 cannot fight
    int32_t life = 0;
    // Reserve soldiers of the member (the battle records' reserve count)
    int32_t lifeBK = 0;
    // Slot (0 to 4)
    int32_t pos = 0;
    int32_t time = 0;

    static void BindProperties(DataPropertyBuilder<FightTeamGenDicCls>& t) {
        t.Add<&FightTeamGenDicCls::id>("id")
            .Add<&FightTeamGenDicCls::life>("life")
            .Add<&FightTeamGenDicCls::lifeBK>("lifeBK")
            .Add<&FightTeamGenDicCls::pos>("pos")
            .Add<&FightTeamGenDicCls::time>("time");
    }
};

}  // namespace tez
