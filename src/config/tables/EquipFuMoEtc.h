// Enchantment lists of the table "equipFuMoEtc" by equipment type. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

class EquipFuMoEtc {
  public:
    // The equipment's text of an enchantment (REquips.GetEquipFumoIntro: fumoStr "skillId|level",
    // type 0 the brief, else the full description in the two colours). The equipment subsystem
    // installs it; until then no skill description is there, so the text is empty.
    static inline ServiceHook<std::string(const std::string& fumoStr, int type, const std::string& color0,
                                          const std::string& color1)>
        getEquipFumoIntro{"EquipFuMoEtc.getEquipFumoIntro", [](const std::string&, int, const std::string&,
                                                               const std::string&) { return std::string(); }};

    static TezJson::JsonData baseCfg();
    // The enchantment descriptors ("skillId|level") of type 0 weapon, 1 bow, 2 cloth, 3 horse,
    // in table order; none for any other type or a list the table lacks.
    static std::optional<std::vector<std::string>> GetFumoListByType(int equipType);
    // The full texts of the type's enchantments, one per line; empty without any.
    static std::string GetFumoIntroList(int equipType);
};

}  // namespace tez
