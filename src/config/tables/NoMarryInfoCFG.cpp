/*
 * Reads the table of forbidden marriages, either whole through GameCFG or one general's list
 * through the member reader in TableReads.h.
 */
#include "config/tables/NoMarryInfoCFG.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/internal/TableReads.h"

namespace tez {

using TezJson::JsonData;

JsonData NoMarryInfoCFG::totalCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::noMarryInfo);
}

JsonData NoMarryInfoCFG::GetNoMarryList(std::string_view genID) {
    return config::internal::GeneralMember(ExcelCfgInfo::noMarryInfo, genID, "noMarryArr");
}

}  // namespace tez
