/*
 * Finds battle stages by id and collects the numbered arena stage ids, scanning again only after a
 * version change.
 */
#include "config/tables/BarrierCFG.h"

#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

const std::vector<std::string>& BarrierCFG_YWTIDListCache::GetIDList() {
    const JsonData barriers = GameCFG::GetConfig("barriers");
    const int tableVer = JsonObjectUtils::GetInt(barriers, "ver", -1);
    // A table without "ver" reads as -1, which matches a fresh cache, so its list stays empty.
    if (tableVer == ver) return idList;
    idList.clear();
    for (int n = 0;; ++n) {
        std::string id = "nor_YWT" + std::to_string(n);
        // The first gap ends the scan: ids 0, 1 and 3 give two entries.
        if (barriers.IsNull() || !barriers.IsObject() || !barriers.ContainsKey(id)) break;
        idList.push_back(std::move(id));
    }
    ver = tableVer;
    return idList;
}

JsonData BarrierCFG::GetBarrierCFG(std::string_view barrierID) {
    return JsonObjectUtils::GetChild(GameCFG::GetConfig("barriers"), barrierID);
}

}  // namespace tez
