#include "equipment/base/RWorkEquips.h"

#include "roledata/RoleDataClass.h"

namespace tez {

std::shared_ptr<WorkEquipDicCls> RWorkEquips::GetWorkEquip(std::string_view equipKey) {
    const auto& worn = RoleDataClass::Instance().work_equips;
    return worn ? worn->Get<WorkEquipDicCls>(equipKey) : nullptr;
}

}  // namespace tez
