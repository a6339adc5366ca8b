// Offices of the table "official": their levels, names and ranks, and the vice slots that each
// office level opens. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class OfficialCFG {
  public:
    using JsonData = TezJson::JsonData;

    static inline const std::string CFG_NAME = "official";

    static JsonData GetTotalCFG();
    // The first office of "officials0", then of "officials1", with that key; null for none.
    static JsonData GetOfficialCfg(std::string_view officialId);
    // -1 for an unknown office.
    static int GetOfficialLevel(std::string_view officialId);
    static std::string GetOfficialName(std::string_view officialId);
    // The rank of the first office of "officials0" at that level; "" for none.
    static std::string GetRankName(int rankIndex);
    static JsonData GetViceJson();
    static JsonData GetViceAddtion();
    // "official_function" at the office's level; null for an unknown office.
    static JsonData GetViceAddtion(std::string_view officialId);
    // The general may have vices and the office's level opens the vice slot pos.
    static bool IsGenViceOpen(std::string_view genId, std::string_view officialId, int pos);
};

}  // namespace tez
