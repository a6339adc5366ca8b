/*
 * Sends the skill requests through one shared info object. Teaching has two commands: one names a
 * single general and two positions, the other takes a list of generals and one position.
 */
#include "net/requests/ReqSkill.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqSkill::SkillGenInput(std::string_view skillId, int32_t pos0, int32_t pos1, std::string_view genId) {
    ReqInfo::Put("c2s_skill_gen_input", Rf_rid_json, "skillId", skillId, "pos0", pos0, "pos1", pos1, "genId",
                 genId);
}

// Has no "pos1", and the key is "genIds" instead of "genId", so the two teaching requests can't
// stand in for each other.
void ReqSkill::SkillGensInput(std::string_view skillId, int32_t pos0, const TezJson::JsonData& genIdList) {
    ReqInfo::Put("c2s_skill_gens_input", Rf_rid_json, "skillId", skillId, "pos0", pos0, "genIds", genIdList);
}

void ReqSkill::SkillGet(std::string_view skillId) {
    ReqInfo::Put("c2s_skill_get", Rf_rid_json, "skillId", skillId);
}

}  // namespace tez
