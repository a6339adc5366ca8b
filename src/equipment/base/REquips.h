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
    // The quality of an enchantment: its skill's quality less 4 at levels 0-3, 3 at 4-5, 2 at
    // 6-7, 1 at 8-9, as it is at any other level; never below 0.
    static int GetEquipFumoQuality(std::string_view fumoId, int lv);
};

}  // namespace tez
