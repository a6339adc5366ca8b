/*
 * Answers questions about resource points by reading arrays and keys of the basic configuration,
 * the city table and the stage table. Small helpers fetch a key, fall back from a kind's key to
 * the general one and clamp a level into its array. The text builders sit on the number readers,
 * and the reward combines the output with a multiplier. Only the stage lookup changes state here:
 * it refills the shared cacheList on each call.
 */
#include "config/tables/ResPointCFG.h"

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/IndexMapListCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/ListUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

JsonData ResPoint(std::string_view key) {
    return BasicCFG::GetCfgJson("resPoint", key);
}

// The kind's own key (prefix + ID), else the general key (prefix).
JsonData KindOrGeneral(std::string_view prefix, std::string_view ID) {
    const JsonData own = ResPoint(std::string(prefix) + std::string(ID));
    // Dropping the last character assumes that the prefix ends in one separator: "resPBeginLv_"
    // with "iron" tries "resPBeginLv_iron", then "resPBeginLv".
    return own.IsNull() ? ResPoint(prefix.substr(0, prefix.size() - 1)) : own;
}

// The true flag asks for clamping: in an array of three, index -3 reads entry 0 and 99 reads entry
// 2.
int ClampedInt(const JsonData& arr, int index) {
    return ListUtils::GetIndexVal(arr, index, true).ToInt();
}

}  // namespace

JsonData ResPointCFG::basicCfg() {
    return BasicCFG::basicCfg();
}

int ResPointCFG::GetResPointBeginLv(std::string_view ID) {
    return KindOrGeneral("resPBeginLv_", ID).ToInt();
}

int ResPointCFG::GetRpOccupyTime(int Lv) {
    return ClampedInt(ResPoint("resPOccupyTime"), Lv);
}

int ResPointCFG::GetRpOutputNum(std::string_view ID, int Lv) {
    return ClampedInt(ResPoint("resPOutput_" + std::string(ID)), Lv);
}

// An output of 20 with a multiplier of 2 gives one material entry with the count 40. A multiplier
// of 1 returns the list as built.
JsonData ResPointCFG::GetRpOccupyRwdDataArr(std::string_view ID, int Lv) {
    const int scale = ResPoint("resPOccupyRwdMult").ToInt();
    JsonData list = RwdPm::AddMaterial(ID, GetRpOutputNum(ID, Lv));
    if (scale == 1) return list;
    return RwdPm::GetMultiObjs(list, scale, true, 0);
}

int ResPointCFG::GetRpNoOwnerShowNum() {
    return BasicCFG::GetCfgJsonInt("resPoint", "noOwnerShowNum", 5);
}

JsonData ResPointCFG::GetRpIDs() {
    return ResPoint("resPIDs");
}

int ResPointCFG::GetResPLmt_perCity(int VipLv) {
    return BasicCFG::GetVipIndexInt(BasicCFG::GetCfgJson("public", "vip_ResPointPerCity"), VipLv);
}

// The two city arrays run in parallel: the position of lv among the levels selects the number. The
// first match wins, and a level not listed gives 0.
int ResPointCFG::GetRpMaxNumCityIDLv(std::string_view map_id, std::string_view city, std::string_view,
                                     int lv) {
    const JsonData cityCfg = IndexMapListCFG::GetCityCFG(map_id, city);
    const JsonData levels = cityCfg["resPointLv"];
    const JsonData numbers = cityCfg["resPointNum"];
    for (int i = 0; i < levels.Count(); ++i) {
        if (levels[i].ToInt() == lv) return numbers[i].ToInt();
    }
    return 0;
}

std::string ResPointCFG::GetRpOccupyTimeStr(int lv) {
    return TextFormat::Format("战后预计需要{0}完成占领",
                              TimeFormatUtils::GetDurFormat(GetRpOccupyTime(lv), "time_dur_cchar_auto"));
}

std::string ResPointCFG::GetRpLvOutputSpeedStr(std::string_view id, int lv) {
    return GetRpNumOutputSpeedStr(id, GetRpOutputNum(id, lv));
}

// The kind's sign text and the number are joined first, then put into the language text as one
// replacement, so the sign stands directly before the number.
std::string ResPointCFG::GetRpNumOutputSpeedStr(std::string_view id, int64_t num) {
    const std::string speed = TextFormat::Format("{0}{1}", LanguageCFG::GetSpecialSignTxt(id), num);
    return LanguageCFG::GetText("ResPointListMod_outputSpeed", Rep::GetRep("outputSpeed", speed));
}

int ResPointCFG::GetIDIndex(std::string_view ID) {
    const JsonData ids = GetRpIDs();
    for (int i = 0; i < ids.Count(); ++i) {
        if (ids[i].ToText() == ID) return i;
    }
    return 0;
}

// The names follow the order of "resPIDs", so both arrays must be changed together. A kind not
// listed has index 0 and gets the first name.
std::string ResPointCFG::GetIDName(std::string_view ID) {
    return ResPoint("resPNames")[GetIDIndex(ID)].ToText();
}

std::string ResPointCFG::GetIDActName(std::string_view ID) {
    return ResPoint("resPClctNames")[GetIDIndex(ID)].ToText();
}

// Levels count from 0 in the tables but from 1 on screen, so lv 0 is shown as 1.
std::string ResPointCFG::GetRpLvName(std::string_view ID, int lv) {
    return LanguageCFG::GetText("ResPoint_lvRpName", Rep::GetRep("lv", lv + 1, "name", GetIDName(ID)));
}

std::optional<std::string> ResPointCFG::GetRpBarrierID(std::string_view mapID, std::string_view,
                                                       std::string_view, int lv, int Index) {
    // The list outlives the call, so ids from the previous lookup must go before new ones are
    // added.
    cacheList.clear();
    const JsonData barriers = GameCFG::GetConfig("barriers");
    for (int n = 0;; ++n) {
        std::string id = TextFormat::Format("{0}_resPoint_Lv{1}_{2}", mapID, lv, n);
        // The first missing number ends the search, so stages after a gap are not found. A null or
        // non-object table ends it on the first pass.
        if (barriers.IsNull() || !barriers.IsObject() || !barriers.ContainsKey(id)) break;
        cacheList.push_back(std::move(id));
    }
    // Must come before the modulo below, which would otherwise divide by zero. With two stages,
    // Index 5 picks 5 % 2 = 1, the second one.
    if (cacheList.empty()) return std::nullopt;
    // Index is never negative; at() turns a negative one into an error instead of a stray read.
    return cacheList.at(static_cast<size_t>(Index % static_cast<int>(cacheList.size())));
}

// The configured value is a reward id, not a list; RwdList resolves it into the cost entries.
JsonData ResPointCFG::GetTtCostArr(std::string_view ID) {
    return RwdList::GetRealRwdList(KindOrGeneral("resPClctCost_", ID).ToText());
}

// The table holds minutes: an entry of 3 gives 180 seconds.
int ResPointCFG::GetTtCostTimeSec(std::string_view ID) {
    return KindOrGeneral("resPClctTime_", ID).ToInt() * 60;
}

}  // namespace tez
