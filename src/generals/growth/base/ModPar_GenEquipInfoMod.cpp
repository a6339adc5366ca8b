#include "generals/growth/base/ModPar_GenEquipInfoMod.h"

#include "equipment/base/REquips.h"

namespace tez {

void ModPar_GenEquipInfoMod::Sort() {
    if (equipDic != nullptr) return;
    if (equipKey.empty()) {
        // a kind only: a record of its own that belongs to no role-data tree
        equipDic = std::make_shared<EquipDicCls>();
        equipDic->id = equipId;
        equipDic->dataKey = equipId;
        return;
    }
    equipDic = REquips::GetEquip(equipKey);
    if (equipDic != nullptr) equipId = equipDic->id;
}

}  // namespace tez
