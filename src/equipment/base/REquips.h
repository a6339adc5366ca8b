// The player's equipment (role data "equips", keyed by the item's instance key). Reads the tree
// at each call. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "roledata/EquipDicCls.h"

namespace tez {

class REquips {
  public:
    // The entry of that key, or none (also while the role data holds no equipment).
    static std::shared_ptr<EquipDicCls> GetEquip(std::string_view equipKey);
};

}  // namespace tez
