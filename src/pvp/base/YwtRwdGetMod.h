// The arena's result window, as others open it. The window comes with the arena, which installs
// the hook; until then nothing is shown. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

class YwtRwdGetMod {
  public:
    static void Show(const std::string& opener, const TezJson::JsonData& resultObj) {
        show(opener, resultObj);
    }

    static inline ServiceHook<void(const std::string& opener, const TezJson::JsonData& resultObj)> show{
        "YwtRwdGetMod.show", [](const std::string&, const TezJson::JsonData&) {}};
};

}  // namespace tez
