// Generated copies of mission entries, with their "[key]" placeholders filled in, kept per area
// under the configuration mission id (one copy per configuration mission and area). Copies made
// under "AREA_P_Pve" serve every campaign area. Replacing or clearing a copy empties the old
// object in place. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "config/Rep.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

// The one shared result of CreateRepMissCFG, overwritten by the next call.
struct CacheRepMissValue {
    std::string realMissID;
    std::string cfgMissID;
    TezJson::JsonData cfgJs = TezJson::JsonData(nullptr);
    std::string storyID;
};

class MissionCFGRep {
  public:
    using JsonData = TezJson::JsonData;

    // area -> {configuration mission id -> copy}
    static inline ProgramState<JsonData> cacheRepAreaMissCFGs{"MissionCFGRep.cacheRepAreaMissCFGs",
                                                              JsonData(nullptr)};
    static inline ProgramState<CacheRepMissValue> cacheRepMissValue{"MissionCFGRep.cacheRepMissValue"};

    static void InitStaticDictCache(std::string_view Area);
    static JsonData GetRepMissCFG(std::string_view Area, std::string_view CFGMissID);
    // A copy of the table's mission (which must exist) with repObj filled in; with repStoryAuto
    // the mission's story gets its copy too. Returns the shared record.
    static CacheRepMissValue& CreateRepMissCFG(std::string_view Area, std::string_view CfgMissID,
                                               const Rep* repObj, bool repStoryAuto);
    static JsonData CreateCommonStoryMissCFG(std::string_view Area, std::string_view missID,
                                             std::string_view storyID);
    static void ClearRepMissCFG(std::string_view Area, std::string_view CFGMissID, bool clearStoryAuto);
    static void SetRepMissCFGDirect(std::string_view Area, std::string_view missID, const JsonData& js);

    static void ResetForTests();

  private:
    static JsonData AreaCopies(std::string_view Area);
};

}  // namespace tez
