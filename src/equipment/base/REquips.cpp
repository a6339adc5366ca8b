/*
 * Looks up equipment in the role data, giving null when there is no equipment table, and derives a
 * quality from a skill's quality and a level.
 */
#include "equipment/base/REquips.h"

#include <algorithm>

#include "config/tables/WarChessSkillCFG.h"
#include "roledata/RoleDataClass.h"

namespace tez {

std::shared_ptr<EquipDicCls> REquips::GetEquip(std::string_view equipKey) {
    const auto& equips = RoleDataClass::Instance().equips;
    return equips ? equips->Get<EquipDicCls>(equipKey) : nullptr;
}

int REquips::GetEquipFumoQuality(std::string_view fumoId, int lv) {
    int quality = WarChessSkillCFG::GetSkillQuality(fumoId);
    if (lv >= 0 && lv <= 3)
        quality -= 4;
    else if (lv >= 4 && lv <= 5)
        quality -= 3;
    else if (lv >= 6 && lv <= 7)
        quality -= 2;
    else if (lv >= 8 && lv <= 9)
        quality -= 1;
    // Quality 2 at level 0 would be -2 and becomes 0; levels outside 0 to 9 subtract nothing.
    return std::max(quality, 0);
}

}  // namespace tez
