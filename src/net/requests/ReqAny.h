// Reports of client-side actions (the tutorial's passed steps). Without `duplicate` an action
// goes out once per role: the mark is stored in the role's settings before sending, so an
// action whose command is lost is not reported again for that role.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqAny {
  public:
    static inline ProgramState<TezJson::JsonData> anyCActJs{"ReqAny.anyCActJs", nullptr};

    static void ReqAnyClientAction(std::string_view actionKey, bool duplicate);
    // Sends nothing.
    static void ReqAnyGuideMod(std::string_view modName);
};

}  // namespace tez
