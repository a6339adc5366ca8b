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
    // An unknown id (or a member the entry lacks) gives "", -1, -1, 0 and "". Name, type and
    // mode are read as the member readers below read them.
    static std::string GetSkillName(std::string_view skillId);
    static int GetSkillType(std::string_view skillId);
    static int GetSkillMode(std::string_view skillId);
    static int GetSkillQuality(std::string_view skillID);
    static std::string GetSkillIntro(std::string_view skillID);
    // "basic"."skill"."skillTopLv", 11 when absent.
    static int GetSkillTopLv();
    // "name level", the level capped at one above the top level; style is not read.
    static std::string GetSkillNameLvStr(std::string_view skillID, int lvNum, int style);

    // ---- members of one skill entry: the one reader of each, for the accessors above, the battle
    // rules, the board and the AI alike. A number of any kind counts (2.0 as 2); a text, a flag,
    // null, a missing member or an absent entry reads as the default.
    // "type": -1 by default.
    static int SkillType(const JsonData& skill);
    // "mode": the caller's default (a skill's and a buff's differ).
    static int SkillMode(const JsonData& skill, int fallback);
    // "uniqueID": 0 by default.
    static int SkillUniqueID(const JsonData& skill);
    // "MP", the cool-down in rounds: 0 (none) by default.
    static int SkillMP(const JsonData& skill);
    // "name" when it is a text; "" otherwise.
    static std::string SkillName(const JsonData& skill);
};

}  // namespace tez
