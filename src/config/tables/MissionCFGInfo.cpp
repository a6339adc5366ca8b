/*
 * Turns the "missInfo" table into two maps, area to record and short key to area, and answers
 * questions about areas from them. The first lookup that needs the maps starts them through
 * InitCache, which also registers the refresh listener; later refresh events rebuild both.
 * "AREA_P_Pve" has no record of its own: it gets a fixed answer or is turned into the current
 * map's area before the search.
 */
#include "config/tables/MissionCFGInfo.h"

#include "config/Configures.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

constexpr std::string_view kPveArea = "AREA_P_Pve";

// Adding and removing both build the callback here, so the one taken away matches the one
// registered.
NoticeCallback RefreshListener() {
    return NoticeCallback::Of<&MissionCFGInfo::CfgRefreshedEvent>();
}

}  // namespace

// The map is read again at each call, so the answer for the pseudo-area can change between two
// calls. Other names come back unchanged, listed or not.
std::string MissionCFGInfo::GetRealArea(std::string_view Area) {
    return CasePveArea(Area) ? RCurMapInfo::GetPveArea() : std::string(Area);
}

// The answer depends on the text alone, so a cached one cannot go stale and neither a refresh nor
// DisposeCache drops it. The pseudo-area is not resolved here: "AREA_P_Pve" gives false.
bool MissionCFGInfo::CasePveDirectArea(std::string_view AreaK) {
    const std::string key(AreaK);
    const auto found = cachePveBols.find(key);
    if (found != cachePveBols.end()) return found->second;
    const bool campaign = AreaK.starts_with("storyCfg_root");
    cachePveBols.emplace(key, campaign);
    return campaign;
}

void MissionCFGInfo::InitCache() {
    if (cache_running) return;
    // The flag stays set even when the table is missing and the maps stay empty; lookups then do
    // not try again until a refresh event rebuilds them.
    cache_running = true;
    // A static handler, taken away by identity in DisposeCache.
    Notice::AddListener(Configures::GAME_CONFIGS_REFRESHED, RefreshListener(), 0).Keep();
    ResetCacheAreaInfoDict();
}

// KAndAreaDict keeps its entries, but GetAreaFromK goes through InitCache, which rebuilds it
// before the search. Any such lookup after this call starts the cache and its listener again.
void MissionCFGInfo::DisposeCache() {
    if (!cache_running) return;
    cache_running = false;
    Notice::RemoveListener(Configures::GAME_CONFIGS_REFRESHED, RefreshListener());
    AreaInfoDict.clear();
}

void MissionCFGInfo::CfgRefreshedEvent(const std::string&, const std::any& body) {
    const auto* changed = std::any_cast<JsonData>(&body);
    // A body of another type, no body or a null one says nothing about what changed, so it
    // rebuilds. {"basic":1} does not; {"missInfo":1} does.
    const bool rebuild = changed == nullptr || changed->IsNull() ||
                         (changed->IsObject() && changed->ContainsKey(ExcelCfgInfo::missInfo));
    if (rebuild) ResetCacheAreaInfoDict();
}

void MissionCFGInfo::ResetCacheAreaInfoDict() {
    // Both maps are emptied before the table is checked, so a missing table leaves no old records
    // behind.
    AreaInfoDict.clear();
    KAndAreaDict.clear();
    const JsonData missInfo = GameCFG::GetConfig(ExcelCfgInfo::missInfo);
    if (missInfo.IsNull() || !missInfo.IsObject()) return;
    for (const TezJson::JsonMember& m : missInfo.Members()) {
        const std::string area(m.key.View());
        // "ver" stands beside the areas in the table and would otherwise become an area.
        if (area == "ver") continue;
        AreaInfoClassValue record;
        record.K = JsonReads::ToOptionalText(JsonObjectUtils::GetChild(m.value, "K"));
        record.story = JsonReads::ToOptionalText(JsonObjectUtils::GetChild(m.value, "story"));
        record.rootKey = JsonReads::ToOptionalText(JsonObjectUtils::GetChild(m.value, "rootKey"));
        record.psn = JsonObjectUtils::GetInt(m.value, "psn", 0) == 1;
        record.isDirectCFG = JsonObjectUtils::GetInt(m.value, "isDirectCFG", 0) == 1;
        // When two areas share a short key, the first one met keeps it. K is read before the
        // record is moved away below.
        if (record.K) KAndAreaDict.emplace(*record.K, area);
        AreaInfoDict.insert_or_assign(area, std::move(record));
    }
}

// The pseudo-area is direct whatever the current map's own record says, so this does not go
// through FindAreaInfo.
bool MissionCFGInfo::IsAreaDirectCFG(std::string_view area) {
    if (CasePveArea(area)) return true;
    InitCache();
    const auto found = AreaInfoDict.find(area);
    return found != AreaInfoDict.end() && found->second.isDirectCFG;
}

std::optional<std::string> MissionCFGInfo::GetAreaRIDRootKey(std::string_view area) {
    if (CasePveArea(area)) return "pve_miss";
    const AreaInfoClassValue* record = FindAreaInfo(area);
    return record ? record->rootKey : std::nullopt;
}

std::optional<std::string> MissionCFGInfo::GetAreaStoryCFGName(std::string_view area) {
    const AreaInfoClassValue* record = FindAreaInfo(area);
    if (record == nullptr || !record->story) return std::nullopt;
    // The name comes from the server and becomes a cache file name in the store.
    if (!Configures::CheckCfgName(*record->story)) return std::nullopt;
    return record->story;
}

std::optional<std::string> MissionCFGInfo::GetAreaFromK(std::string_view K) {
    if (CasePveAreaK(K)) return std::string(kPveArea);
    InitCache();
    const auto found = KAndAreaDict.find(std::string(K));
    if (found == KAndAreaDict.end()) return std::nullopt;
    return found->second;
}

// Copied because a rebuild destroys the records in the map.
std::optional<MissionCFGInfo::AreaInfoClassValue> MissionCFGInfo::GetAreaInfoValue(std::string_view area) {
    const AreaInfoClassValue* record = FindAreaInfo(area);
    if (record == nullptr) return std::nullopt;
    return *record;
}

// The pointer leads into AreaInfoDict and is valid only until the next rebuild or DisposeCache:
// use it at once and do not keep it.
const MissionCFGInfo::AreaInfoClassValue* MissionCFGInfo::FindAreaInfo(std::string_view area) {
    InitCache();
    // Only the pseudo-area has another real area: no text is built for the others.
    const auto found = CasePveArea(area) ? AreaInfoDict.find(GetRealArea(area)) : AreaInfoDict.find(area);
    return found == AreaInfoDict.end() ? nullptr : &found->second;
}

void MissionCFGInfo::ResetForTests() {
    // This takes the listener away and empties AreaInfoDict; the two maps it leaves are cleared
    // below.
    DisposeCache();
    KAndAreaDict.clear();
    cachePveBols.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"MissionCFGInfo.ResetForTests", [] { MissionCFGInfo::ResetForTests(); }};
}  // namespace

}  // namespace tez
