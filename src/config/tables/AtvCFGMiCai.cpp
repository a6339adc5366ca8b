/*
 * Reads the settings of the search and visit activity and works out which dialogue story to play.
 * Plain settings come from the "micai" table, and those that depend on the VIP level from arrays
 * in the "public" part of the basic table. Each story method picks a format and its fillers, then
 * GetFormatStoryIDRandom tries the filler combinations from the most specific to the most general.
 * A combination counts as present only if its story with index 0 exists, so a numbered series has
 * to start at 0. GetRandomIndexStoryID then draws one index from the series that was found.
 */
#include "config/tables/AtvCFGMiCai.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/Rep.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/StoryCFG.h"
#include "core/ListUtils.h"
#include "core/NumberUtils.h"
#include "core/StringUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

constexpr std::string_view kStoryArea = "P_Nor_Miss";

// vipLv is passed on as it comes, negative or past the end of the array; the range is handled by
// GetVipIndexInt.
int VipInt(std::string_view key, int vipLv) {
    return BasicCFG::GetVipIndexInt(BasicCFG::GetCfgJson("public", key), vipLv);
}

bool StoryExists(std::string_view area, std::string_view id) {
    return !StoryCFG::GetStoryCFG(area, id).IsNull();
}

// Fills only [index], so the other placeholders must have been replaced before.
std::string WithIndex(std::string_view format, int index) {
    return StringUtils::GetReplacedStringBracket(format, Rep::GetRep("index", index));
}

}  // namespace

JsonData AtvCFGMiCai::micai() {
    return GameCFG::GetConfig(ExcelCfgInfo::micai);
}
JsonData AtvCFGMiCai::search() {
    return micai()["search"];
}
JsonData AtvCFGMiCai::visit() {
    return micai()["visit"];
}
int AtvCFGMiCai::search_tl() {
    return search()["tl"].ToInt();
}
int AtvCFGMiCai::visit_tl() {
    return visit()["tl"].ToInt();
}

std::vector<int32_t>* AtvCFGMiCai::GetSearchRoleTypes(std::vector<int32_t>* rtnList) {
    return JsonObjectUtils::GetIntListCache(search()["genTypes"], rtnList);
}

std::vector<int32_t>* AtvCFGMiCai::GetVisitRoleTypes(std::vector<int32_t>* rtnList) {
    return JsonObjectUtils::GetIntListCache(visit()["genTypes"], rtnList);
}

bool AtvCFGMiCai::CanVisitSkipHorseRun(int vipLv) {
    return VipInt("vip_micai_skipHorseRun", vipLv) == 1;
}
int AtvCFGMiCai::GetSearchDayMaxTimes(int VipLv) {
    return VipInt("vip_micai_search_times", VipLv);
}
// The table holds minutes: an entry of 30 gives 1800 seconds.
int AtvCFGMiCai::GetSearchCDSec(int VipLv) {
    return VipInt("vip_micai_search_cd_minutes", VipLv) * 60;
}
int AtvCFGMiCai::GetSearchGenLowest(int VipLv) {
    return VipInt("vip_micai_searchGenLowest", VipLv);
}
// Reads the activity's own entry, not the VIP array, so the number can differ from what
// GetSearchCDSec gives for a player.
int AtvCFGMiCai::GetSearchCDSec_Show() {
    return search()["cd_minutes"].ToInt() * 60;
}

// Any type other than 1 gets the "atv_micai_visit0" cost.
JsonData AtvCFGMiCai::GetVisitCostArrClone(int type) {
    return RwdList::GetRealRwdList(type == 1 ? "atv_micai_visit1" : "atv_micai_visit0");
}

JsonData AtvCFGMiCai::GetSearchMustFindCostClone() {
    return RwdPm::AddMaterial("gold", search()["mustFind_prize"].ToInt());
}

std::string AtvCFGMiCai::GetVisitGiftInfo(std::string_view gift_id) {
    return JsonObjectUtils::GetString(JsonObjectUtils::GetChild(micai()["gift_s"], gift_id), "info", "");
}

void AtvCFGMiCai::CalcGenCfgValue(std::string_view genID, int& roleType, int& gender) {
    // An empty id is no general: no lookup (which would log an empty id).
    roleType = genID.empty() ? 0 : GenCFG::GetRoleType(genID);
    gender = 0;
}

