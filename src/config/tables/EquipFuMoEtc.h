// Enchantment lists of the table "equipFuMoEtc" by equipment type. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class EquipFuMoEtc {
  public:
    static TezJson::JsonData baseCfg();
    // The enchantment descriptors ("skillId|level") of type 0 weapon, 1 bow, 2 cloth, 3 horse,
    // in table order; none for any other type or a list the table lacks.
    static std::optional<std::vector<std::string>> GetFumoListByType(int equipType);
};

}  // namespace tez
