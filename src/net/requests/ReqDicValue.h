// Named integers of the role's value dictionary.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqDicValue {
  public:
    static inline ProgramState<TezJson::JsonData> paramJs{"ReqDicValue.paramJs", nullptr};

    static void ReqSetDicValueInt(std::string_view keyName, int32_t value);
};

}  // namespace tez
