/*
 * Turns an area's mission table into lists of mission ids per group. A request resolves the real
 * area name, empties the store if it was marked as changed, and builds an index only when that
 * area has none yet. Building collects the ids of each group and one weight object for the whole
 * table, then orders every group through PowerSort's shared buffer.
 */
#include "missions/GameCFGCalcMission.h"
#include "missions/internal/JsonKinds.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/PowerSort.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonObjectUtils;

TezJson::JsonData GameCFGCalcMission::GetMissionsCache(std::string_view Area) {
    const std::string area = MissionCFGInfo::GetRealArea(Area);
    // Do() only raises the flag, so the store is emptied here, at the next request. The null start
    // value leads to the same fresh object, which the key look-up below needs.
    if (missonCacheChangeBol || !IsJsonObject(missionCacheObjs)) {
        missonCacheChangeBol = false;
        missionCacheObjs = JsonData::NewObject();
    }
    if (!missionCacheObjs.ContainsKey(area)) {
        missionCacheObjs.SetJsonData(area, CalcAreaMissionCache(area, MissionCFG::GetAreaMissCFGs(area)));
    }
    return missionCacheObjs[area];
}

TezJson::JsonData GameCFGCalcMission::CalcAreaMissionCache(std::string_view, const JsonData& TMissCfg) {
    // Groups in the order of their first mission; the arrays are made once they are complete.
    std::vector<std::pair<std::string, JsonData>> groups;
    JsonData pow = JsonData::NewObject();
    if (IsJsonObject(TMissCfg)) {
        for (const auto& member : TMissCfg.Members()) {
            const std::string_view id = member.key.View();
            if (id == "ver" || !IsJsonObject(member.value)) continue;
            const std::string group = JsonObjectUtils::GetString(member.value, "group", "");
            if (group.empty()) continue;
            auto it =
                std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
            // The insert may move the vector's storage, so the iterator it returns must replace
            // the old one before the id is added.
            if (it == groups.end()) it = groups.insert(groups.end(), {group, JsonData::NewArray()});
            it->second.Add(std::string(id));
            pow.SetInt(id, JsonObjectUtils::GetInt(member.value, "groupIndex", 0));
        }
    }
    JsonData gpMissIdsObj = JsonData::NewObject();
    for (auto& [group, ids] : groups) gpMissIdsObj.SetJsonData(group, GetResortedPowGpMissList(ids, pow));
    JsonData index = JsonData::NewObject();
    index.SetJsonData("gpMissIdsObj", gpMissIdsObj);
    return index;
}

TezJson::JsonData GameCFGCalcMission::GetResortedPowGpMissList(JsonData MissList, const JsonData& PowObj) {
    if (!IsJsonArray(MissList)) return MissList;
    const int n = MissList.Count();
    std::vector<std::string> ids(n);
    for (int i = 0; i < n; ++i) ids[i] = MissList[i].ToText();
    // Descending by negated weight: ascending "groupIndex".
    PowerSort::Reset(n);
    // The cast comes before the minus, so even the smallest int is negated without overflow.
    // Weights 2 and 1 become -2 and -1, which puts the second id first; an id without a weight
    // counts 0.
    for (int i = 0; i < n; ++i)
        PowerSort::PowVec[i] = -static_cast<double>(JsonObjectUtils::GetInt(PowObj, ids[i], 0));
    PowerSort::GetSortedVec(ids, 0, n);
    for (int i = 0; i < n; ++i) MissList.SetString(i, ids[i]);
    return MissList;
}

}  // namespace tez
