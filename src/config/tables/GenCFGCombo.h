// General combinations and groups of the table "genCombo". Main thread only.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class GenCFGCombo {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData genCombo();
    // "comboList"[comboID], or null.
    static JsonData GetComboCFG(std::string_view comboID);
    // The first group whose "groupID" is groupID, or null.
    static JsonData GetIDGroupCFG(std::string_view groupID);
};

}  // namespace tez
