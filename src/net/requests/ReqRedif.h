// Conscription of soldiers, by soldier kind.
#pragma once

#include <cstdint>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqRedif {
  public:
    static inline ProgramState<TezJson::JsonData> paramJson{"ReqRedif.paramJson", nullptr};

    static void RedifRecruit(int32_t recruitNum, int32_t type);
    static void RedifCancel(int32_t type);
    static void RedifFull(int32_t type);
    // The same command switches automatic conscription on and off.
    static void RedifAuto(int32_t type);
};

}  // namespace tez
