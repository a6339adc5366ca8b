/*
 * Sends the three troop-map commands, each filled through ReqInfo::Put into the one shared
 * paramJson. Keys go out in argument order, which the golden test compares as text.
 */
#include "net/requests/ReqTroopMap.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqTroopMap::TroopMapActive(std::string_view genId, int32_t pos) {
    ReqInfo::Put("c2s_gen_troop_map_active", paramJson, "genId", genId, "pos", pos);
}

void ReqTroopMap::TroopMapLevelUp(std::string_view genId, int32_t pos, int32_t goldType) {
    ReqInfo::Put("c2s_gen_troop_map_level_up", paramJson, "genId", genId, "pos", pos, "goldType", goldType);
}

void ReqTroopMap::TroopMapReset(std::string_view genId, int32_t pos) {
    ReqInfo::Put("c2s_gen_troop_map_reset", paramJson, "genId", genId, "pos", pos);
}

}  // namespace tez
