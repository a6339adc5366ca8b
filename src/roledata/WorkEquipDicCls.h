// An item of equipment being worn (root "work_equips", keyed like "equips").
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class WorkEquipDicCls : public DataNode<WorkEquipDicCls> {
  public:
    // General wearing it
    std::string genId;
    // Slot 0 to 5 (6 slots per general)
    int32_t pos = 0;
    // When it was put on (seconds)
    int32_t in_time = 0;

    static void BindProperties(DataPropertyBuilder<WorkEquipDicCls>& t) {
        t.Add<&WorkEquipDicCls::genId>("genId")
            .Add<&WorkEquipDicCls::pos>("pos")
            .Add<&WorkEquipDicCls::in_time>("in_time");
    }
};

}  // namespace tez
