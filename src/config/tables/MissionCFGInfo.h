// The mission areas listed in "missInfo": each area's short key, story table, role-data root
// key and flags, cached and rebuilt when a sync refreshes "missInfo". The pseudo-area
// "AREA_P_Pve" stands for the campaign area of the current map and is resolved first (the
// real area). Main thread only.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/state/ProgramState.h"

namespace tez {

class MissionCFGInfo {
  public:
    struct AreaInfoClassValue {
        std::optional<std::string> story;
        std::optional<std::string> K;
        bool psn = false;
        bool isDirectCFG = false;
        std::optional<std::string> rootKey;
    };

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Found by view: the timer asks for a root key per record.
    static inline ProgramState<std::unordered_map<std::string, AreaInfoClassValue, NameHash, std::equal_to<>>>
        AreaInfoDict{"MissionCFGInfo.AreaInfoDict"};
    static inline ProgramState<std::unordered_map<std::string, std::string>> KAndAreaDict{
        "MissionCFGInfo.KAndAreaDict"};
    static inline ProgramState<bool> cache_running{"MissionCFGInfo.cache_running", false};
    static inline ProgramState<std::unordered_map<std::string, bool>> cachePveBols{
        "MissionCFGInfo.cachePveBols"};

    static std::string GetRealArea(std::string_view Area);
    static bool CasePveArea(std::string_view Area) { return Area == "AREA_P_Pve"; }
    static bool CasePveRootKey(std::string_view K) { return K == "pve_miss"; }
    static bool CasePveAreaK(std::string_view K) { return K == "pve"; }
    // The area is a campaign area ("storyCfg_root..."); cached per text.
    static bool CasePveDirectArea(std::string_view AreaK);

    static void InitCache();
    static void DisposeCache();
    // body: the refreshed tables {name: 1, ...}, or none after a failed sync.
    static void CfgRefreshedEvent(const std::string& arg1, const std::any& body);
    static void ResetCacheAreaInfoDict();

    static bool IsAreaDirectCFG(std::string_view area);
    // The role-data root key of the area's mission states; none for an area not listed.
    static std::optional<std::string> GetAreaRIDRootKey(std::string_view area);
    // The area's story table; none for an area not listed, or one whose story name is not a
    // table name the store accepts.
    static std::optional<std::string> GetAreaStoryCFGName(std::string_view area);
    static std::optional<std::string> GetAreaFromK(std::string_view K);
    // A copy of the real area's record; none for an area not listed.
    static std::optional<AreaInfoClassValue> GetAreaInfoValue(std::string_view area);

    static void ResetForTests();

  private:
    // The real area's record in the cache, or null.
    static const AreaInfoClassValue* FindAreaInfo(std::string_view area);
};

}  // namespace tez
