// Paid goods of the table "payCon" as the player sees them: names, prices, icons, the reward
// packages a good gives, the monthly card's daily reward, and the conditions (on the launch
// source, game type, device, server and purchase counts) that hide a good or a package.
// Reward arrays are new at every call. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class PayConCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData allCfg();
    // [tbName][key], or null.
    static JsonData GetCfgJson(std::string_view tbName, std::string_view key);
    static int GetCfgJsonInt(std::string_view tbName, std::string_view key, int defaultValue);
    // "" or 0 for an unknown pay.
    static std::string GetChargeName(std::string_view payId);
    static int GetChargePrice(std::string_view payId);
    static int GetChargeIcon(std::string_view payId);
    // The rewards of the pay's packages that its conditions let through, merged; null for none.
    static JsonData GetRwdJson(std::string_view payId);
    // The card's daily rewards merged (null when it lists none); a new empty array when the card
    // has no daily reward.
    static JsonData GetMonthCardDayRwd(std::string_view payId);
    // True when a black-list rule of the pay holds: the pay is to be hidden. False for no id.
    static bool IsValidId(std::string_view payId);
    // True for an empty text and for one of fewer than three fields ("key,comparison,value").
    static bool IsValidCondition(std::string_view payId, std::string_view ruleStr);
    // The condition's result for ruleType 0, its negation for any other ruleType.
    static bool IsSkipCondition(int ruleType, std::string_view payId, std::string_view nodeKey,
                                std::string_view compareType, std::string_view value);
    static bool CompareInt(int64_t nodeValue0, int64_t nodeValue1, std::string_view compareType);
    static bool CompareString(std::string_view nodeValue0, std::string_view nodeValue1,
                              std::string_view compareType);
};

}  // namespace tez
