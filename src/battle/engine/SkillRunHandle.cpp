#include "battle/engine/SkillRunHandle.h"

namespace tez {

using TezJson::JsonData;

JsonData SkillRunHandle::GetSkillData(int nowRound) {
    JsonData result = JsonData::NewObject();
    result.SetString("t", "skill");
    result.SetInt("nowRound", nowRound);
    result.SetJsonData("skillGridList", JsonData::NewArray());
    return result;
}

}  // namespace tez
