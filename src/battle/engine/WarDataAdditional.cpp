/*
 * Answers one yes-or-no question from a battle's data: the demo flag decides first, then a nested
 * key in the server context.
 */
#include "battle/engine/WarDataAdditional.h"

#include "battle/engine/WarData.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

bool WarDataAdditional::CaseSkipJudgeInfo(const WarData& warData) {
    if (warData.isDemoStage == 1) return true;
    if (warData.additional.IsNull()) return false;
    return TezJson::JsonObjectUtils::GetStpInt(
               warData.additional, TezJson::StpKeys::GetKeys("extParObj", "skipJudgeInfo"), 0) == 1;
}

}  // namespace tez
