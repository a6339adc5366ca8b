// Affordability of a cost before a paid command is sent: a cost is affordable when the role owns
// every entry of it; otherwise, when asked, the most important lack is reported. Main thread only.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class RWealth {
  public:
    using JsonData = TezJson::JsonData;

    static bool IsEnough(const JsonData& CostArr, bool MsgIfNot);
    // Rolls the cost id; an unknown id rolls to an empty cost and is affordable.
    static bool IsEnoughCostID(std::string_view CostID, bool MsgIfNot);
    static bool IsRwdObjsLegal(const JsonData&) { return true; }
    static bool IsRwdObjLegal(const JsonData&) { return true; }
    static void ReportIDError(std::string_view) {}
    static void ReportObjsError(const JsonData&) {}
};

}  // namespace tez
