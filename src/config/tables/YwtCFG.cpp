/*
 * Reads the arena settings from the "ywt" and "public" sections that BasicCFG supplies. Counts and
 * prices are picked by purchase count, rank or VIP level through BasicCFG's index readers. Costs
 * and rewards are then built from those values by RwdPm and RwdList.
 */
#include "config/tables/YwtCFG.h"

#include "config/tables/BasicCFG.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;

namespace {

int Ywt(std::string_view key) {
    return YwtCFG::ywt()[key].ToInt();
}

// y[base] + p[vipKey] at the VIP level.
int TimesWithVip(std::string_view base, std::string_view vipKey, int vipLv) {
    // Adds the VIP bonus to the base count: a base of 3 and bonuses [0,1,2] give 5 at level 2, and
    // also at level 9, since the last entry holds past the end.
    return Ywt(base) + BasicCFG::GetVipIndexInt(YwtCFG::publicObj()[vipKey], vipLv);
}

}  // namespace

JsonData YwtCFG::ywt() {
    return BasicCFG::ywt();
}
JsonData YwtCFG::publicObj() {
    return BasicCFG::publicObj();
}
int YwtCFG::GetIndexInt(const JsonData& jsArr, int Index) {
    return BasicCFG::GetIndexInt(jsArr, Index);
}
int YwtCFG::GetMaxNum() {
    return Ywt("maxNum");
}
// The table holds minutes and callers get seconds, so 5 becomes 300. The key doesn't name its
// unit, unlike those of the two readers below.
int YwtCFG::GetRFAutoDelaySeconds() {
    return Ywt("autoRfDelay") * 60;
}
int YwtCFG::GetRFHandWarnAutoNearSeconds() {
    return Ywt("handRfWarnAutoNearMinutes") * 60;
}
int YwtCFG::GetAtkRoleCdSec() {
    return Ywt("atk_otherRoleCdMinutes") * 60;
}
int YwtCFG::GetAtkTimesPrizes(int Times) {
    return GetIndexInt(ywt()["atkTimesPrizes"], Times);
}
int YwtCFG::GetRfTimesPrizes(int Times) {
    return GetIndexInt(ywt()["rfTimesPrizes"], Times);
}
// Wraps the price for this purchase count as a gold cost. Past the end of the price list, the last
// price goes on applying.
JsonData YwtCFG::GetAtkTimesCost(int Times) {
    return RwdPm::AddMaterial("gold", GetAtkTimesPrizes(Times));
}
JsonData YwtCFG::GetRfTimesCost(int Times) {
    return RwdPm::AddMaterial("gold", GetRfTimesPrizes(Times));
}
int YwtCFG::GetFreeRfTimes(int vipLv) {
    return TimesWithVip("rfTimesFree", "vip_ywtFreeRfTimesAdd", vipLv);
}
int YwtCFG::GetFreeAtkTimes(int vipLv) {
    return TimesWithVip("atkTimesFree", "vip_ywtFreeAtkTimesAdd", vipLv);
}
int YwtCFG::GetRfTimeExtra(int vipLv) {
    return TimesWithVip("rfTimesExtra", "vip_ywtExtraRfTimesAdd", vipLv);
}
int YwtCFG::GetAtkTimeExtra(int vipLv) {
    return TimesWithVip("atkTimesExtra", "vip_ywtExtraAtkTimesAdd", vipLv);
}
// Has no base count, unlike the free and extra times above: the VIP array alone gives the number.
int YwtCFG::GetManualNum(int vipLv) {
    return BasicCFG::GetVipIndexInt(publicObj()["vip_ywtManualNum"], vipLv);
}
JsonData YwtCFG::GetYwtCardIDs() {
    return ywt()["ywtCardID"];
}

// CostType 2 takes card entry 1, and other values take entry 0, so an unknown type costs the first
// card.
JsonData YwtCFG::GetCostArrTypeClone(int CostType) {
    return RwdPm::AddProp(GetYwtCardIDs()[CostType == 2 ? 1 : 0].ToText(), 1);
}

// Goes in two steps: the rank index selects a reward id, and RwdList turns that id into the reward
// list. Ranks past the end share the last id.
JsonData YwtCFG::GetDefRankIndexRwdClone(int index) {
    return RwdList::GetRealRwdList(BasicCFG::GetIndexVal(ywt()["def_rank_rwdIDs"], index).ToText());
}

JsonData YwtCFG::GetDefRankLuckyRwdClone() {
    return RwdList::GetRealRwdList(ywt()["def_rank_rwdID_lucky"].ToText());
}
int YwtCFG::GetDefRankLuckyNum(int RankLen) {
    return GetIndexInt(ywt()["def_rank_lucky_num"], RankLen);
}
// Read as a 64-bit value, unlike the int readers above, so it can be combined with timestamps
// without narrowing.
int64_t YwtCFG::GetDefRankSettlementPeriodSec() {
    return ywt()["settlement_period_sec"].ToLong();
}

// Scans the list on each call and stops at the first match; an empty list blocks nobody.
bool YwtCFG::IsBlockGen(std::string_view genID) {
    for (const JsonData& id : ywt()["blockList"].Elements()) {
        if (id.ToString() == genID) return true;
    }
    return false;
}

}  // namespace tez
