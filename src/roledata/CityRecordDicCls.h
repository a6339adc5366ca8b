// The player's record of one city of the current map, keyed by city id.
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class CityRecordDicCls : public DataNode<CityRecordDicCls> {
  public:
    // 1 when the city belongs to the player (besides the capital and cities whose king is the player)
    int32_t value = 0;
    int32_t state = 0;
    int32_t state_time = 0;
    int32_t diff = 0;
    int32_t get_time = 0;
    // Battle rounds the player needed to take the city
    int32_t rounds = 0;
    // Soldiers left when the city was taken (shown in the city ranking)
    int32_t war_life = 0;
    // Last time (seconds) the player recruited soldiers in the city
    int32_t recruit_time = 0;

    static void BindProperties(DataPropertyBuilder<CityRecordDicCls>& t) {
        t.Add<&CityRecordDicCls::value>("value")
            .Add<&CityRecordDicCls::state>("state")
            .Add<&CityRecordDicCls::state_time>("state_time")
            .Add<&CityRecordDicCls::diff>("diff")
            .Add<&CityRecordDicCls::get_time>("get_time")
            .Add<&CityRecordDicCls::rounds>("rounds")
            .Add<&CityRecordDicCls::war_life>("war_life")
            .Add<&CityRecordDicCls::recruit_time>("recruit_time");
    }
};

}  // namespace tez
