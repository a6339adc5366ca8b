// Marriage partners per general of the table "marryInfo": wife and concubine candidates and
// their texts. An empty general id logs "genId is Null"; an unknown general or an absent member
// gives null or "". Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class MarryInfoCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData totalCfg();
    static JsonData GetWifeList(std::string_view genID);
    static JsonData GetQieList(std::string_view genID);
    static std::string GetWifeMsg(std::string_view genID);
    static std::string GetQieMsg(std::string_view genID);
};

}  // namespace tez
