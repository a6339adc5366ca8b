// A named 64-bit integer (root "ints" and the nodes' "ints" maps).
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class IntDicCls : public DataNode<IntDicCls> {
  public:
    int64_t value = 0;

    static void BindProperties(DataPropertyBuilder<IntDicCls>& t) { t.Add<&IntDicCls::value>("value"); }
};

}  // namespace tez
