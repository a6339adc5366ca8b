/*
 * Reads one statistic by pairing the role's stored stat with its definition in the config.
 * GetImsValue first checks that the stat's create timestamp lies in the period the definition
 * names, then returns the stored number, or else the initial value. That initial value is a
 * constant from the table or, for "syncDefault", the role's own counter of the same key.
 * Everything is worked out at the call and nothing is written back, so an expired stat stays
 * stored as it was.
 */
#include "roledata/readers/RIms.h"

#include "app/GameTime.h"
#include "config/tables/ImsCFG.h"
#include "core/json/JsonReads.h"
#include "roledata/ImsDicCls.h"
#include "roledata/ImsStatDicCls.h"
#include "roledata/RAny.h"
#include "roledata/RAnyFloat.h"
#include "roledata/RAnyPeriod.h"
#include "roledata/RoleDataClass.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {
// The definition's entry of the stat, or none.
JsonData StatCfg(std::string_view mid, std::string_view key) {
    // Each level is checked before it is indexed, so a missing or misshapen part of the table ends
    // as a null entry.
    const JsonData cfg = ImsCFG::GetImsCFG(mid);
    if (cfg.IsNull() || !cfg.IsObject() || !cfg.ContainsKey("stats")) return JsonData(nullptr);
    const JsonData stats = cfg["stats"];
    if (stats.IsNull() || !stats.IsObject() || !stats.ContainsKey(key)) return JsonData(nullptr);
    return stats[key];
}
}  // namespace

std::shared_ptr<ImsStatDicCls> RIms::GetImsStatDicCls(std::string_view mid, std::string_view key) {
    const auto& ims = RoleDataClass::Instance().ims;
    if (!ims) return nullptr;
    auto stat = ims->Get<ImsDicCls>(mid);
    if (!stat || !stat->imsStats) return nullptr;
    return stat->imsStats->Get<ImsStatDicCls>(key);
}

// The period is checked before the type, so an expired stat's stored number is never returned. A
// non-zero value type selects value_float, zero selects value.
RIms::ImsValue RIms::GetImsValue(std::string_view mid, std::string_view key) {
    auto stat = GetImsStatDicCls(mid, key);
    const JsonData entry = StatCfg(mid, key);
    if (!stat || entry.IsNull()) return int32_t{0};
    if (IsImsValOutOfDate(*stat, key, entry)) return GetImsInitValue(mid, key);
    if (ImsCFG::GetImsValType(mid, key) != 0) return stat->value_float;
    return stat->value;
}

bool RIms::IsImsValOutOfDate(const ImsStatDicCls& statObj, std::string_view, const JsonData& statCFG) {
    // A definition without "valUpdateType" names no period the stat can be in.
    return IsImsTimestampOutOfDate(statObj.create_timestamp,
                                   JsonReads::ToTextIfKey(statCFG, "valUpdateType", ""));
}

// A timestamp of 0 counts as out of date even under "none", which otherwise never expires.
bool RIms::IsImsTimestampOutOfDate(int64_t ts, std::string_view updateType) {
    return ts == 0 || !IsImsCreateTimestampInPeriod(ts, updateType);
}

// Compares game-clock periods and not elapsed time: under "day", a stamp from an hour ago is out
// once the day has changed. An unknown type is in no period.
bool RIms::IsImsCreateTimestampInPeriod(int64_t ts, std::string_view updateType) {
    const int64_t now = GameTime::GetTimestamp();
    if (updateType == ImsCFG::VAL_UPDATE_TYPE_NONE) return true;
    if (updateType == ImsCFG::VAL_UPDATE_TYPE_DAY) return GameTime::IsTmsSameDay(ts, now);
    if (updateType == ImsCFG::VAL_UPDATE_TYPE_WEEK) return GameTime::IsTmsSameWeek(ts, now);
    if (updateType == ImsCFG::VAL_UPDATE_TYPE_MONTH) return GameTime::IsTmsSameMonth(ts, now);
    if (updateType == ImsCFG::VAL_UPDATE_TYPE_YEAR) return GameTime::IsTmsSameYear(ts, now);
    return false;
}

// A missing initValue gives 0, and so does any text other than "syncDefault".
RIms::ImsValue RIms::GetImsInitValue(std::string_view mid, std::string_view key) {
    const JsonData entry = StatCfg(mid, key);
    if (entry.IsNull() || !entry.IsObject() || !entry.ContainsKey("initValue")) return int64_t{0};
    const auto init = ImsCFG::GetImsInitVal(mid, key);
    if (const auto* text = std::get_if<std::string>(&init)) {
        if (*text != "syncDefault") return int32_t{0};
        // The stat key doubles as the counter's name; mid only supplies the key type and value
        // type.
        return GetValFromKeyTypeAndValType(key, ImsCFG::GetImsKeyType(mid, key),
                                           ImsCFG::GetImsValType(mid, key));
    }
    return std::get<int64_t>(init);
}

// Floats are widened to double to fit the variant. An unknown key type gives integer 0 even for a
// float stat.
RIms::ImsValue RIms::GetValFromKeyTypeAndValType(std::string_view key, std::string_view keyType,
                                                 int32_t valType) {
    const bool isFloat = valType != 0;
    if (keyType == ImsCFG::ANY_KEY_TYPE_NORMAL)
        return isFloat ? ImsValue(static_cast<double>(RAnyFloat::GetNormalAny(key)))
                       : ImsValue(RAny::GetNormalAny(key));
    if (keyType == ImsCFG::ANY_KEY_TYPE_DAY)
        return isFloat ? ImsValue(static_cast<double>(RAnyFloat::GetDayAny(key)))
                       : ImsValue(RAny::GetDayAny(key));
    if (keyType == ImsCFG::ANY_KEY_TYPE_WEEK)
        return isFloat ? ImsValue(static_cast<double>(RAnyPeriod::GetWeekAnyFloat(key, 0)))
                       : ImsValue(RAnyPeriod::GetWeekAny(key, 0));
    if (keyType == ImsCFG::ANY_KEY_TYPE_MONTH)
        return isFloat ? ImsValue(static_cast<double>(RAnyPeriod::GetMonthAnyFloat(key, 0)))
                       : ImsValue(RAnyPeriod::GetMonthAny(key, 0));
    return int32_t{0};
}

// An int64 beyond 2^53 may be rounded.
double RIms::AsDouble(const ImsValue& value) {
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

}  // namespace tez
