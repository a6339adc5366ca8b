// The battle-skill table "warChessSkill": every skill and enchantment skill by id under
// "skillObj", with its name, type, mode, quality and brief, and the top skill level of "basic".
// Stateless: a table replaced by a sync is seen by the next call. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class WarChessSkillCFG {
  public:
    using JsonData = TezJson::JsonData;

    static inline const std::string CFG_NAME = "warChessSkill";

    // Null when the table is absent.
    static JsonData GetTotalCFG();
    // Null when the table or "skillObj" is absent.
    static JsonData GetSkillObj();
    // Null when the table, "skillObj" or the id is absent.
    static JsonData GetSkillCFG(std::string_view skillID);
    // An unknown id (or a member the entry lacks) gives "", -1, -1, 0 and "".
    static std::string GetSkillName(std::string_view skillId);
    static int GetSkillType(std::string_view skillId);
    static int GetSkillMode(std::string_view skillId);
    static int GetSkillQuality(std::string_view skillID);
    static std::string GetSkillIntro(std::string_view skillID);
    // "basic"."skill"."skillTopLv", 11 when absent.
    static int GetSkillTopLv();
    // "name level", the level capped at one above the top level; style is not read.
    static std::string GetSkillNameLvStr(std::string_view skillID, int lvNum, int style);
};

}  // namespace tez
