// The inner-city buildings through a cached building table: kinds, order, prerequisites and
// per-level upgrade data. The table is chosen as BuildCFG chooses it (falling back to
// "buildInfo" when the per-map table is empty) and kept until ClearCache, which a change of
// the current map index triggers. The member "ver" is never taken for a building. Main thread
// only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class BuildInfoCFG {
  public:
    using JsonData = TezJson::JsonData;

    // The cached current table, chosen on first use after a ClearCache.
    static JsonData totalCFG();
    static void ClearCache();
    static JsonData GetBuildList() { return totalCFG(); }
    static JsonData GetGenCFG(std::string_view id);
    // The first building id in table order of that kind; the empty text when none.
    static std::string GetKeyRandom(int buildType);
    static std::string GetBuildName(std::string_view buildId);
    static std::string GetBuildOfficerName(std::string_view buildId);
    static JsonData GetPreList(std::string_view buildId);
    static JsonData GetPrePos(std::string_view buildId);
    // -1 for an absent building.
    static int GetBuildType(std::string_view buildId);
    static int GetBuildSort(std::string_view buildId);
    // The level count; 0 for an absent building.
    static int GetBuildTopLv(std::string_view buildId);
    // The level count; the building must exist.
    static int GetMaxBuildLv(std::string_view buildId);
    // The abilities of the 1-based level; a new empty array outside 1 .. top.
    static JsonData GetBuildAbilitys(std::string_view buildId, int lv);
    // The description of the 1-based level (0 reads level 1); empty outside the levels.
    static std::string GetBuildDes(std::string_view buildId, int lv);
    // The upgrade from the current level lv to the next: its conditions, time and costs.
    static JsonData GetBuildUpCondition(std::string_view buildId, int lv);
    static int GetBuildTime(std::string_view buildId, int lv);
    static JsonData GetUpCost(std::string_view buildId, int lv);

    static void ResetForTests() { _totalCFG = nullptr; }

  private:
    static inline ProgramState<JsonData> _totalCFG{"BuildInfoCFG._totalCFG", JsonData(nullptr)};
};

}  // namespace tez
