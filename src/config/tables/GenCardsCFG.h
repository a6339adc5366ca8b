// Sections of the general-card (recruitment) table "genCards". Main thread only.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class GenCardsCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData baseCfg();
    // [tbName][key], or null.
    static JsonData GetCfgJson(std::string_view tbName, std::string_view key);
    static int GetCfgJsonInt(std::string_view tbName, std::string_view key, int defaultValue);
};

}  // namespace tez
