// A named timestamp in seconds (root "timestamps": period stamps, speed-up ends).
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class TimestampDicCls : public DataNode<TimestampDicCls> {
  public:
    int64_t value = 0;

    static void BindProperties(DataPropertyBuilder<TimestampDicCls>& t) {
        t.Add<&TimestampDicCls::value>("value");
    }
};

}  // namespace tez
