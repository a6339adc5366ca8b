/*
 * Looks up battle skills in the "warChessSkill" table and reads single members of an entry. Name,
 * type and mode go from Skill() to the shared member readers, while quality and brief go through
 * GetSkillCFG and the general JSON readers. Both lookups give null for an unknown id, which the
 * readers turn into their defaults, so the accessors need no check of their own.
 */
#include "config/tables/WarChessSkillCFG.h"

#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;
using TezJson::StpKeys;

namespace {

// The entry of a skill that "skillObj" holds, or null.
JsonData Skill(std::string_view skillId) {
    // The table is fetched per call, so a replaced one takes effect at once. The null and object
    // tests come before ContainsKey, so that the key is looked up in an object alone.
    const JsonData skills = WarChessSkillCFG::GetSkillObj();
    if (skills.IsNull() || !skills.IsObject() || !skills.ContainsKey(skillId)) return JsonData(nullptr);
    return skills[skillId];
}

}  // namespace

JsonData WarChessSkillCFG::GetTotalCFG() {
    return GameCFG::GetConfig(CFG_NAME);
}

JsonData WarChessSkillCFG::GetSkillObj() {
    return JsonObjectUtils::GetChild(GetTotalCFG(), "skillObj");
}

JsonData WarChessSkillCFG::GetSkillCFG(std::string_view skillID) {
    return JsonObjectUtils::GetStpChild(GetTotalCFG(), StpKeys::GetKeys("skillObj", skillID));
}

std::string WarChessSkillCFG::GetSkillName(std::string_view skillId) {
    return SkillName(Skill(skillId));
}

int WarChessSkillCFG::GetSkillType(std::string_view skillId) {
    return SkillType(Skill(skillId));
}

// Passes -1 as the fallback, so a skill without a mode differs from one whose mode is 0.
int WarChessSkillCFG::GetSkillMode(std::string_view skillId) {
    return SkillMode(Skill(skillId), -1);
}

int WarChessSkillCFG::GetSkillQuality(std::string_view skillID) {
    return JsonObjectUtils::GetInt(GetSkillCFG(skillID), "quality", 0);
}

std::string WarChessSkillCFG::GetSkillIntro(std::string_view skillID) {
    return JsonObjectUtils::GetString(GetSkillCFG(skillID), "brief", "");
}

int WarChessSkillCFG::GetSkillTopLv() {
    return BasicCFG::GetCfgJsonInt("skill", "skillTopLv", 11);
}

// The cap is one above the top level: with a top of 11, level 15 shows as 12 and 12 stays 12.
// There is no lower bound, so -3 is shown as it is. An unknown id has an empty name, which leaves
// a leading space, as in " 5".
std::string WarChessSkillCFG::GetSkillNameLvStr(std::string_view skillID, int lvNum, int) {
    const int top = GetSkillTopLv();
    const int shown = lvNum > top + 1 ? top + 1 : lvNum;
    return TextFormat::Format("{0} {1}", GetSkillName(skillID), shown);
}

// ---- members of one skill entry

int WarChessSkillCFG::SkillType(const JsonData& skill) {
    // The default -1 keeps a missing type apart from type 0, which entries do use.
    return JsonReads::IntIfNumber(skill, "type", -1);
}

int WarChessSkillCFG::SkillMode(const JsonData& skill, int fallback) {
    return JsonReads::IntIfNumber(skill, "mode", fallback);
}

int WarChessSkillCFG::SkillUniqueID(const JsonData& skill) {
    return JsonReads::IntIfNumber(skill, "uniqueID", 0);
}

int WarChessSkillCFG::SkillMP(const JsonData& skill) {
    return JsonReads::IntIfNumber(skill, "MP", 0);
}

// A name that isn't a text reads as "" and is not converted.
std::string WarChessSkillCFG::SkillName(const JsonData& skill) {
    return JsonReads::TextIfText(skill, "name");
}

}  // namespace tez
