#include "teams/base/RFightCheck.h"

#include "config/tables/PostWarCFG.h"
#include "generals/roster/base/RGenerals.h"

namespace tez {

using TezJson::JsonData;

int RFightCheck::CanGenFight(const GenDicCls* gen, int type, const FightTeamGenDicCls* ftGen,
                             std::string_view fightType) {
    if (gen == nullptr || (type == 0 && ftGen == nullptr)) return 1;
    const JsonData dec = PostWarCFG::GetPostWarJson(fightType, "decActionPower");
    const bool isNumber = !dec.IsNull() && (dec.IsInt() || dec.IsLong() || dec.IsDouble());
    const float d = isNumber ? dec.ToFloat() : 1.0f;
    int state = 0;
    if (d * static_cast<float>(RGenerals::GetCostPowerByLv(gen->lv)) > static_cast<float>(gen->action_power))
        state |= 4;
    if (type == 0 && ftGen->life <= 0) state |= 2;
    return state;
}

}  // namespace tez
