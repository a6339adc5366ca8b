// One equipped item as a general carries it into battle: its id, four stat values, the general
// it is exclusive to and its enchantment. Never changed after creation, so generals and their
// clones share one record.
#pragma once

#include <memory>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class EquipBasicData {
  public:
    std::string id;
    float val0 = 0;
    float val1 = 0;
    float val2 = 0;
    float val3 = 0;
    // The general the item is exclusive to; empty for none.
    std::string genId;
    // An enchantment: a skill id, optionally followed by "|" and a level; empty for none.
    std::string fumo;

    // Reads {"id", "val0".."val3", "genId", "fumo"}; a missing "genId" or "fumo" is first written
    // into the entry as the empty text. "id" and the four values are required.
    static std::shared_ptr<const EquipBasicData> GetEquipBasicData(TezJson::JsonData json);

    // {"id", "val0".."val3", "genId"} and "fumo" when not empty.
    TezJson::JsonData GetJson() const;
};

}  // namespace tez
