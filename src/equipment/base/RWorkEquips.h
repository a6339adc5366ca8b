// The equipment being worn (role data "work_equips", keyed like "equips"). Reads the tree at each
// call. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "roledata/WorkEquipDicCls.h"

namespace tez {

class RWorkEquips {
  public:
    // The worn entry of that key, or none when the item is not worn.
    static std::shared_ptr<WorkEquipDicCls> GetWorkEquip(std::string_view equipKey);
};

}  // namespace tez
