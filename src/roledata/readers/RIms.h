// The server-kept statistics (root "ims": per statistic id a map of stats) with their
// definitions in the table "IMSCfg": a stat counts only inside the period its definition names
// ("none", "day", "week", "month", "year" of the game clock); out of date, it reads its initial
// value, which "syncDefault" takes from the role's named counters. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ImsStatDicCls;

class RIms {
  public:
    // An integer stat reads as int32 (or, as an initial value, int64); a float stat as float (or,
    // as an initial value, double).
    using ImsValue = std::variant<int32_t, int64_t, float, double>;

    static inline ProgramState<bool> running{"RIms.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    static std::shared_ptr<ImsStatDicCls> GetImsStatDicCls(std::string_view mid, std::string_view key);
    // The integer 0 when the stat, its definition or the definition's entry is missing.
    static ImsValue GetImsValue(std::string_view mid, std::string_view key);
    static bool IsImsValOutOfDate(const ImsStatDicCls& statObj, std::string_view AnyKey,
                                  const TezJson::JsonData& statCFG);
    static bool IsImsTimestampOutOfDate(int64_t ts, std::string_view updateType);
    static bool IsImsCreateTimestampInPeriod(int64_t ts, std::string_view updateType);
    static ImsValue GetImsInitValue(std::string_view mid, std::string_view key);
    static ImsValue GetValFromKeyTypeAndValType(std::string_view key, std::string_view keyType,
                                                int32_t valType);

    // The value as a double, whatever its kind.
    static double AsDouble(const ImsValue& value);
};

}  // namespace tez
