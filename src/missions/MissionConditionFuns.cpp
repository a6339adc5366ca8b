// The data functions of the term engine: a "dataComp" term whose handleData is ["fun", name]
// compares one reading of the player's state with its parameters. The names are the mission
// configuration's vocabulary, spellings included, and are matched exactly.
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppDevice.h"
#include "app/ApplicationConfigure.h"
#include "app/GameTime.h"
#include "bag/base/RPay.h"
#include "bag/base/RShopList.h"
#include "battle/engine/BasicDataLogic.h"
#include "city/base/RBuilds.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"
#include "core/StringUtils.h"
#include "core/state/ProgramState.h"
#include "generals/roster/base/RGenComboList.h"
#include "generals/roster/base/RGenerals.h"
#include "login/base/AccountCls.h"
#include "missions/AreaMissions.h"
#include "missions/MissionConditionFuns.h"
#include "missions/MissionConditionTuples.h"
#include "missions/MissionFun.h"
#include "missions/MissionTermReport.h"
#include "missions/base/MissionCondition.h"
#include "missions/internal/TermReads.h"
#include "roledata/RAny.h"
#include "roledata/RAnyPeriod.h"
#include "roledata/RAnySpeical.h"
#include "roledata/RGlobalCommon.h"
#include "roledata/RLogin.h"
#include "roledata/SrvWorld.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RIms.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/RRedifs.h"
#include "roledata/readers/RWealthExt.h"
#include "teams/base/RFightTeams.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/RResPoints.h"

namespace tez {

using term_reads::Encode;
using term_reads::HasElements;
using term_reads::IntText;
using term_reads::TextView;
using TezJson::JsonData;

namespace {

// The 128 names, in the order of their families.
constexpr std::array<std::string_view, MissionConditionFuns::kCount> kNames = {
    // count form: the fourteen buildings, then the other readings
    "GetBuildLv(bldg_agriculture)",
    "GetBuildLv(bldg_barracks)",
    "GetBuildLv(bldg_conscription)",
    "GetBuildLv(bldg_drillGrd)",
    "GetBuildLv(bldg_forestry)",
    "GetBuildLv(bldg_government)",
    "GetBuildLv(bldg_ironmaking)",
    "GetBuildLv(bldg_mint)",
    "GetBuildLv(bldg_ordnance)",
    "GetBuildLv(bldg_quarry)",
    "GetBuildLv(bldg_stable)",
    "GetBuildLv(bldg_tecbldgstitute)",
    "GetBuildLv(bldg_trade)",
    "GetBuildLv(bldg_warehouse)",
    "getSrvRunDayNum",
    "getSrvRealRunDayNum",
    "getSrvRunWeekNum",
    "getSrvRealRunWeekNum",
    "getMonthWeekIndex",
    "miss_getStartWeekNum",
    "role_GetMapDayIndex",
    "get_outline_days",
    "GetZXMonthCardDayNumLeft",
    "GetMeiMoCardDayNumLeft",
    "GetWuShengCardDayNumLeft",
    "GetResPointNum",
    "GetPveMapIndex",
    "GetPveCityNumAttacked",
    "GetPveCityNumLeftToWin",
    "getPlayingMinutesDay",
    "getPlayingMinutes",
    "getVip",
    "lastPayBetweenDayFun",
    "getPayContinueDays",
    "getDaysFromReg",
    "GetGenNum",
    "GetTeamNumNotEmpty",
    "special_randomValComp",
    "curTimeStamp",
    "curLocalTimeStamp",
    "role_compareRegTime",
    // keyed count form
    "GetGenLv",
    "GetGenAwakeTimes",
    "GetGenBreakTimes",
    "GetGenOfficialLv",
    "GetBuildLv",
    "GetBuildVirtualLv",
    "getMaterialNumToTop",
    "miss_getImsAny",
    "miss_getImsAnyDiv100",
    "get_norAny",
    "get_dayAny",
    "get_weekAny",
    "get_monthAny",
    "get_norAny_global",
    "get_dayAny_global",
    "getDayGpMissCompNum",
    "getPayIDTimes",
    // parameter count and cycle forms
    "GetGenNum_LvUpper",
    "GetGenNum_QltUpper",
    "GetGenNum_BreakTimesUpper",
    "GetGenNum_AwakeTimesUpper",
    "GetGenNum_OfficialLvUpper",
    "GetTeamGenNumFromBiggestTeam",
    "getPayTotalRealYuanMonthOffset",
    "getSrvRealRunDayNumCircle",
    "getSrvRealRunWeekNumCircle",
    "role_GetMapDayIndexCircle",
    // pair count form, the skill count
    "shop_GetNorGoodBuyTimes",
    "shop_GetDayGoodBuyTimes",
    "shop_GetWeekGoodBuyTimes",
    "shop_GetMonthGoodBuyTimes",
    "getImsAny",
    "getImsAnyDiv100",
    "GetGenSkillNum_lvUpper",
    // type-and-id count form
    "getTypeIDNum",
    "typeIDNumGet",
    "typeIDNumCost",
    "day_typeIDNumGet",
    "day_typeIDNumCost",
    // truth form
    "miss_isComplete",
    "miss_isRunning",
    "miss_isFinish",
    "miss_isClosed",
    "miss_isAbort",
    "miss_canStart",
    "miss_canFinish",
    "HasGen",
    "isGenActive",
    "CaseGenComboFull",
    "CaseGenInFtTeam",
    "CasePveCityMine",
    "CasePveCityLinkMineCity",
    "CaseCardActive",
    "CaseTeamInMyCity",
    "GetBarrackTrainAuto",
    "CaseRecruitCopperTimesout",
    "isRoleGunFu",
    "isGmPlayer",
    "CaseGenTeamInCity",
    "CaseGenTeamInMissCity",
    "area_miss_state",
    // list membership form
    "srv_caseInList",
    "caseInRIDList",
    "device_CaseSystemTypeEqual",
    "getClientSource",
    "miss_isMissCity_InCityList",
    // other-area mission form
    "area_miss_isComplete",
    "area_miss_isFinish",
    "area_miss_isClosed",
    "area_miss_canFinish",
    "area_miss_isRunning",
    // forms of their own
    "CasePveMapID",
    "miss_getStartDay",
    "miss_getEndDay",
    "miss_getStartFen",
    "miss_getEndFen",
    "city_GetNorAtkFailTimes",
    "city_GetDayAtkFailTimes",
    "miss_getGroupRunningNum",
    "miss_getIntOrFloat",
    "miss_checkTermList",
    "GetPveCityMX",
    "GetTeamSoldierPercent",
    "GetScale_RedifDivBarrackTop",
    "getClientVer",
    "getWeeksFrom1970",
    "special_forceMathchTerm",
};

// The index of a name, at compile time: a name not in the list does not compile.
consteval int F(std::string_view name) {
    // The result serves as case label and range bound, so the order of kNames matters: F of
    // getSrvRunDayNum is 14 because fourteen building names stand before it.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    throw "not a data function";
}

// The building id inside "GetBuildLv(...)".
std::string_view BuildIdOf(int fun) {
    // Valid for the first fourteen names alone. The prefix up to the opening bracket has 11
    // characters and the closing bracket is one more: GetBuildLv(bldg_mint) has 21, so the 9 from
    // position 11 are taken, bldg_mint.
    const std::string_view name = kNames[fun];
    return name.substr(11, name.size() - 12);
}

// A hash of the length and the first and last eight bytes: the names differ there, and a
// collision costs only a probe and a text comparison.
uint64_t NameHash(std::string_view s) {
    // Zero-filled because a name shorter than eight bytes fills just part of head: getVip copies
    // six bytes and leaves tail 0. Names of 9 to 15 bytes have some bytes in both words.
    uint64_t head = 0, tail = 0;
    const size_t n = s.size();
    std::memcpy(&head, s.data(), n < 8 ? n : 8);
    if (n > 8) std::memcpy(&tail, s.data() + n - 8, 8);
    const uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ ((tail + n) * 0xC2B2AE3D27D4EB4Full);
    // Table slots use the low nine bits, so the better mixed high bits are folded down.
    return h ^ (h >> 29);
}

// Open addressing over the names' hashes: a slot holds index + 1, 0 when free.
class NameTable {
  public:
    // Every name goes into the first free slot at or after its hash position, wrapping at the end.
    // The probing ends because 128 names never fill 512 slots.
    NameTable() {
        for (int i = 0; i < MissionConditionFuns::kCount; ++i) {
            const uint64_t h = NameHash(kNames[i]);
            size_t slot = h & kMask;
            while (slots_[slot].index != 0) slot = (slot + 1) & kMask;
            slots_[slot] = {h, static_cast<uint16_t>(i + 1)};
        }
    }
    int Find(std::string_view name) const {
        const uint64_t h = NameHash(name);
        // No end condition is needed: nothing is ever removed, so a free slot reached from the
        // hash position proves that the name is not in the table.
        for (size_t slot = h & kMask;; slot = (slot + 1) & kMask) {
            const Slot& s = slots_[slot];
            if (s.index == 0) return -1;
            // The hash test saves text comparisons; the text decides, as two names may share a
            // hash.
            if (s.hash == h && kNames[s.index - 1] == name) return s.index - 1;
        }
    }

