// The debug request (sent by no window).
#pragma once

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqDebug {
  public:
    // Overwritten, not emptied.
    static inline ProgramState<TezJson::JsonData> debugPmJs{"ReqDebug.debugPmJs", nullptr};

    static void DoDebug();
};

}  // namespace tez
