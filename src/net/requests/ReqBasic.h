// The role's own commands: rename, head icon, gift codes. Texts with no value go out as empty
// texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqBasic {
  public:
    static inline ProgramState<TezJson::JsonData> param{"ReqBasic.param", nullptr};

    // actType 1: paid with the prop of "nickCost1"; 2: paid the other way.
    static void ModifyName(std::string_view newName, int32_t actType);
    static void ModifyHead(std::string_view iconId);
    static void GiftCode(std::string_view code);
};

}  // namespace tez
