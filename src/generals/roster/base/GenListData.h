// The derived record of each of the player's generals (combat values with every bonus, the five
// attributes with the player's gains, level, name, quality), which list columns, panes and sorts
// read without recomputing, and the orders of every general list. A general's record is one JSON
// object made on its first refresh and rewritten in place by each later one, so a widget that
// holds it sees the new values. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/GenDicCls.h"

namespace tez {

class GenListData {
  public:
    using JsonData = TezJson::JsonData;

    // General id -> its derived record; only Dispose empties it.
    static inline ProgramState<std::unordered_map<std::string, JsonData>> genAtrDic{"GenListData.genAtrDic"};

    // Refreshes the derived record of the player's general (at the level and breakthrough caps
    // with isTopLv); an id without a record refreshes nothing.
    static void RefGenAttr(std::string_view genId, bool isTopLv);
    static void RefGenAttr(const GenDicCls* genDic, bool isTopLv);
    static void Dispose();
    // The derived record; refreshed first when the general has none yet.
    static const JsonData& Record(const GenDicCls& gen);

    // Each returns < 0 when genA goes first, > 0 when genB does, 0 for equal. atrType 0 puts the
    // higher value of a column first, any other value the lower; every column ends with the
    // shared tie-break keys.
    // Working generals first; team members by their work weight alone; the rest by the
    // tie-break keys.
    static int CompareGen(const GenDicCls& genA, const GenDicCls& genB);
    // By a key of the derived record ("name" as text); by "qlt" working generals first.
    static int CompareGenAtr(const GenDicCls& genA, const GenDicCls& genB, std::string_view atrName,
                             int atrType);
    // By the skill in a slot: its quality, then its level (-1 for an empty slot).
    static int CompareGenSkill(const GenDicCls& genA, const GenDicCls& genB, int skillPos, int atrType);
    // By the vice posts: how many, their qualities, their levels.
    static int CompareGenVice(const GenDicCls& genA, const GenDicCls& genB, int atrType);
    // By the display quality of the item worn in a slot (-1 for an empty slot).
    static int CompareGenEquip(const GenDicCls& genA, const GenDicCls& genB, int pos, int atrType);
    // The display quality of the item the general wears in the slot (from the wear cache), -1
    // when none.
    static int GetGenEquipQltByPos(std::string_view genId, int pos);

    // The shared tie-break keys: quality, affair (last), level, king or doctor (last),
    // awakenings, breakthroughs, camp, aptitude, role type, gender, then the id as text.
    static int CompareTieBreak(const GenDicCls& genA, const GenDicCls& genB);
};

}  // namespace tez
