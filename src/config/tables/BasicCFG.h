// Game-wide constants of the table "basic", by section and key, with the clamped array readers
// that many tables share and the VIP level of a pay total. Stateless: every call reads the
// current table through GameCFG. Main thread only.
//
// Arrays read "at an index, clamped" take their last entry for an index at or past the end.
// A VIP level can be -1 (a pay total below the first threshold); the VIP readers clamp such a
// level at 0 before they index an array, while GetVip itself still answers -1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class BasicCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData basicCfg();
    static JsonData publicObj();
    static JsonData ywt();

    // basic[tbName][key], or defaultValue when the section or the key is absent.
    static JsonData GetCfgJson(std::string_view tbName, std::string_view key,
                               const JsonData& defaultValue = JsonData(nullptr));
    static int32_t GetCfgJsonInt(std::string_view tbName, std::string_view key, int32_t defaultValue);

    // Entry Index of a non-empty array; an index at or past the end reads the last entry.
    static JsonData GetIndexVal(const JsonData& jsArr, int Index);
    static int32_t GetIndexInt(const JsonData& jsArr, int Index);
    // The same for an array indexed by VIP level: a level below 0 reads entry 0.
    static JsonData GetVipIndexVal(const JsonData& jsArr, int vipLv);
    static int32_t GetVipIndexInt(const JsonData& jsArr, int vipLv);

    static std::string GetGenConvertProp(int quality);
    static int32_t GetGenBreakNeedNum(int nowBreakTimes, int quality);
    static int32_t GetGenAwakeNeedNum(int nowAwakeTimes, int quality);
    // The VIP level of a pay total: -1 for a missing or empty threshold list or a total below the first.
    static int32_t GetVip(int64_t payTotal);
    // The role's VIP level: 0 without a basic node, else GetVip of its materials.vips.
    static int32_t GetRoleVip();
    static int32_t GetTopVip();
    static int32_t GetTopInheritLv();
    static bool OpenVice(std::string_view genId);
    // "{name}·突破{n}" with n counting 1 to 10 per round of ten break-throughs.
    static std::string GetGenAwakeBreakStr(int awakeTimes, int breakTimes);
    static void CalcGridItemValues(std::string_view item_id, int& outBackIndex0, std::string& outTextColor0);
    static bool CaseMatchItemJs(const JsonData& temJs, int mainType, int extType, int quality);
};

}  // namespace tez
