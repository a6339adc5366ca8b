// The equipment being worn (role data "work_equips", keyed like "equips"): by item, and by general
// and slot through a cache of the wear map that its callers rebuild before they read. Main
// thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"
#include "roledata/EquipDicCls.h"
#include "roledata/WorkEquipDicCls.h"

namespace tez {

class RWorkEquips {
  public:
    // Slots 0 to 5.
    static constexpr int GEN_MAX_EQUIP_POS = 6;
    // General id -> (slot -> equipment key), as RefGenToEquip last read "work_equips".
    static inline ProgramState<std::map<std::string, std::map<int, std::string>, std::less<>>> cacheDic{
        "RWorkEquips.cacheDic"};

    // What the cache was last built from: the worn entries' key, general and slot in map order.
    struct WornEntry {
        std::string key;
        std::string genId;
        int pos = 0;
    };
    static inline ProgramState<std::vector<WornEntry>> wornSeen{"RWorkEquips.wornSeen"};

    // The worn entry of that key, or none when the item is not worn.
    static std::shared_ptr<WorkEquipDicCls> GetWorkEquip(std::string_view equipKey);
    // The first entry in map order worn by the general in the slot; none when the slot is empty.
    static std::shared_ptr<WorkEquipDicCls> GetWorkEquip(std::string_view genId, int pos);
    // Rebuilds cacheDic from "work_equips" in map order (a later entry in a slot taken replaces it).
    static void RefGenToEquip();
    // The key of the item the general wears in the slot, from cacheDic with isUseCache; "" for an
    // empty slot.
    static std::string GetWorkEquipKeyByPos(std::string_view genId, int pos, bool isUseCache);
    // The item the general wears in the slot; none when empty or not among "equips".
    static std::shared_ptr<EquipDicCls> GetGenEquipByPos(std::string_view genId, int pos);
    // The general wears an item in any slot.
    static bool HasEquip(std::string_view genId);
    // The item is worn, owned, and by the general it is exclusive to.
    static bool CaseZSWorked(std::string_view equipKey);
};

}  // namespace tez
