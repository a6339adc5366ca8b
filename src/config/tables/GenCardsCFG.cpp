/*
 * Reads the genCards table in two ways: baseCfg hands out the whole table through GameCFG, while
 * the two keyed readers join tbName and key into one step path and let CFGUtils walk it.
 */
#include "config/tables/GenCardsCFG.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/json/StpKeys.h"

namespace tez {

using TezJson::JsonData;
using TezJson::StpKeys;

JsonData GenCardsCFG::baseCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::genCards);
}

JsonData GenCardsCFG::GetCfgJson(std::string_view tbName, std::string_view key) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::genCards, StpKeys::GetKeys(tbName, key));
}

int GenCardsCFG::GetCfgJsonInt(std::string_view tbName, std::string_view key, int defaultValue) {
    return CFGUtils::GetStpInt(ExcelCfgInfo::genCards, StpKeys::GetKeys(tbName, key), defaultValue);
}

}  // namespace tez
