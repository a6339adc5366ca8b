// Chooses the lack to report (materials first, then generals, then props; a lack the table
// "lackInfo" describes beats any other), words it and hands it to RWealthGetLack. Counts are
// 64-bit. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class RWealthLack {
  public:
    using JsonData = TezJson::JsonData;

    // Types by weight; a type's weight is (5 - its position) x 100.
    static constexpr std::array<int32_t, 5> loclInfoPowArr = {9, 6, 5, 4, 3};

    static void ReportLack(const JsonData& LackArr);
    // Ignored unless it has "type" and "id".
    static void ReportLackJsonObj(const JsonData& LackObj);
    static void ReportLackTypeIDNum(int32_t type, std::string_view id, int64_t needNum, int64_t storeNum);
    static std::string GetLackMsg(int32_t Type, std::string_view ID, int64_t needNum, int64_t stockNum,
                                  int64_t lackNum);
    // Without the 1000 of a "lackInfo" entry.
    static int32_t getLackObjPow(int32_t Type, std::string_view ID);
    // lackInfo[type][id]; with _defIfNull the type's "default", then the table's "default"."default".
    static JsonData GetLackCFG(int32_t type, std::string_view id, bool _defIfNull);
};

}  // namespace tez
