/*
 * Answers what a typed entry is by switching on its type and forwarding to the table or role-data
 * reader for props, generals or materials. A type outside a lookup's cases logs an error and gets
 * a neutral value, so a caller can carry on with an entry it does not know. GetLackFromCost builds
 * on the stock lookup: it merges a cost array into one record per thing, then returns the records
 * whose need exceeds the stock.
 */
#include "roledata/readers/RWealthExt.h"

#include <cstdint>
#include <list>
#include <unordered_map>

#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MoneyFoodEtcCFG.h"
#include "config/tables/PropCFG.h"
#include "core/Logger.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/RwdType.h"
#include "roledata/URLManager.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/RProps.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonType;

}  // namespace

// Colouring differs by type: a prop is wrapped in markup here, a general's colorType is passed on
// to GenCFG, and a material ignores both style and colorType.
std::string RWealthExt::GetTypeIDName(int32_t type, std::string_view id, int style, int colorType) {
    switch (type) {
        case RwdType::RWD_TYPE_PROP: {
            std::string name = PropCFG::GetPropName(id);
            if (colorType == 0) return name;
            int backIndex = 0;
            std::string color;
            // Fills backIndex and color by reference; only the colour is used. "FFFFFF" counts as
            // no colour, so such a name comes back without markup.
            BasicCFG::CalcGridItemValues(id, backIndex, color);
            return color == "FFFFFF" ? name : LanguageCFG::AddColorStr(name, color);
        }
        case RwdType::RWD_TYPE_GENERAL_PIECE:
            return GenCFG::GetGenName(id, style == 1 ? 5 : 0, colorType);
        case RwdType::RWD_TYPE_MATERIAL:
            return MoneyFoodEtcCFG::GetMaterialsName(id);
        default:
            Logger::Error("未支持的获取名字！！！！ type = {0}", type);
            return std::string();
    }
}

// The -1 of an unsupported type ranks below a material's fixed 5, which RwdPm::GetSortedList
// relies on to put unknown entries after materials.
int32_t RWealthExt::GetTypeIDQuality(int32_t type, std::string_view id) {
    switch (type) {
        case RwdType::RWD_TYPE_PROP:
            return PropCFG::GetPropQuality(id);
        case RwdType::RWD_TYPE_GENERAL_PIECE:
            return GenCFG::GetQlt(id);
        case RwdType::RWD_TYPE_MATERIAL:
            return 5;
        default:
            Logger::Error("未支持的获取品质！！！！ type = {0}", type);
            return -1;
    }
}

int64_t RWealthExt::GetTypeIDNum(int32_t type, std::string_view id) {
    switch (type) {
        case RwdType::RWD_TYPE_PROP:
            return RProps::GetPropNum(id);
        case RwdType::RWD_TYPE_GENERAL_PIECE:
            return RGenerals::GetGenNum(id);
        case RwdType::RWD_TYPE_MATERIAL:
            return RMaterials::GetMaterial(id);
        default:
            Logger::Error("未支持的获取数量！！！！ type = {0}", type);
            return 0;
    }
}

std::optional<std::string> RWealthExt::GetTypeIDIconURL(int32_t type, std::string_view id, int style) {
    switch (type) {
        case RwdType::RWD_TYPE_PROP:
            return PropCFG::GetPropIconUrl(id);
        case RwdType::RWD_TYPE_GENERAL_PIECE:
            return GenCFG::GetGenIconURL(id);
        case RwdType::RWD_TYPE_MATERIAL:
            return URLManager::GetMoneyFoodIconURL(id, style);
        default:
            Logger::Error("未支持的获取图标！！！！ type = {0}", type);
            return std::nullopt;
    }
}

std::string RWealthExt::GetTypeIDIntro(int32_t type, std::string_view id) {
    if (type == RwdType::RWD_TYPE_GENERAL_PIECE) return GenCFG::GetGenIntro(id);
    Logger::Error("未支持的获取介绍！！！！ type = {0}", type);
    return std::string();
}

JsonData RWealthExt::GetTypeIDSource(int32_t type, std::string_view) {
    Logger::Error("未支持的获取来源！！！！ type = {0}", type);
    return JsonData(std::string_view());
}

JsonData RWealthExt::GetTypeIdRmbBags(int32_t type, std::string_view) {
    Logger::Error("未支持的获取礼包！！！！ type = {0}", type);
    return JsonData(std::string_view());
}

// Works in two passes: the first sums the need of each thing, the second compares it with the
// stock. With 60 gold owned, two entries of 30 and 50 gold give one record with needNum 80 and
// stockNum 60, although each entry alone would be affordable.
JsonData RWealthExt::GetLackFromCost(const JsonData& CostArr) {
    // Records in the order they were made, found by (type, id).
    std::list<JsonData> records;
    // The map and the list hold handles to the same JSON object, so a needNum written through the
    // map is what the second pass reads from the list. Storing a deep copy in either would leave
    // the list's needs at 0.
    std::unordered_map<std::string, JsonData> byKey;
    const int count = CostArr.IsNull() || !CostArr.IsArray() ? 0 : CostArr.Count();
    // Walking backwards fixes the order of the result: a thing takes its place at its last mention
    // in the cost.
    for (int i = count - 1; i >= 0; --i) {
        const JsonData entry = CostArr[i];
        const int32_t type = entry["type"].ToInt();
        const std::string id = entry["id"].ToText();
        const int64_t num = entry["num"].ToLong();
        std::string key = std::to_string(type);
        // The separator keeps keys distinct: without it type 1 with id "12" and type 11 with id
        // "2" would both be "112".
        key += ':';
        key += id;
        auto [it, made] = byKey.try_emplace(std::move(key));
        // Only the first meeting of a thing reads its stock; later entries just add to needNum.
        if (made) {
            JsonData record(JsonType::Object);
            record.SetString("id", id);
            record.SetInt("type", type);
            record.SetInt64("stockNum", GetTypeIDNum(type, id));
            record.SetInt64("needNum", 0);
            it->second = record;
            records.push_back(record);
        }
        // Saturating: a cost past the 64-bit range stays unaffordable rather than wrapping.
        const int64_t need = it->second["needNum"].ToLong();
        int64_t sum = 0;
        // An addition overflows only when both operands have the same sign, so the sign of num
        // tells which end of the range to stop at.
        if (__builtin_add_overflow(need, num, &sum)) sum = num > 0 ? INT64_MAX : INT64_MIN;
        it->second.SetInt64("needNum", sum);
    }
    // Stays null until the first lack is found, so an affordable, empty or non-array cost gives
    // null and not an empty array.
    JsonData lacks(nullptr);
    for (const JsonData& record : records) {
        const int64_t need = record["needNum"].ToLong();
        const int64_t stock = record["stockNum"].ToLong();
        // need - stock >= 1 without overflow.
        if (need <= stock) continue;
        if (lacks.IsNull()) lacks = JsonData(JsonType::Array);
        lacks.AddJsonData(record);
    }
    return lacks;
}

}  // namespace tez
