// After-battle rules by fight type (table "postwar"). Stateless; main thread only.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/json/StpKeys.h"

namespace tez {

class PostWarCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData GetCFG();
    static JsonData GetStpKeysVal(TezJson::StpKeys* stpKeys);
    static JsonData GetChildVal(std::string_view Key);
    static JsonData GetFightTypeCFG(std::string_view ftType) { return GetChildVal(ftType); }
    static JsonData GetPostWarJson(std::string_view fightType, std::string_view key);
    static int GetReLifeTime(std::string_view fightType);
    static int GetReqAdd(std::string_view fightType);
};

}  // namespace tez