// With one placeholder only the candidates of rep0 are walked: the id, its role type, then "def".
std::string AtvCFGMiCai::GetStoryID_SearchTargetGenCityDia(std::string_view genID) {
    return GetFormatStoryIDRandom(kStoryArea, "mc_search_city_targen_dia_[rep0]_[index]", 1, genID, "", "");
}

std::string AtvCFGMiCai::GetStoryID_SearchAsk0(std::string_view genID, std::string_view tarGenID) {
    return GetFormatStoryIDRandom(kStoryArea, "mc_search_ask0_[rep0]_[rep1]_[index]", 2, genID, tarGenID, "");
}

std::string AtvCFGMiCai::GetStoryID_SearchAnswer0(std::string_view genID, std::string_view tarGenID) {
    return GetFormatStoryIDRandom(kStoryArea, "mc_search_answer0_[rep0]_[rep1]_[index]", 2, genID, tarGenID,
                                  "");
}

// The favour is reduced to its band key first, so stories exist per band and not per number. A
// story with "def" in that place serves every band that has none of its own.
std::string AtvCFGMiCai::GetStoryID_VisitAsk0(std::string_view genID, std::string_view tarGenID, float hg,
                                              bool gift) {
    const std::string_view format = gift ? "mc_visit_ask0_gift_[rep0]_[rep1]_[rep2]_[index]"
                                         : "mc_visit_ask0_[rep0]_[rep1]_[rep2]_[index]";
    return GetFormatStoryIDRandom(kStoryArea, format, 3, genID, tarGenID, GetHgKey(hg));
}

// Gift, Comp and NoComp are fixed parts of the format and not candidates, so the search never
// falls back from one of them to another. A missing Comp story is not replaced by a NoComp one.
std::string AtvCFGMiCai::GetStoryID_VisitAnswer0(std::string_view genID, std::string_view tarGenID,
                                                 bool hgFull, float hg, bool gift) {
    std::string_view format;
    if (gift) {
        format = hgFull ? "mc_visit_answer0_gift_[rep0]_[rep1]_Comp_[rep2]_[index]"
                        : "mc_visit_answer0_gift_[rep0]_[rep1]_NoComp_[rep2]_[index]";
    } else {
        format = hgFull ? "mc_visit_answer0_[rep0]_[rep1]_Comp_[rep2]_[index]"
                        : "mc_visit_answer0_[rep0]_[rep1]_NoComp_[rep2]_[index]";
    }
    return GetFormatStoryIDRandom(kStoryArea, format, 3, genID, tarGenID, GetHgKey(hg));
}

// The format has no [rep1], yet three slots must be counted to reach [rep2]. The empty second id
// leaves that slot with "def" alone, so no combination is tried twice: 3 x 1 x 2 = 6 for a given
// general.
std::string AtvCFGMiCai::GetStoryID_ShowVisitResult(std::string_view tarGenID, bool hgFull, float hg) {
    const std::string_view format = hgFull ? "mc_visit_result_[rep0]_Comp_[rep2]_[index]"
                                           : "mc_visit_result_[rep0]_NoComp_[rep2]_[index]";
    return GetFormatStoryIDRandom(kStoryArea, format, 3, tarGenID, "", GetHgKey(hg));
}

// The general's id is ignored: one series serves them all, and there is no candidate search before
// the draw.
std::string AtvCFGMiCai::GetStoryID_SearchRwd(std::string_view) {
    return GetRandomIndexStoryID(kStoryArea, "mc_search_other_rwd_[index]");
}

// The added 0.01 lifts a float that lies just short of a bound: 79.995 becomes 80.005, is cut to
// 80 and gives "hg80", while 79 stays in "hg40". Negative values end in "hg0".
std::string AtvCFGMiCai::GetHgKey(float hg) {
    const int h = NumberUtils::TruncToInt(hg + 0.01f);
    if (h > 79) return "hg80";
    if (h > 39) return "hg40";
    return "hg0";
}

// Returns a pointer into the static arrays, so its contents hold only until the same slot is
// filled again. general must be false for slot 2: that array is just the value and "def", and
// writing entry 1 would overwrite the "def" fallback.
const AtvCFGMiCai::Candidates* AtvCFGMiCai::CandidatesFor(int slot, std::string_view value, bool general) {
    if (value.empty()) return &cacheRpDict1[slot];
    Candidates& arr = cacheRpDict2[slot];
    arr[0] = value;
    if (general) {
        int roleType = 0;
        int gender = 0;
        // Entry 1 has to be set on every call, because the array still holds the role type of the
        // previous general. For role type 2 the array becomes id, "def", "def", which only repeats
        // a lookup.
        CalcGenCfgValue(value, roleType, gender);
        // A role type without a name of its own has no middle candidate: "def" stands there.
        arr[1] = (roleType == 0 || roleType == 1) ? cacheRoleTypes[roleType] : std::string(REP_NULL_DEF);
    }
    return &arr;
}

