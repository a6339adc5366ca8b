// One troop map of a general, keyed "t" + position (0 to 5).
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class GenTroopMapDicCls : public DataNode<GenTroopMapDicCls> {
  public:
    // Level; a missing map reads as −1, level 0 as not active
    int32_t lv = 0;
    // Position 0 to 5
    int32_t pos = 0;
    float add = 0.0f;

    static void BindProperties(DataPropertyBuilder<GenTroopMapDicCls>& t) {
        t.Add<&GenTroopMapDicCls::lv>("lv").Add<&GenTroopMapDicCls::pos>("pos").Add<&GenTroopMapDicCls::add>(
            "add");
    }
};

}  // namespace tez
