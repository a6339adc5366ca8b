// An item of equipment owned (root "equips", keyed by the item's instance key).
#pragma once

#include <string>

#include "roledata/DataBase.h"

namespace tez {

class EquipDicCls : public DataNode<EquipDicCls> {
  public:
    // Equipment configuration id
    std::string id;
    // First rolled attribute value
    float val0 = 0.0f;
    // Second rolled value
    float val1 = 0.0f;
    // Third rolled value
    float val2 = 0.0f;
    // Fourth rolled value
    float val3 = 0.0f;
    // General to whom the item is exclusive; empty for none
    std::string genId;
    // Enchantments as text, entries separated by "|"; empty for none
    std::string fumo;
    // Pending enchantment re-roll as JSON text, shown by the re-roll window; empty when none is pending
    std::string fumoRef;

    static void BindProperties(DataPropertyBuilder<EquipDicCls>& t) {
        t.Add<&EquipDicCls::id>("id")
            .Add<&EquipDicCls::val0>("val0")
            .Add<&EquipDicCls::val1>("val1")
            .Add<&EquipDicCls::val2>("val2")
            .Add<&EquipDicCls::val3>("val3")
            .Add<&EquipDicCls::genId>("genId")
            .Add<&EquipDicCls::fumo>("fumo")
            .Add<&EquipDicCls::fumoRef>("fumoRef");
    }
};

}  // namespace tez
