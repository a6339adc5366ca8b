/*
 * Reads game-wide constants and derives values from them: array entries by index, VIP levels,
 * labels and the look of item cells. Section reads go through GetCfgJson, which gives null for an
 * absent value unless the caller passes a default. The need lists and the VIP array readers share
 * GetIndexVal, so its clamping rule decides what they return past the end of a list.
 */
#include "config/tables/BasicCFG.h"

#include <algorithm>

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/PropCFG.h"
#include "core/ArrayUtils.h"
#include "core/ListUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RoleDataClass.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

JsonData Member(const JsonData& obj, std::string_view key) {
    return JsonObjectUtils::GetChild(obj, key);
}

}  // namespace

JsonData BasicCFG::basicCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::basic);
}
JsonData BasicCFG::publicObj() {
    return Member(basicCfg(), "public");
}
JsonData BasicCFG::ywt() {
    return Member(basicCfg(), "ywt");
}

JsonData BasicCFG::GetCfgJson(std::string_view tbName, std::string_view key, const JsonData& defaultValue) {
    JsonData node = CFGUtils::GetStpChild(ExcelCfgInfo::basic, TezJson::StpKeys::GetKeys(tbName, key));
    return node.IsNull() ? defaultValue : node;
}

int32_t BasicCFG::GetCfgJsonInt(std::string_view tbName, std::string_view key, int32_t defaultValue) {
    // No default is passed here, so an absent value stays null and can be told apart from a stored
    // 0.
    JsonData node = GetCfgJson(tbName, key);
    return node.IsNull() ? defaultValue : node.ToInt();
}

JsonData BasicCFG::GetIndexVal(const JsonData& jsArr, int Index) {
    const int count = jsArr.Count();
    // Index 7 in [1,2,3] reads entry 2. The array must not be empty, since a count of 0 would turn
    // index 0 into -1.
    return jsArr[Index >= count ? count - 1 : Index];
}

int32_t BasicCFG::GetIndexInt(const JsonData& jsArr, int Index) {
    return GetIndexVal(jsArr, Index).ToInt();
}

JsonData BasicCFG::GetVipIndexVal(const JsonData& jsArr, int vipLv) {
    return GetIndexVal(jsArr, std::max(vipLv, 0));
}

int32_t BasicCFG::GetVipIndexInt(const JsonData& jsArr, int vipLv) {
    return GetVipIndexVal(jsArr, vipLv).ToInt();
}

std::string BasicCFG::GetGenConvertProp(int quality) {
    // Quality indexes the list directly, without the clamp of GetIndexVal, so it has to lie within
    // the list.
    return GetCfgJson("gen", "genConvertPropArr")[quality].ToText();
}

int32_t BasicCFG::GetGenBreakNeedNum(int nowBreakTimes, int quality) {
    // Quality is part of the key: quality 2 reads "breakNeedArr2". Past the end of that list the
    // last need repeats.
    return GetIndexInt(GetCfgJson("gen", "breakNeedArr" + std::to_string(quality)), nowBreakTimes);
}

int32_t BasicCFG::GetGenAwakeNeedNum(int nowAwakeTimes, int quality) {
    return GetIndexInt(GetCfgJson("gen", "awakeNeedArr" + std::to_string(quality)), nowAwakeTimes);
}

int32_t BasicCFG::GetVip(int64_t payTotal) {
    const JsonData thresholds = GetCfgJson("public", "vip_LvNum");
    // A table without the list reads as an empty one, not as a fault of the role's reader.
    if (thresholds.IsNull() || !thresholds.IsArray()) return -1;
    const int count = thresholds.Count();
    for (int i = 0; i < count; ++i) {
        // The thresholds must ascend, because the first one above the total ends the scan. With
        // [0,10,100], a total of 9 stops at i = 1 and gives level 0, while 10 stops at i = 2 and
        // gives level 1.
        if (thresholds[i].ToLong() > payTotal) return i - 1;
    }
    // No threshold exceeds the total, so this is the top level, or -1 for an empty list.
    return count - 1;
}

int32_t BasicCFG::GetRoleVip() {
    const RoleDataClass& role = RoleDataClass::Instance();
    if (!role.basic) return 0;
    // Missing materials count as a total of 0, which still goes through the thresholds and can
    // give -1.
    return GetVip(role.materials ? role.materials->vips : 0);
}

int32_t BasicCFG::GetTopVip() {
    return GetCfgJson("public", "vip_LvNum").Count() - 1;
}

int32_t BasicCFG::GetTopInheritLv() {
    const JsonData lv =
        ArrayUtils::GetValueInArray(std::max(GetRoleVip(), 0), GetCfgJson("public", "vip_expInheritUpLv"));
    // Without the list in the table the lookup gives null, and 10 applies.
    return lv.IsNull() ? 10 : lv.ToInt();
}

bool BasicCFG::OpenVice(std::string_view genId) {
    const JsonData qualities = GetCfgJson("gen", "viceQuality");
    const int quality = GenCFG::GetQlt(genId);
    for (int i = 0; i < qualities.Count(); ++i) {
        if (qualities[i].ToInt() == quality) return true;
    }
    return false;
}

std::string BasicCFG::GetGenAwakeBreakStr(int awakeTimes, int breakTimes) {
    // A table without the names shows none, as an awakening past the list's end does.
    const JsonData names = GetCfgJson("gen", "breakNameArr");
    const std::string name =
        !names.IsNull() && names.IsArray() ? ListUtils::GetIndexVal(names, awakeTimes, false).ToText() : "";
    // The remainder keeps the dividend's sign, so 0 break-throughs show 0.
    const int64_t shown = (static_cast<int64_t>(breakTimes) - 1) % 10 + 1;
    // With 11 break-throughs the remainder is 0 and 1 is shown; with 20 it is 9 and 10 is shown.
    return TextFormat::Format("{0}·突破{1}", name, shown);
}

void BasicCFG::CalcGridItemValues(std::string_view item_id, int& outBackIndex0, std::string& outTextColor0) {
    // Both outputs are reset first, so the return for a table without rules leaves 0 and an empty
    // colour instead of the caller's old values.
    outBackIndex0 = 0;
    outTextColor0.clear();
    const JsonData prop = PropCFG::GetPropCFG(item_id);
    const int mainType = JsonObjectUtils::GetInt(prop, "mainType", 0);
    const int extType = JsonObjectUtils::GetInt(prop, "extType", 0);
    const int quality = JsonObjectUtils::GetInt(prop, "quality", 0);
    const JsonData grids = Member(basicCfg(), "grids");
    if (grids.IsNull() || grids.Count() == 0) return;
    // The last rule is the fallback even when it does not match the item. The loop below stops at
    // the first match, so a narrow rule has to stand before a broader one.
    JsonData rule = grids[grids.Count() - 1];
    for (int i = 0; i < grids.Count(); ++i) {
        if (CaseMatchItemJs(grids[i], mainType, extType, quality)) {
            rule = grids[i];
            break;
        }
    }
    outBackIndex0 = JsonObjectUtils::GetInt(rule, "outBackIndex0", 0);
    outTextColor0 = JsonObjectUtils::GetString(rule, "outTextColor0", "");
}

bool BasicCFG::CaseMatchItemJs(const JsonData& temJs, int mainType, int extType, int quality) {
    const auto matches = [&](std::string_view key, int value) {
        // A key that the rule lacks places no condition on the item, so a rule with none of the
        // three keys matches every item.
        return !temJs.ContainsKey(key) || temJs[key].ToInt() == value;
    };
    return matches("mainType", mainType) && matches("extType", extType) && matches("quality", quality);
}

}  // namespace tez
