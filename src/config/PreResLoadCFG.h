// The list of assets the window framework preloads: member "version0" of the table "preloadRes".
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class PreResLoadCFG {
  public:
    static constexpr std::string_view PRELOAD_RES = "preloadRes";
    static constexpr std::string_view preResVersion = "version0";

    // None when the table or the member is missing.
    static TezJson::JsonData GetPreResInfoCFG();
};

}  // namespace tez
