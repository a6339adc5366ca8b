/*
 * Reads the "trick" table for definitions, limits, rate additions, video names and dialogue lines.
 * Each accessor starts again from trickCFG() or its "other" section and keeps no table data, apart
 * from the one shared TrickCFGValue that GetTrickCFGValue refills. Arrays indexed by map, city
 * warning or VIP level go through BasicCFG's index readers, and the random lines share InfoAt.
 */
#include "config/tables/TrickCFG.h"

#include <algorithm>

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

TrickCFG::TrickCFGValue TrickCFG::TrickCFGValue::instance;  // kept: refilled by each read

namespace {

// The "info" of entry rand mod count. The remainder keeps rand's sign, so a negative rand reads a
// negative index, which the array refuses; an empty list, which would divide by zero, gives "".
std::string InfoAt(const JsonData& list, int rand) {
    const int count = list.Count();
    if (count == 0) return "";
    return list[rand % count]["info"].ToText();
}

}  // namespace

// Assigns each field, with a default for an absent number or name, so nothing of the previously
// read trick stays in the shared object. A new field has to be assigned here too.
TrickCFG::TrickCFGValue& TrickCFG::TrickCFGValue::Set(const JsonData& js) {
    eff_status_type = JsonObjectUtils::GetInt(js, "eff_status_type", 0);
    group = JsonObjectUtils::GetInt(js, "group", 0);
    winPct = JsonObjectUtils::GetInt(js, "winPct", 0);
    name = JsonReads::ToOptionalText(JsonObjectUtils::GetChild(js, "name"));
    // Read without a default, unlike the fields above.
    eff_vals = js["eff_vals"];
    return *this;
}

JsonData TrickCFG::trickCFG() {
    return GameCFG::GetConfig(ExcelCfgInfo::trick);
}
JsonData TrickCFG::other() {
    return trickCFG()["other"];
}
std::string TrickCFG::GetValName(int valType) {
    return other()["valNames"][valType].ToText();
}
JsonData TrickCFG::GetTrickCFG(std::string_view trick_id) {
    return trickCFG()["tricks"][trick_id];
}

// The reference points at the shared instance, so reading t2 also changes what a caller still
// holding the result for t1 sees.
TrickCFG::TrickCFGValue& TrickCFG::GetTrickCFGValue(std::string_view trickID) {
    return TrickCFGValue::instance.Set(GetTrickCFG(trickID));
}

// The clamp keeps the name within the four levels of each variant: 7 gives trick_warn3.mp4, and -2
// with run gives trick_use_warn0.mp4.
std::string TrickCFG::GetVideoUrl(int Warn, bool run) {
    return TextFormat::Format(run ? "trick_use_warn{0}.mp4" : "trick_warn{0}.mp4", std::clamp(Warn, 0, 3));
}

int TrickCFG::GetCityTimesLmt() {
    return other()["city_times_lmt"].ToInt();
}

int TrickCFG::GetDayTrickTimesLmt(int vip) {
    return BasicCFG::GetVipIndexInt(BasicCFG::GetCfgJson("public", "vip_day_trick_times"), vip);
}

// MapIndex selects from two arrays, the success rate and the effect value, while CityWarn selects
// from the one between them. All three outputs are overwritten, so the callers' starting values
// don't matter.
void TrickCFG::CalcTrickPercent(int MapIndex, int CityWarn, int& percentAddMap, int& percentAddWarn,
                                int& effValAddMap) {
    const JsonData o = other();
    percentAddMap = BasicCFG::GetIndexInt(o["mapIndex_success_rate_add_pcts"], MapIndex);
    percentAddWarn = BasicCFG::GetIndexInt(o["city_warn_success_rate_add_pcts"], CityWarn);
    effValAddMap = BasicCFG::GetIndexInt(o["mapIndex_effVals_add"], MapIndex);
}

std::string TrickCFG::GetRandMSG(std::string_view gpKey, int rand) {
    return InfoAt(trickCFG()["tricks_answer0"][gpKey], rand);
}

// The numbers cross over: type 2 reads msg_rst0 and type 1 reads msg_rst1. Other values, 0 and
// negatives included, read "msg".
std::string TrickCFG::GetTrickRandMSG(std::string_view trick_id, int type, int rand) {
    const char* list = type == 2 ? "msg_rst0" : (type == 1 ? "msg_rst1" : "msg");
    return InfoAt(trickCFG()["tricks_dialogue"][trick_id][list], rand);
}

}  // namespace tez
