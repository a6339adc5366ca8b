/*
 * Answers what an equipment cell shows from the config tables, by item id alone; equipKey is
 * carried but plays no part in these lookups.
 */
#include "ui/controls/EquipGridParam.h"

#include "config/tables/EquipCFG.h"
#include "config/tables/PropCFG.h"

namespace tez {

std::string EquipGridParam::GetDownNameStr() {
    return cardStyle == 0 ? "" : EquipCFG::GetCorlorName(id);
}

std::string EquipGridParam::GetIconURL() {
    return PropCFG::GetEquipIconUrl(id);
}

int EquipGridParam::GetBackImageIndex() {
    return EquipCFG::GetEquipShowQlt(id);
}

std::string EquipGridParam::GetItemPath(int /*itemStyle*/) {
    return "Prefab/Control/CommonComp/Grid/GridBase1.prefab";
}

// equipGenId, hideGen and selectedType keep their defaults here; a caller that needs them sets
// them on the returned record.
std::shared_ptr<EquipGridParam> EquipGridParam::GetParam(const std::string& id, const std::string& equipKey) {
    auto pm = std::make_shared<EquipGridParam>();
    pm->id = id;
    pm->equipKey = equipKey;
    pm->type = 11;
    return pm;
}

}  // namespace tez
