/*
 * Answers both player-start queries straight from PlayerInitCFG, dropping the actor argument, so
 * every actor kind gets the same result.
 */
#include "config/InitCfgManager.h"

#include "config/tables/PlayerInitCFG.h"

namespace tez {

std::string InitCfgManager::GetInitNodeName(int32_t, std::string_view node) {
    return PlayerInitCFG::GetName(node);
}

int32_t InitCfgManager::GetInitNodeType(int32_t, std::string_view node) {
    return PlayerInitCFG::GetNodeType(node);
}

}  // namespace tez
