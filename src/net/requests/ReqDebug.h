// The debug request (sent by no window).
#pragma once

#include "core/json/JsonData.h"

namespace tez {

class ReqDebug {
  public:
    // Overwritten, not emptied.
    static inline TezJson::JsonData debugPmJs{nullptr};

    static void DoDebug();
};

}  // namespace tez
