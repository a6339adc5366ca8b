/*
 * Builds the opening result list of a battle from a head entry and three effective-point results,
 * which are all null here, so the list holds the head alone; a skill order is logged and answered
 * with null.
 */
#include "battle/engine/internal/PendingSkillRules.h"

#include "battle/engine/ServerLogic.h"
#include "battle/engine/internal/OrderKeys.h"

namespace tez::pending_skill {

using TezJson::JsonData;

JsonData InitGame(const JsonData&) {
    if (!ServerLogic::warData) return nullptr;
    JsonData results = JsonData::NewArray();
    JsonData head = JsonData::NewObject();
    head.SetString("t", "initGame");
    results.AddJsonData(head);
    const JsonData parts[] = {
        GetFullSkillData_Effectivepoint("fightStart", 0, 0, 0),
        GetFullSkillData_Effectivepoint("fightStart", 1, 0, 0),
        GetFullSkillData_Effectivepoint("beforeRound", ServerLogic::warData->nowRoundStep, 0, 0),
    };
    // A null part is dropped, so the list holds no null entry.
    for (const JsonData& part : parts)
        if (!part.IsNull()) results.AddJsonData(part);
    return results;
}

JsonData GetFullSkillData_Effectivepoint(std::string_view, int, int, int) {
    return nullptr;
}

JsonData Skill(const JsonData& jsonData) {
    order_keys::Refuse("skill rules are not in the engine yet: ", jsonData);
    return nullptr;
}

}  // namespace tez::pending_skill
