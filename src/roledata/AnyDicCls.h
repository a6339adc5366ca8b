// A named counter of the roots "any", "day_any", "day_any1", "week_any" and "month_any"; the
// readers decide whether a period counter still counts.
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class AnyDicCls : public DataNode<AnyDicCls> {
  public:
    int32_t value = 0;
    float value_float = 0.0f;

    static void BindProperties(DataPropertyBuilder<AnyDicCls>& t) {
        t.Add<&AnyDicCls::value>("value").Add<&AnyDicCls::value_float>("value_float");
    }
};

}  // namespace tez
