// The few configuration reads that the battle records need, written straight over the raw
// tables of GameCFG until the table accessor classes (GenCFG, PropCFG, EquipCFG,
// WarChessSkillCFG, BasicCFG, YwtCFG, RGenerals) are available here; each function names the
// accessor it stands for, so the switch-over is one call per function. Defaults are those of
// the accessors: 0 or the empty text for an unknown id or an absent key.
#pragma once

#include <string>

#include "core/json/JsonData.h"

namespace tez::battle::internal {

class PendingTableReads {
  public:
    // GenCFG.GetRoleType: "genCon"[id]."roleType".
    static int GenRoleType(const std::string& genId);
    // GenCFG.GetGenSkillId: "genCon"[id]."skillId".
    static std::string GenSkillId(const std::string& genId);
    // GenCFG.GetGenName(id, 0, 0): "xing" + "ming"; an unknown general logs "获取武将配置出错：" + id.
    static std::string GenName(const std::string& genId);
    // PropCFG.GetPropEquType: "propCon"[id]."equType".
    static int PropEquType(const std::string& propId);
    // EquipCFG.GetEquipExclusiveVal: "equipBag"."public"."equipExclusiveVal", or null.
    static TezJson::JsonData EquipExclusiveVal();
    // WarChessSkillCFG.GetSkillTopLv: "basic"."skill"."skillTopLv", 11 when absent.
    static int SkillTopLv();
    // RGenerals.GetGenTopLv: the number of entries of "basic"."gen"."gen_up_exp".
    static int GenTopLv();
    // BasicCFG.GetCfgJsonInt("public", key, defaultValue).
    static int BasicPublicInt(const std::string& key, int defaultValue);
    // An int array of "basic"."public" at a VIP index: the last entry for an index at or past the
    // end, entry 0 below 0; defaultValue when the array is absent or empty.
    static int BasicPublicIndexInt(const std::string& key, int index, int defaultValue);
};

}  // namespace tez::battle::internal
