// The generals a general cannot marry, of the table "noMarryInfo". An empty general id logs
// "genId is Null". Main thread only.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class NoMarryInfoCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData totalCfg();
    // "noMarryArr" of the general, or null.
    static JsonData GetNoMarryList(std::string_view genID);
};

}  // namespace tez
