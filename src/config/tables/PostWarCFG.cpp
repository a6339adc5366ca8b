/*
 * Reads after-battle rules from the "postwar" table, keyed first by fight type and then by rule
 * name. The readers build a key path and leave the walk to CFGUtils; the two integer readers
 * supply 0 as their default.
 */
#include "config/tables/PostWarCFG.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"

namespace tez {

using TezJson::JsonData;
using TezJson::StpKeys;

JsonData PostWarCFG::GetCFG() {
    return GameCFG::GetConfig(ExcelCfgInfo::postwar);
}

JsonData PostWarCFG::GetStpKeysVal(StpKeys* stpKeys) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::postwar, stpKeys);
}

JsonData PostWarCFG::GetChildVal(std::string_view Key) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::postwar, Key);
}

JsonData PostWarCFG::GetPostWarJson(std::string_view fightType, std::string_view key) {
    return GetStpKeysVal(StpKeys::GetKeys(fightType, key));
}

int PostWarCFG::GetReLifeTime(std::string_view fightType) {
    return CFGUtils::GetStpInt(ExcelCfgInfo::postwar, StpKeys::GetKeys(fightType, "reLifeTime"), 0);
}

int PostWarCFG::GetReqAdd(std::string_view fightType) {
    // Only the default is 0; a stored negative value such as -1 is returned unchanged.
    return CFGUtils::GetStpInt(ExcelCfgInfo::postwar, StpKeys::GetKeys(fightType, "req_add"), 0);
}

}  // namespace tez
