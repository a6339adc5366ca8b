#include "equipment/base/REquips.h"

#include "roledata/RoleDataClass.h"

namespace tez {

std::shared_ptr<EquipDicCls> REquips::GetEquip(std::string_view equipKey) {
    const auto& equips = RoleDataClass::Instance().equips;
    return equips ? equips->Get<EquipDicCls>(equipKey) : nullptr;
}

}  // namespace tez
