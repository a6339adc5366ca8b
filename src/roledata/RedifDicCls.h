// One conscription batch.
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class RedifDicCls : public DataNode<RedifDicCls> {
  public:
    // Soldiers ordered in the batch (the sum over batches, truncated, is the number shown as ordered)
    float init_redif = 0.0f;
    // Soldiers of the batch still to come (each truncated before summing)
    float now_redif = 0.0f;
    float delCostP = 0.0f;
    int32_t index = 0;
    int32_t start_time = 0;

    static void BindProperties(DataPropertyBuilder<RedifDicCls>& t) {
        t.Add<&RedifDicCls::init_redif>("init_redif")
            .Add<&RedifDicCls::now_redif>("now_redif")
            .Add<&RedifDicCls::delCostP>("delCostP")
            .Add<&RedifDicCls::index>("index")
            .Add<&RedifDicCls::start_time>("start_time");
    }
};

}  // namespace tez
