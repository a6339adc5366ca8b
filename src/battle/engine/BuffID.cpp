/*
 * Joins the skill briefs of the ids in kAll into one text, calling InitCFG before the first
 * lookup; the text ends with a newline.
 */
#include "battle/engine/BuffID.h"

#include "battle/engine/BasicDataLogic.h"

namespace tez {

std::string BuffID::GetAllBuffBrief() {
    BasicDataLogic::InitCFG(false);
    std::string text;
    for (std::string_view id : kAll) {
        text += BasicDataLogic::GetSkillBrief(std::string(id), true, true, "", true, true);
        text += "\n";
    }
    return text;
}

}  // namespace tez
