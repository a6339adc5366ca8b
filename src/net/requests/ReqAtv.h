// Exchanges of the activity panels: generals for props.
#pragma once

#include <cstdint>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqAtv {
  public:
    static inline ProgramState<TezJson::JsonData> paramJson{"ReqAtv.paramJson", nullptr};

    // genList: {general id: count}, attached as it is.
    static void GenTopProp(int32_t type, int32_t genType, const TezJson::JsonData& genList);
};

}  // namespace tez
