// What a reward or cost entry names, by its type: the thing's name, quality and the amount the
// role owns; and the lack records of a cost. Unsupported types log and give neutral values.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class RWealthExt {
  public:
    using JsonData = TezJson::JsonData;

    // style 1 gives a general's full name; colorType 0 leaves the name uncoloured.
    static std::string GetTypeIDName(int32_t type, std::string_view id, int style, int colorType);
    static int32_t GetTypeIDQuality(int32_t type, std::string_view id);
    static int64_t GetTypeIDNum(int32_t type, std::string_view id);
    // None for an unsupported type.
    static std::optional<std::string> GetTypeIDIconURL(int32_t type, std::string_view id, int style);
    // A general's introduction; "" (logged) for other types.
    static std::string GetTypeIDIntro(int32_t type, std::string_view id);
    // Not offered for any type: logged, and an empty JSON text.
    static JsonData GetTypeIDSource(int32_t type, std::string_view id);
    static JsonData GetTypeIdRmbBags(int32_t type, std::string_view id);

    // One record {"id", "type", "stockNum", "needNum"} per lacking thing, in the order the cost
    // names them from its end; null when the role owns everything. Records are keyed by type and
    // id, so things of different types that share an id are checked against their own stocks.
    static JsonData GetLackFromCost(const JsonData& CostArr);
};

}  // namespace tez
