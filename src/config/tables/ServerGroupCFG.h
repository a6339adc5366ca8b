// Server groups (table "serverGroup"): the numbers shown to players for server ids, per-source
// data and further sections. Stateless; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class ServerGroupCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData basicCfg();
    static JsonData sourceServer();
    // serverGroup[tbName][key], or defaultValue when the section or the key is absent.
    static JsonData GetCfgJson(std::string_view tbName, std::string_view key,
                               const JsonData& defaultValue = JsonData(nullptr));
    static int32_t GetCfgJsonInt(std::string_view tbName, std::string_view key, int32_t defaultValue);
    // "srvs"[id]."show_id" as text; the id's own decimal text without one.
    static std::string GetShowServerIndex(int64_t serverId);
};

}  // namespace tez
