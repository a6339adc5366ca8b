// Using props of the bag.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqProp {
  public:
    static constexpr int32_t ACT_TYPE_USE = 0;
    // Defined, and sent by no operation.
    static constexpr int32_t ACT_TYPE_USE_SELECT = 1;
    static constexpr int32_t ACT_TYPE_USE_ONE_KEY = 2;
    static constexpr int32_t ACT_TYPE_USE_SELECT1 = 3;

    static inline ProgramState<TezJson::JsonData> Rf_rid_json{"ReqProp.Rf_rid_json", nullptr};

    static void UseProp(std::string_view propKey, int32_t num);
    // selectParam: {choice index as decimal text: count}, attached as it is.
    static void UseSelectProp(std::string_view propKey, const TezJson::JsonData& selectParam);
};

}  // namespace tez
