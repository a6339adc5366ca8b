// One dated record of the player (root "pays").
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class PayDicCls : public DataNode<PayDicCls> {
  public:
    // Time of the record (seconds)
    int32_t create_time = 0;

    static void BindProperties(DataPropertyBuilder<PayDicCls>& t) {
        t.Add<&PayDicCls::create_time>("create_time");
    }
};

}  // namespace tez
