// Item enchantment and the batch return of items to materials.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqEquip {
  public:
    static inline ProgramState<TezJson::JsonData> param{"ReqEquip.param", nullptr};

    static void EquipFumoUnlock(std::string_view equipKey);
    static void EquipFumoRef(std::string_view equipKey);
    // selectIndex: the chosen roll.
    static void EquipFumoSelect(std::string_view equipKey, int32_t selectIndex);
    // Always true.
    static bool TryEquipGuiYuanBatch(const TezJson::JsonData& equipKeyList);
};

}  // namespace tez
