/*
 * Looks up the world-boss ranking settings in the atvOthers table. Each reader starts from wb(),
 * which fetches the table again, so no state is kept between calls.
 */
#include "config/tables/AtvCFGWorldBoss.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "roledata/RwdList.h"

namespace tez {

using TezJson::JsonData;

JsonData AtvCFGWorldBoss::atvOthers() {
    return GameCFG::GetConfig(ExcelCfgInfo::atvOthers);
}
JsonData AtvCFGWorldBoss::wb() {
    return atvOthers()["wb"];
}
int AtvCFGWorldBoss::GetRankShowNum() {
    return wb()["rank_showNum"].ToInt();
}

JsonData AtvCFGWorldBoss::GetRankIndexRwdClone(int index, bool _justShowComp) {
    // Only the top is clamped: with three ids, index 5 takes the third, while a negative index
    // goes through unchanged.
    return RwdList::GetRealRwdList(BasicCFG::GetIndexVal(wb()["rank_rwdIDs"], index).ToText(), _justShowComp);
}

JsonData AtvCFGWorldBoss::GetRankLuckyRwdClone(bool _justShowComp) {
    return RwdList::GetRealRwdList(wb()["rank_rwdID_lucky"].ToText(), _justShowComp);
}

JsonData AtvCFGWorldBoss::GetRankPartRwdClone(bool _justShowComp) {
    return RwdList::GetRealRwdList(wb()["rank_rwdID_part"].ToText(), _justShowComp);
}

int AtvCFGWorldBoss::GetRankLuckyNum(int RankLen) {
    // RankLen itself is the index, so length 0 reads the first entry.
    return BasicCFG::GetIndexInt(wb()["rank_lucky_num"], RankLen);
}
int64_t AtvCFGWorldBoss::GetRankSettlementPeriodSec() {
    return wb()["settlement_period_sec"].ToLong();
}
std::string AtvCFGWorldBoss::GetSwitchEnemyCostID() {
    return wb()["switchEnemyCostID"].ToText();
}

}  // namespace tez
