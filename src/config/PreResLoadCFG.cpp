/*
 * Looks up one fixed member of one configuration table, both named by constants in the header.
 */
#include "config/PreResLoadCFG.h"

#include <string>

#include "config/GameCFG.h"
#include "config/internal/JsonKinds.h"

namespace tez {

TezJson::JsonData PreResLoadCFG::GetPreResInfoCFG() {
    static const std::string name(PRELOAD_RES);
    return config::internal::Member(GameCFG::GetConfig(name), preResVersion);
}

}  // namespace tez