  private:
    static constexpr size_t kSize = 512;  // under a quarter full: short probes
    // Works as a wrap-around mask because kSize is a power of two; another size would need a real
    // remainder.
    static constexpr size_t kMask = kSize - 1;
    struct Slot {
        uint64_t hash = 0;
        uint16_t index = 0;
    };
    std::array<Slot, kSize> slots_{};
};

const NameTable& Names() {
    static const NameTable table;
    return table;
}

// ---- parameter reads (a wrong kind raises the cast error for the engine's guard)

std::string_view Relation(const JsonData& extPar) {
    if (extPar.IsNull()) throw InvalidCastException("Instance of JsonData doesn't hold a string: null");
    return TextView(extPar);
}

// "extPar" is 1: the truth the value must have.
bool WantTrue(const JsonData& extPar) {
    return extPar.ToInt() == 1;
}

std::string Text(const JsonData& v) {
    if (v.IsNull()) throw InvalidCastException("Instance of JsonData doesn't hold a string: null");
    return v.ToText();
}

void RequireArray(const JsonData& v) {
    if (v.IsNull() || !v.IsArray()) throw InvalidCastException("Instance of JsonData doesn't hold an array");
}

// 0 leaves the value, -1 gives 0, any other modulus the remainder with the value's sign.
int64_t Cycle(int64_t value, int32_t modulus) {
    // A modulus of 0 would divide by zero. For -1 the remainder is 0 anyway, but the lowest 64-bit
    // value divided by -1 overflows, so the division is skipped. Otherwise 10 by 7 gives 3 and -10
    // by 7 gives -3.
    if (modulus == 0) return value;
    if (modulus == -1) return 0;
    return value % modulus;
}

// A statistic as its box: an integer or a float.
std::any ImsBox(const RIms::ImsValue& v) {
    return std::visit([](auto x) { return std::any(x); }, v);
}

// A statistic that must be a 32-bit integer, divided by 100 in single precision, cut toward zero.
int32_t ImsDiv100(const RIms::ImsValue& v) {
    const auto* i = std::get_if<int32_t>(&v);
    if (i == nullptr) throw InvalidCastException("Specified cast is not valid.");
    // 250 gives 2.5 and then 2; -250 gives -2. Integers beyond 16777216 may already be rounded
    // when they become a float.
    return NumberUtils::TruncToInt(static_cast<float>(*i) / 100.0f);
}

std::string MissCity(std::string_view area, std::string_view mid) {
    // A mission without a city reads as the empty text, so a caller that needs a city must test
    // for it.
    return AreaMissions::GetMissCity(area, mid).value_or(std::string());
}

bool Compare(std::any cur, std::string_view relation, std::any tar) {
    return MissionCondition::DataCompNumVal(cur, relation, tar);
}

// ---- nested evaluation: a term that asks other missions' terms, which may ask it back

constexpr int kMaxNesting = 16;
// Number of NestScope objects alive, refused ones included.
ProgramState<int> nestDepth{"MissionConditionFuns.nestDepth", 0};
// The limit was hit below the outermost evaluation: one line, then false.
ProgramState<bool> nestTripped{"MissionConditionFuns.nestTripped", false};

// Holds one level of nested evaluation for as long as it lives. The caller tests ok() before
// evaluating and answers false when refused. Because the destructor counts down, a cast error
// thrown from a nested term leaves the depth right.
class NestScope {
  public:
    NestScope(std::string_view area, std::string_view mid) {
        ++nestDepth;
        // Once the limit was hit, every further scope is refused until the outermost one ends.
        // Otherwise each term on the way back up could start new branches down to the limit, and
        // the work could multiply with every level.
        if (nestTripped) {
            ok_ = false;
        } else if (nestDepth > kMaxNesting) {
            // Levels 1 to 16 are accepted and the seventeenth arrives here. Setting the flag keeps
            // the log to one line per outermost evaluation.
            nestTripped = true;
            ok_ = false;
            Logger::Error("MissionCondition: terms nested deeper than " + std::to_string(kMaxNesting) +
                          " levels, false: area = " + std::string(area) + " mission = " + std::string(mid) +
                          " term = " + std::string(term_reads::evaluatingTermKey));
        }
    }
    ~NestScope() {
        // Counts down for refused scopes too, as the constructor counted them up; at 0 the next
        // evaluation starts with a fresh limit.
        if (--nestDepth == 0) nestTripped = false;
    }
    // A copy would count down a second time and unbalance the depth.
    NestScope(const NestScope&) = delete;
    NestScope& operator=(const NestScope&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_ = true;
};

// ---- the families

std::any CountValue(int fun, std::string_view area, std::string_view mid, int64_t ts, int32_t target) {
    // Indices 0 to 13 carry their building id in the name; the switch handles 14 to 40.
    if (fun < F("getSrvRunDayNum")) return int32_t{RBuilds::GetBuildLv(BuildIdOf(fun))};
    switch (fun) {
        case F("getSrvRunDayNum"):
            // The braces fix the type inside the box, as std::any remembers the exact type it was
            // given, and a reader returning a wider type would not compile. Readings here are
            // boxed as 32-bit or 64-bit integers.
            return int32_t{SrvWorld::GetDayIndex(ts)};
        case F("getSrvRealRunDayNum"):
            return int32_t{SrvWorld::GetDayIndexReal(ts)};
        case F("getSrvRunWeekNum"):
            return int32_t{SrvWorld::GetWeakIndex(ts)};
        case F("getSrvRealRunWeekNum"):
            return int32_t{SrvWorld::GetWeakIndexReal(ts)};
        case F("getMonthWeekIndex"):
            return int32_t{GameTime::GetMonthWeekIndex(ts)};
        case F("miss_getStartWeekNum"):
            return int32_t{GameTime::GetWeeksBetweenTms(ts, AreaMissions::GetMissStartTimestamp(area, mid))};
        case F("role_GetMapDayIndex"):
            return int32_t{RCurMapInfo::GetMapDayIndex(ts)};
        case F("get_outline_days"):
            return int32_t{RLogin::GetOutlineDays(ts)};
        case F("GetZXMonthCardDayNumLeft"):
            return int32_t{RPay::GetZXMonthCardDayNumLeft()};
        case F("GetMeiMoCardDayNumLeft"):
            return int32_t{RPay::GetMeiMoCardDayNumLeft()};
        case F("GetWuShengCardDayNumLeft"):
            return int32_t{RPay::GetWuShengCardDayNumLeft()};
        case F("GetResPointNum"):
            return int32_t{RResPoints::instance().GetResPointNum()};
        case F("GetPveMapIndex"):
            return int32_t{RCurMapInfo::GetMapIndex()};
        case F("GetPveCityNumAttacked"):
            return int32_t{RCurMapInfo::GetPveCityNumAttacked()};
        case F("GetPveCityNumLeftToWin"):
            return int32_t{RCurMapInfo::GetPveCityNumLeftToWin()};
        case F("getPlayingMinutesDay"):
            return int32_t{RLogin::GetTodayPlayMin()};
        case F("getPlayingMinutes"):
            return int32_t{RLogin::GetNormalPlayMin()};
        case F("getVip"):
            return int32_t{RBasic::GetVip()};
        case F("lastPayBetweenDayFun"):
            return int32_t{RPay::GetLastDay()};
        case F("getPayContinueDays"):  // at most target + 1 days, kept in range for a huge target
            // One day beyond the target is enough to tell equal from greater: for target 7 the
            // limit is 8, where a limit of 7 would make a run of 10 look like exactly 7. The
            // largest target is passed unchanged, since adding 1 would overflow.
            return int32_t{
                RPay::getContinueDay(target == std::numeric_limits<int32_t>::max() ? target : target + 1)};
        case F("getDaysFromReg"):
            return int32_t{GameTime::GetDaysBetweenTms(ts, RLogin::reg_timestamp())};
        case F("GetGenNum"):
            return int32_t{RGenerals::GetGenNum()};
        case F("GetTeamNumNotEmpty"):
            return int32_t{RFightTeams::GetFightTeamNum(true)};
        case F("special_randomValComp"): {
            // A draw of exactly 1.0 would give 100; the range is 0 to 99.
            const int32_t r = NumberUtils::TruncToInt(MathUtils::GetRandomFloat() * 100.0f);
            return int32_t{r > 99 ? 99 : r};
        }
        case F("curTimeStamp"):
            return int64_t{ts};
        case F("curLocalTimeStamp"):
            return int64_t{GameTime::GetLocalTimestamp(ts)};
        // Reached by role_compareRegTime, the one name of this range without a label. A new name
        // in the count form needs its own case, or it would read the registration time.
        default:
            return int64_t{GameTime::GetLocalTimestamp(RLogin::reg_timestamp())};
    }
}

// Reads one value for the key in the first element of the pair; the caller compares it with the
// second. mid matters just for the two miss_ readings, which take the statistic of the term's own
// mission.
std::any KeyedValue(int fun, std::string_view key, std::string_view mid) {
    switch (fun) {
        case F("GetGenLv"):
            return int32_t{RGenerals::GetGenLv(key)};
        case F("GetGenAwakeTimes"):
            return int32_t{RGenerals::GetGenAwakeTimes(key)};
        case F("GetGenBreakTimes"):
            return int32_t{RGenerals::GetGenBreakTimes(key)};
        case F("GetGenOfficialLv"):
            return int32_t{RGenerals::GetGenOfficialLv(key)};
        case F("GetBuildLv"):
            return int32_t{RBuilds::GetBuildLv(key)};
        case F("GetBuildVirtualLv"):
            return int32_t{RBuilds::GetBuildLvMission(key)};
        case F("getMaterialNumToTop"):
            // What still fits under the limit: a limit of 1000 with 400 held gives 600, and
            // holding more than the limit gives a negative number.
            return int32_t{RMaterials::GetMatTopLmt(key) - RMaterials::GetMaterial(key)};
        case F("miss_getImsAny"):
            return ImsBox(RIms::GetImsValue(mid, key));
        case F("miss_getImsAnyDiv100"):
            return int32_t{ImsDiv100(RIms::GetImsValue(mid, key))};
        case F("get_norAny"):
            return int64_t{RAny::GetNormalAny(key)};
        case F("get_dayAny"):
            return int64_t{RAny::GetDayAny(key)};
        case F("get_weekAny"):
            return int64_t{RAnyPeriod::GetWeekAny(key, 0)};
        case F("get_monthAny"):
            return int64_t{RAnyPeriod::GetMonthAny(key, 0)};
        case F("get_norAny_global"):
            return int64_t{RGlobalCommon::instance().GetInt(key, 0)};
        case F("get_dayAny_global"):
            return int64_t{RGlobalCommon::instance().GetDayInt(key)};
        case F("getDayGpMissCompNum"):
            // Group g1 is counted for the day under comp_num_gp_g1.
            return int64_t{RAny::GetDayAny("comp_num_gp_" + std::string(key))};
        default:
            // getPayIDTimes ends up here. It alone in this switch hands its key to the report
            // before reading.
            MissionTermReport::SetPmValue(std::string(key));
            return int64_t{RAny::GetNormalAny(key)};
    }
}

// The first element of the pair selects what is counted or gives the cycle length, the second is
// the target: [30, 5] with >= asks whether GetGenNum_LvUpper(30) gives at least 5.
std::any ParameterValue(int fun, int32_t parameter, int64_t ts) {
    switch (fun) {
        case F("GetGenNum_LvUpper"):
            return int32_t{RGenerals::GetGenNum_LvUpper(parameter)};
        case F("GetGenNum_QltUpper"):
            return int32_t{RGenerals::GetGenNum_QltUpper(parameter)};
        case F("GetGenNum_BreakTimesUpper"):
            return int32_t{RGenerals::GetGenNum_BreakTimesUpper(parameter)};
        case F("GetGenNum_AwakeTimesUpper"):
            return int32_t{RGenerals::GetGenNum_AwakeTimesUpper(parameter)};
        case F("GetGenNum_OfficialLvUpper"):
            return int32_t{RGenerals::GetGenNum_OfficialLvUpper(parameter)};
        case F("GetTeamGenNumFromBiggestTeam"):
            return int32_t{RFightTeams::GetTeamGenNumFromBiggestTeam(parameter)};
        case F("getPayTotalRealYuanMonthOffset"):
            // Integer division drops the rest: 1999 gives 19.
            return int64_t{RAnySpeical::GetAnyMonthOffset("payTotalReal", parameter) / 100};
        case F("getSrvRealRunDayNumCircle"):
            // The cast back to 32 bits loses nothing, as a remainder is never larger in size than
            // the value. With [7, 3] day 10 gives 3 and matches under ==.
            return int32_t(Cycle(SrvWorld::GetDayIndexReal(ts), parameter));
        case F("getSrvRealRunWeekNumCircle"):
            return int32_t(Cycle(SrvWorld::GetWeakIndexReal(ts), parameter));
        default:
            return int32_t(Cycle(RCurMapInfo::GetMapDayIndex(ts), parameter));
    }
}

std::any PairValue(int fun, std::string_view key1, std::string_view key2) {
    switch (fun) {
        case F("shop_GetNorGoodBuyTimes"):
            return int64_t{RShopList::GetNorBuyTimes(key1, key2)};
        case F("shop_GetDayGoodBuyTimes"):
            return int64_t{RShopList::GetDayBuyTimes(key1, key2)};
        case F("shop_GetWeekGoodBuyTimes"):
            return int64_t{RShopList::GetWeekBuyTimes(key1, key2)};
        case F("shop_GetMonthGoodBuyTimes"):
            return int64_t{RShopList::GetMonthBuyTimes(key1, key2)};
        case F("getImsAny"):
            // The first key stands where miss_getImsAny passes the term's own mission, so the
            // statistic of another mission can be read.
            return ImsBox(RIms::GetImsValue(key1, key2));
        default:
            return int32_t{ImsDiv100(RIms::GetImsValue(key1, key2))};
    }
}

std::any TypeIDValue(int fun, int32_t type, std::string_view id) {
    // Read straight from the wealth data with nothing handed to the report; the four counters
    // below hand over type and id first.
    if (fun == F("getTypeIDNum")) return int64_t{RWealthExt::GetTypeIDNum(type, id)};
    MissionTermReport::SetPmValue(type, std::string(id));
    // Builds the counter's key: type 2 with id x1 gives numGet_2_x1 for the two gained names and
    // numCost_2_x1 for the two cost names.
    const bool gained = fun == F("typeIDNumGet") || fun == F("day_typeIDNumGet");
    std::string key = gained ? "numGet_" : "numCost_";
    key.append(std::to_string(type)).append("_").append(id);
    // Relies on the order in kNames: the two names up to typeIDNumCost read the lasting counter,
    // the two day_ names after it read the day's.
    return int64_t{fun <= F("typeIDNumCost") ? RAny::GetNormalAny(key) : RAny::GetDayAny(key)};
}

// The mission tests of the truth form; nullopt for a name of another shape.
std::optional<bool> MissionTruth(int fun, std::string_view area, const std::string& mid, int64_t ts,
                                 bool clear) {
    switch (fun) {
        case F("miss_isComplete"):
            return AreaMissions::IsMissComplete(area, mid);
        case F("miss_isRunning"):
            return AreaMissions::IsMissRunning(area, mid);
        case F("miss_isFinish"):
            return AreaMissions::IsMissFinish(area, mid);
        case F("miss_isClosed"):
            return AreaMissions::IsMissClosed(area, mid);
        case F("miss_isAbort"):
            return AreaMissions::IsMissAborted(area, mid);
        // miss_canStart and miss_canFinish leave the switch because they evaluate terms, which may
        // lead back here; the state tests above take no nesting level.
        default:
            break;
    }
    const NestScope nest(area, mid);
    if (!nest.ok()) return false;
    return fun == F("miss_canStart") ? MissionFun::CanMissStart(area, mid, ts, clear)
                                     : MissionFun::CanMissFinish(area, mid, ts, clear);
}

bool TeamInCity(std::string_view city, std::string_view gen, int32_t typeLimit) {
    // The word any asks about any team and leaves typeLimit unused.
    return gen == "any" ? RFightTeams::CaseAnyTeamInCity(city)
                        : RFightTeams::CaseGenTeamInCity(city, gen, typeLimit);
}

// Truth form: nullopt ends the function false without a record.
std::optional<bool> Truth(int fun, std::string_view area, const JsonData& mainPar, std::string_view mid,
                          int64_t ts, bool clear) {
    // The seven mission tests come first in the truth form; for them mainPar is the id of a
    // mission in the term's own area.
    if (fun <= F("miss_canFinish")) return MissionTruth(fun, area, Text(mainPar), ts, clear);
    switch (fun) {
        case F("HasGen"):
            return RGenerals::GetGenData(Text(mainPar), true) != nullptr;
        case F("isGenActive"):
            return RGenerals::CaseGenActive(Text(mainPar));
        case F("CaseGenComboFull"):
            return RGenComboList::CaseGomboFull(Text(mainPar), false);
        case F("CaseGenInFtTeam"):
            return RFightTeams::CaseGenInFightTeam(Text(mainPar));
        case F("CasePveCityMine"):
            return RCurMapInfo::CaseMyCity(Text(mainPar));
        case F("CasePveCityLinkMineCity"):
            return RCurMapInfo::CaseCityLinkMyCity(Text(mainPar));
        case F("CaseCardActive"):
            return RPay::CaseCardActive(Text(mainPar));
        case F("CaseTeamInMyCity"): {
            const std::shared_ptr<FightTeamDicCls> team = RFightTeams::GetFightTeamGenData(mainPar.ToInt());
            // A missing team ends the term false whichever truth extPar asks for, since there is
            // no city to test.
            if (!team) return std::nullopt;
            return RCurMapInfo::CaseMyCity(team->city);
        }
        // Like the three cases after it, takes no parameter: mainPar is not read.
        case F("GetBarrackTrainAuto"):
            return RRedifs::IsAuto(-1);
        case F("CaseRecruitCopperTimesout"):
            return RAny::GetDayAny("CopperHire") >= BasicDataLogic::GetCopperRecruitLimit();
        case F("isRoleGunFu"):
            return RLogin::CaseRoleGunFu();
        case F("isGmPlayer"):
            return RBasic::CaseGameMaster();
        case F("CaseGenTeamInCity"): {
            const Tuple3StrStrInt* t = MissionCondition::GetTuple3StrStrIntFromJsArr(mainPar);
            if (t == nullptr) return std::nullopt;
            return TeamInCity(t->item0, t->item1, t->item2);
        }
        case F("CaseGenTeamInMissCity"): {
            const Tuple2StrInt* t = MissionCondition::GetTuple2StrIntFromJsArr(mainPar);
            if (t == nullptr) return std::nullopt;
            // Taken out of the tuple before MissCity runs, because the tuple is shared and a later
            // read refills it.
            const std::string gen = t->item0;
            const int32_t typeLimit = t->item1;
            return TeamInCity(MissCity(area, mid), gen, typeLimit);
        }
        // Two elements are [id, state] in the term's own area; with three, the first is turned
        // into an area by GetAreaFromK. One that names no area becomes the empty text and the
        // look-up goes on with it. Any other length ends the term false.
        default: {  // area_miss_state
            if (mainPar.IsNull() || !mainPar.IsArray()) return std::nullopt;
            const int n = mainPar.Count();
            if (n == 2) return AreaMissions::GetMissState(area, Text(mainPar[0])) == IntText(mainPar[1]);
            if (n != 3) return std::nullopt;
            const std::string realArea =
                MissionCFGInfo::GetAreaFromK(Text(mainPar[0])).value_or(std::string());
            return AreaMissions::GetMissState(realArea, Text(mainPar[1])) == IntText(mainPar[2]);
        }
    }
}

// Gives the value as text because the caller compares it with the list's elements as text: server
// index 12 matches an element that reads 12. A mission without a city gives the empty text.
std::string ListValue(int fun, std::string_view area, std::string_view mid) {
    switch (fun) {
        case F("srv_caseInList"):
            return std::to_string(AccountCls::current_srv_index);
        case F("caseInRIDList"):
            return AccountCls::current_role_id;
        case F("device_CaseSystemTypeEqual"):
            return AppDevice::Instance().deviceType;
        case F("getClientSource"):
            return ApplicationConfigure::SOURCE();
        default:
            return MissCity(area, mid);
    }
}

// Other-area mission form: nullopt ends the function false without a record.
std::optional<bool> OtherAreaTruth(int fun, const JsonData& mainPar) {
    const Tuple2StrStr* t = MissionCondition::GetTuple2StrStrFromJsArr(mainPar);
    if (t == nullptr) return std::nullopt;
    // Copied before any nested evaluation refills the shared tuple.
    const std::optional<std::string> area = MissionCFGInfo::GetAreaFromK(t->item0);
    const std::string mid = t->item1;
    // Asked before the test for an unknown area, so this name alone goes on with an empty area and
    // yields a truth; the other four end the term false.
    if (fun == F("area_miss_isRunning"))
        return AreaMissions::IsMissRunning(area.value_or(std::string()), mid);
    if (!area) return std::nullopt;
    switch (fun) {
        case F("area_miss_isComplete"):
            return AreaMissions::IsMissComplete(*area, mid);
        case F("area_miss_isFinish"):
            return AreaMissions::IsMissFinish(*area, mid);
        case F("area_miss_isClosed"):
            return AreaMissions::IsMissClosed(*area, mid);
        default: {
            // Evaluates another mission's terms, so it takes a level. The moment passed on is 0
            // and the flag true, whatever the outer term was given.
            const NestScope nest(*area, mid);
            if (!nest.ok()) return false;
            return MissionFun::CanMissFinish(*area, mid, 0, true);
        }
    }
}

// "miss_checkTermList": counts the keys that hold, stopping once the count reaches n (n >= 1)
// or at the first that holds (n <= 0).
bool CheckTermList(std::string_view area, std::string_view mid, const JsonData& mainPar,
                   const JsonData& extPar, int64_t ts) {
    RequireArray(mainPar);
    const int32_t n = extPar.ToInt();
    std::vector<std::string> keys;
    keys.reserve(mainPar.Count());
    // All keys are read before the first evaluation, so a null element raises before any term has
    // run.
    for (int i = 0; i < mainPar.Count(); ++i) keys.push_back(Text(mainPar[i]));
    // Own copies keep the names fixed, whatever nested evaluation does to the storage behind the
    // views.
    const std::string areaCopy(area), midCopy(mid);
    int32_t count = 0;
    {
        // The inner block ends the level before the count is compared below.
        const NestScope nest(areaCopy, midCopy);
        if (!nest.ok()) return false;
        for (const std::string& key : keys) {
            if (MissionFun::GetTermResult(areaCopy, midCopy, key, ts) == 1) ++count;
            // With n = 2 and results true, false, true, false the loop stops at the third key with
            // count 2. With n = 0 the first key that holds stops it with count 1.
            if (count >= (n >= 1 ? n : 1)) break;
        }
    }
    // The returned answer is dropped because it differs for n at or below 0: with n = 0 and count
    // 1, >= holds, yet the term is false.
    MissionCondition::DataCompNumVal(count, ">=", n);
    // An n at or below 0 asks that no key holds, so an empty list gives true; with n of 1 or more
    // an empty list gives false.
    return n <= 0 ? count == 0 : count >= n;
}

// [id, n] names a mission of the term's area, [n] the term's own; false when neither.
bool MissMoment(int fun, std::string_view area, std::string_view mid, const JsonData& mainPar,
                const JsonData& extPar, int64_t ts) {
    std::string target = std::string(mid);
    int32_t n = 0;
    if (HasElements(mainPar, 2)) {
        const Tuple2StrInt* t = MissionCondition::GetTuple2StrIntFromJsArr(mainPar);
        target = t->item0;
        n = t->item1;
    } else if (HasElements(mainPar, 1)) {
        n = IntText(mainPar[0]);
    } else {
        return false;
    }
    const bool start = fun == F("miss_getStartDay") || fun == F("miss_getStartFen");
    const int64_t t = start ? AreaMissions::GetMissStartTimestamp(area, target)
                            : AreaMissions::GetMissFinishTimestamp(area, target);
    const bool days = fun == F("miss_getStartDay") || fun == F("miss_getEndDay");
    // The days come in a 32-bit box, the minutes in a 64-bit one. The division cuts toward zero:
    // 125 seconds after the moment give 2, 90 seconds before it give -1.
    const std::any value =
        days ? std::any(int32_t{GameTime::GetDaysBetweenTms(ts, t)}) : std::any(int64_t{(ts - t) / 60});
    return Compare(value, Relation(extPar), n);
}

// [city, n] or [n] with the mission's city; any other length false. Sets city and n.
bool CityAndN(std::string_view area, std::string_view mid, const JsonData& mainPar, std::string& city,
              int32_t& n) {
    if (mainPar.IsNull() || !mainPar.IsArray()) return false;
    if (mainPar.Count() == 2) {
        city = Text(mainPar[0]);
        n = IntText(mainPar[1]);
        return true;
    }
    if (mainPar.Count() != 1) return false;
    city = MissCity(area, mid);
    n = IntText(mainPar[0]);
    return true;
}

bool IntOrFloat(std::string_view area, std::string_view mid, const JsonData& mainPar,
                const JsonData& extPar) {
    if (mainPar.IsNull() || !mainPar.IsArray()) return false;
    std::string realArea(area), realMid(mid), key;
    int32_t target = 0;
    // The labels are positions in kNames, here 4, 3 and 2, and are matched against the number of
    // elements in mainPar. Moving any of the first five names would change which length each case
    // takes, and with it the tuple that is read.
    switch (mainPar.Count()) {
        case F("GetBuildLv(bldg_forestry)"): {
            const Tuple4StrStrStrInt* t = MissionCondition::GetTuple4StrStrStrIntFromJsArr(mainPar);
            realArea = MissionCFGInfo::GetAreaFromK(t->item0).value_or(std::string());
            realMid = t->item1;
            key = t->item2;
            target = t->item3;
            break;
        }
        case F("GetBuildLv(bldg_drillGrd)"): {
            // Without a leading area element the term's own area stays; with two elements the
            // term's own mission stays as well.
            const Tuple3StrStrInt* t = MissionCondition::GetTuple3StrStrIntFromJsArr(mainPar);
            realMid = t->item0;
            key = t->item1;
            target = t->item2;
            break;
        }
        case F("GetBuildLv(bldg_conscription)"): {
            const Tuple2StrInt* t = MissionCondition::GetTuple2StrIntFromJsArr(mainPar);
            key = t->item0;
            target = t->item1;
            break;
        }
        default:
            return false;
    }
    std::any value = int32_t{0};
    // The integer is tried first, and a non-zero one hides a float under the same key. When both
    // read 0, the box stays the 32-bit 0 and is compared as that.
    if (const int64_t i = AreaMissions::GetInt(realArea, realMid, key); i != 0) {
        value = i;
    } else if (const double f = AreaMissions::GetFloat(realArea, realMid, key); f != 0) {
        value = f;
    }
    return Compare(value, Relation(extPar), target);
}

bool OwnForm(int fun, std::string_view area, std::string_view mid, const JsonData& mainPar,
             const JsonData& extPar, int64_t ts) {
    switch (fun) {
        case F("CasePveMapID"):
            // Compares the two truths directly: extPar 1 holds on the named map, any other number
            // holds off it.
            return (Text(mainPar) == RCurMapInfo::GetMapID()) == WantTrue(extPar);
        case F("miss_getStartDay"):
        case F("miss_getEndDay"):
        case F("miss_getStartFen"):
        case F("miss_getEndFen"):
            return MissMoment(fun, area, mid, mainPar, extPar, ts);
        case F("city_GetNorAtkFailTimes"):
        case F("city_GetDayAtkFailTimes"): {
            std::string city;
            int32_t n = 0;
            if (!CityAndN(area, mid, mainPar, city, n)) return false;
            // Map m1 and city c2 give atkCityFailTimes_m1_c2; the lasting counter and the day's
            // counter share the key.
            const std::string key = "atkCityFailTimes_" + RCurMapInfo::GetMapID() + "_" + city;
            const int64_t value =
                fun == F("city_GetNorAtkFailTimes") ? RAny::GetNormalAny(key) : RAny::GetDayAny(key);
            return Compare(value, Relation(extPar), n);
        }
        case F("miss_getGroupRunningNum"): {
            const Tuple2StrInt* t = MissionCondition::GetTuple2StrIntFromJsArr(mainPar);
            if (t == nullptr) return false;
            const int32_t n = t->item1;
            std::string realArea, group;
            MissionCondition::GetRealAreaAndMIDFromKAndMID(t->item0, area, realArea, group);
            return Compare(int32_t{AreaMissions::GetGroupRunningMissNum(realArea, group)}, Relation(extPar),
                           n);
        }
        case F("miss_getIntOrFloat"):
            return IntOrFloat(area, mid, mainPar, extPar);
        case F("miss_checkTermList"):
            return CheckTermList(area, mid, mainPar, extPar, ts);
        case F("GetPveCityMX"): {
            std::string city;
            int32_t n = 0;
            // A mission without a city leaves city empty, which ends the term false here; the
            // attack counters above go on with the empty name.
            if (!CityAndN(area, mid, mainPar, city, n) || city.empty()) return false;
            return Compare(int32_t{RCurMapInfo::GetDictCityMX(city)}, Relation(extPar), n);
        }
        case F("GetTeamSoldierPercent"): {
            const Tuple2IntInt* t = MissionCondition::GetTuple2IntIntFromJsArr(mainPar);
            if (t == nullptr || !RFightTeams::GetFightTeamGenData(t->item0)) return false;
            // Brings the percentage to the scale of the reading: 50 becomes about 0.5.
            const float target = static_cast<float>(t->item1) * 0.01f;
            return Compare(RFightTeams::GetFightTeamSoldierScale(t->item0), Relation(extPar), target);
        }
        case F("GetScale_RedifDivBarrackTop"): {
            if (mainPar.IsNull()) (void)mainPar.ToDouble();  // raises: no target
            return Compare(RBuilds::GetScaleRedifDivBarrackTop(), Relation(extPar), mainPar.ToDouble());
        }
        case F("getClientVer"):
            return Compare(MissionCondition::GetVersionValue(ApplicationConfigure::CLIENT_VER()),
                           Relation(extPar), MissionCondition::GetVersionValue(Text(mainPar)));
        case F("getWeeksFrom1970"): {
            // mainPar is the cycle length and extPar the wanted remainder, not a relation: 2801
            // weeks in a cycle of 2 give 1, which matches extPar 1. A length of 0 compares the
            // week number itself.
            const int64_t weeks = Cycle(GameTime::GetWeeksBetweenTms(ts, 0), mainPar.ToInt());
            return Compare(int32_t(weeks), "==", extPar.ToInt());
        }
        default:  // special_forceMathchTerm
            // Reads no state: the report gets a comparison of 1 with 1, and the answer is whatever
            // extPar asks for.
            MissionTermReport::SetDataCompNumVal(int32_t{1}, "==", int32_t{1});
            return WantTrue(extPar);
    }
}

}  // namespace

std::string_view MissionConditionFuns::Name(int index) {
    // index is not checked; it has to lie from 0 to kCount - 1.
    return kNames[index];
}

int MissionConditionFuns::Find(std::string_view name) {
    return Names().Find(name);
}

bool MissionCondition::FunDataComp(std::string_view Area, const JsonData& HandleData, const JsonData& MainPar,
                                   const JsonData& ExtPar, std::string_view MID, int64_t Ts,
                                   bool ClearTermsCache) {
    // A handleData with fewer than two elements, or a name that is not a string, ends like an
    // unknown name: one error line and false.
    const JsonData nameJs = HandleData.Count() >= 2 ? HandleData[1] : JsonData(nullptr);
    const int fun = nameJs.IsNull() || !nameJs.IsString() ? -1 : Names().Find(nameJs.GetString().View());
    if (fun < 0) {
        Logger::Error("unsupported H1 = " + Encode(HandleData));
        return false;
    }
    // From here the index decides the form. The tests run upward, so an upper bound is enough, but
    // a name must stand in its family's block of kNames: 0 to 40 count, 41 to 57 keyed, 58 to 67
    // parameter and cycle, 68 to 73 pair.
    if (fun < F("GetGenLv")) {
        // In the count form mainPar is the target itself; CountValue gets it as well, because
        // getPayContinueDays is bounded by it.
        const int32_t target = MainPar.ToInt();
        return DataCompNumVal(CountValue(fun, Area, MID, Ts, target), Relation(ExtPar), target);
    }
    if (fun < F("GetGenNum_LvUpper")) {
        const Tuple2StrInt* t = GetTuple2StrIntFromJsArr(MainPar);
        if (t == nullptr) return false;
        // Copied out before the reading, since the tuple is shared and another read may refill it.
        const int32_t target = t->item1;
        return DataCompNumVal(KeyedValue(fun, t->item0, MID), Relation(ExtPar), target);
    }
    if (fun < F("shop_GetNorGoodBuyTimes")) {
        const Tuple2IntInt* t = GetTuple2IntIntFromJsArr(MainPar);
        if (t == nullptr) return false;
        const int32_t target = t->item1;
        return DataCompNumVal(ParameterValue(fun, t->item0, Ts), Relation(ExtPar), target);
    }
    if (fun < F("GetGenSkillNum_lvUpper")) {
        const Tuple3StrStrInt* t = GetTuple3StrStrIntFromJsArr(MainPar);
        if (t == nullptr) return false;
        const int32_t target = t->item2;
        return DataCompNumVal(PairValue(fun, t->item0, t->item1), Relation(ExtPar), target);
    }
    if (fun == F("GetGenSkillNum_lvUpper")) {
        // Index 74 stands alone because its tuple is a text and two integers, unlike the pair form
        // before it and the type-and-id form after it.
        const Tuple3StrIntInt* t = GetTuple3StrIntIntFromJsArr(MainPar);
        if (t == nullptr) return false;
        const int32_t target = t->item2;
        return DataCompNumVal(int32_t{RGenerals::GetGenSkillNum_LvUpper(t->item0, t->item1)},
                              Relation(ExtPar), target);
    }
    if (fun < F("miss_isComplete")) {
        const Tuple3IntStrInt* t = GetTuple3IntStrIntFromJsArr(MainPar);
        if (t == nullptr) return false;
        const int32_t target = t->item2;
        return DataCompNumVal(TypeIDValue(fun, t->item0, t->item1), Relation(ExtPar), target);
    }
    if (fun < F("srv_caseInList")) {
        const std::optional<bool> truth = Truth(fun, Area, MainPar, MID, Ts, ClearTermsCache);
        // No truth means there was nothing to test, and the answer is false for either wanted
        // value.
        if (!truth) return false;
        return DataCompEqualBool(*truth, WantTrue(ExtPar));
    }
    if (fun < F("area_miss_isComplete")) {
        RequireArray(MainPar);
        const std::string value = ListValue(fun, Area, MID);
        bool found = false;
        // Stops at the first match. An empty list finds nothing, and that false is still compared
        // with the wanted truth.
        for (int i = 0; i < MainPar.Count() && !found; ++i) found = Text(MainPar[i]) == value;
        return DataCompEqualBool(found, WantTrue(ExtPar));
    }
    if (fun < F("CasePveMapID")) {
        const std::optional<bool> truth = OtherAreaTruth(fun, MainPar);
        if (!truth) return false;
        return DataCompEqualBool(*truth, WantTrue(ExtPar));
    }
    return OwnForm(fun, Area, MID, MainPar, ExtPar, Ts);
}

}  // namespace tez
