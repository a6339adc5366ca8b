// Definitions of the counters kept per id (table "IMSCfg"): initial value, key type and value
// type of each counter key, and the vocabulary of those fields. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ImsCFG {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view VAL_UPDATE_TYPE_NONE = "none";
    static constexpr std::string_view VAL_UPDATE_TYPE_DAY = "day";
    static constexpr std::string_view VAL_UPDATE_TYPE_WEEK = "week";
    static constexpr std::string_view VAL_UPDATE_TYPE_MONTH = "month";
    static constexpr std::string_view VAL_UPDATE_TYPE_YEAR = "year";
    static constexpr std::string_view ANY_KEY_TYPE_NORMAL = "normal";
    static constexpr std::string_view ANY_KEY_TYPE_DAY = "day";
    static constexpr std::string_view ANY_KEY_TYPE_WEEK = "week";
    static constexpr std::string_view ANY_KEY_TYPE_MONTH = "month";
    static constexpr std::string_view TERM_BASIC_TYPE_NONE = "none";
    static constexpr std::string_view TERM_BASIC_TYPE_NOW_VALUE = "nowValue";
    static constexpr std::string_view TERM_BASIC_TYPE_NOW_TIME = "nowTime";

    static inline ProgramState<bool> running{"ImsCFG.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    static JsonData GetImsCFG(std::string_view mid);
    // A text initial value (such as "syncDefault") as text, any other as a 64-bit int. The
    // counter must be defined.
    static std::variant<std::string, int64_t> GetImsInitVal(std::string_view mid, std::string_view AnyKey);
    static std::string GetImsKeyType(std::string_view mid, std::string_view AnyKey);
    static std::string GetImsAnyKey(std::string_view mid);
    static int32_t GetImsValType(std::string_view mid, std::string_view AnyKey);
};

}  // namespace tez