std::string AtvCFGMiCai::GetFormatStoryIDRandom(std::string_view Area, std::string_view formatStr, int repNum,
                                                std::string_view gen0, std::string_view gen1,
                                                std::string_view rep2) {
    // Each placeholder has a slot of its own, so the three pointers can be used together without
    // one general overwriting the other.
    cacheUseRepList = {CandidatesFor(0, gen0, true), CandidatesFor(1, gen1, true),
                       CandidatesFor(2, rep2, false)};
    // The number of combinations is the product of the sizes in use: two generals and a favour key
    // give 3 x 3 x 2 = 18, and an empty second id reduces that to 6.
    int count = 1;
    for (int k = 0; k < repNum && k < 3; ++k) count *= static_cast<int>(cacheUseRepList[k]->size());
    std::string r0, r1, r2;
    for (int i = 0; i < count; ++i) {
        CalcTempRp(i, repNum, *cacheUseRepList[0], *cacheUseRepList[1], *cacheUseRepList[2], r0, r1, r2);
        // The probe uses index 0, but the hit is rebuilt with -1 so that [index] stays open for
        // the random draw.
        if (StoryExists(Area, GetReplacedStr(formatStr, r0, r1, r2, 0)))
            return GetRandomIndexStoryID(Area, GetReplacedStr(formatStr, r0, r1, r2, -1));
    }
    // Reached when even the all-"def" story is absent. The id returned here has no story behind
    // it, so a result from this method is no proof that the story exists.
    return GetReplacedStr(formatStr, REP_NULL_DEF, REP_NULL_DEF, REP_NULL_DEF, 0);
}

// Reads i as a number with one digit per placeholder, the last digit being the lowest. With sizes
// 3, 3 and 2, i = 7 gives rep2 = arr2[1], rep1 = arr1[3 % 3 = 0] and rep0 = arr0[7 / 6 = 1]: role
// type, id, "def". The arrays must not be empty, since their sizes are used as divisors.
void AtvCFGMiCai::CalcTempRp(int i, int repNum, const Candidates& arr0, const Candidates& arr1,
                             const Candidates& arr2, std::string& temRp0, std::string& temRp1,
                             std::string& temRp2) {
    // Placeholders beyond repNum keep this "def", so the outputs never carry a text over from the
    // previous combination.
    temRp0 = temRp1 = temRp2 = REP_NULL_DEF;
    const int n0 = static_cast<int>(arr0.size());
    const int n1 = static_cast<int>(arr1.size());
    const int n2 = static_cast<int>(arr2.size());
    if (repNum >= 3) {
        temRp2 = arr2[i % n2];
        temRp1 = arr1[(i / n2) % n1];
        temRp0 = arr0[(i / (n1 * n2)) % n0];
    } else if (repNum == 2) {
        temRp1 = arr1[i % n1];
        temRp0 = arr0[(i / n1) % n0];
    } else {
        temRp0 = arr0[i % n0];
    }
}

std::string AtvCFGMiCai::GetReplacedStr(std::string_view format, std::string_view rep0, std::string_view rep1,
                                        std::string_view rep2, int index) {
    // Leaving the "index" pair out, rather than passing -1 as its value, is what keeps [index] in
    // the text for WithIndex.
    const Rep* rep = index == -1 ? Rep::GetRep("rep0", rep0, "rep1", rep1, "rep2", rep2)
                                 : Rep::GetRep("rep0", rep0, "rep1", rep1, "rep2", rep2, "index", index);
    return StringUtils::GetReplacedStringBracket(format, rep);
}

std::string AtvCFGMiCai::GetRandomIndexStoryID(std::string_view Area, std::string_view IndexFormat) {
    cacheInts.clear();
    // Counting stops at the first gap: with stories 0, 1 and 3 only 0 and 1 can be drawn.
    for (int i = 0; StoryExists(Area, WithIndex(IndexFormat, i)); ++i) cacheInts.push_back(i);
    // An empty list is never drawn from; index 0 is used instead, whether or not that story
    // exists.
    const int index = cacheInts.empty() ? 0 : ListUtils::GetRndElement(cacheInts);
    return WithIndex(IndexFormat, index);
}

}  // namespace tez
