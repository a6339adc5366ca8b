// Role-data record of one of the player's field teams; its generals by slot key. The generals
// map is taken from the pool when the record is initialised and given back when it is disposed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roledata/DataDictionary.h"
#include "roledata/FightTeamGenDicCls.h"

namespace tez {

class FightTeamDicCls : public DataBase {
  public:
    int32_t create_time = 0;
    std::shared_ptr<DataDictionary<FightTeamGenDicCls>> teamGens;
    std::string city;
    std::string starGenID;
    std::string doctorGenID;
    int32_t state = 0;
    int32_t index = 0;
    std::string teamName;
    int32_t horseType = 0;
    int32_t working_time = 0;

  protected:
    void InitFun() override { teamGens = DataDictionary<FightTeamGenDicCls>::GetObject(); }
    void DisposeFun() override {
        DataDictionary<FightTeamGenDicCls>::DisObject(teamGens);
        teamGens.reset();
    }
};

}  // namespace tez
