/*
 * Reduces a list of lacks to the one worth telling the player about. ReportLack weighs the records
 * and passes the winner to ReportLackJsonObj, which unpacks it for ReportLackTypeIDNum; that
 * computes the missing amount, has GetLackMsg word it and gives the result to RWealthGetLack. The
 * "lackInfo" table takes part twice, raising a lack's weight and supplying its wording.
 */
#include "roledata/readers/RWealthLack.h"

#include <utility>
#include <vector>

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/StringUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/readers/RWealthExt.h"
#include "roledata/readers/RWealthGetLack.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

// Gives null for a null or non-object parent, so GetLackCFG can chain lookups without checking
// each level.
JsonData Child(const JsonData& obj, std::string_view key) {
    return obj.IsNull() || !obj.IsObject() ? JsonData(nullptr) : JsonObjectUtils::GetChild(obj, key);
}

}  // namespace

// Scans from the end and replaces the kept record only for a strictly greater weight, so among
// equals the one nearest the end wins. The weight is also written into each record as "pow", which
// the caller's array then shows.
void RWealthLack::ReportLack(const JsonData& LackArr) {
    if (LackArr.IsNull() || !LackArr.IsArray() || LackArr.Count() == 0) return;
    JsonData kept(nullptr);
    int32_t keptPow = 0;
    for (int i = LackArr.Count() - 1; i >= 0; --i) {
        JsonData record = LackArr[i];
        const int32_t type = JsonReads::IntIfNumber(record, "type", 0);
        const std::string id = JsonReads::TextForm(record, "id");
        // The 1000 outweighs the highest type weight of 500: a described prop scores 100 + 1000 =
        // 1100 and beats an undescribed material's 500. The lookup passes false so that only an
        // entry for this very id counts, not a default.
        const int32_t pow = getLackObjPow(type, id) + (GetLackCFG(type, id, false).IsNull() ? 0 : 1000);
        if (record.IsObject()) record.SetInt("pow", pow);
        // The null test lets a first record of weight 0, such as one of an unlisted type, be
        // taken; it would not exceed the starting keptPow.
        if (kept.IsNull() || pow > keptPow) {
            kept = record;
            keptPow = pow;
        }
    }
    ReportLackJsonObj(kept);
}

void RWealthLack::ReportLackJsonObj(const JsonData& LackObj) {
    if (LackObj.IsNull() || !LackObj.IsObject() || !LackObj.ContainsKey("type") || !LackObj.ContainsKey("id"))
        return;
    ReportLackTypeIDNum(JsonReads::IntIfNumber(LackObj, "type", 0), JsonReads::TextForm(LackObj, "id"),
                        JsonReads::LongIfNumber(LackObj, "needNum", 0),
                        JsonReads::LongIfNumber(LackObj, "stockNum", 0));
}

void RWealthLack::ReportLackTypeIDNum(int32_t type, std::string_view id, int64_t needNum, int64_t storeNum) {
    int64_t lackNum = 0;
    // The difference is clamped to the 64-bit range on overflow; otherwise a need of 80 and a
    // stock of 60 give a lackNum of 20.
    if (__builtin_sub_overflow(needNum, storeNum, &lackNum))
        lackNum = needNum > storeNum ? INT64_MAX : INT64_MIN;
    const std::string msg = GetLackMsg(type, id, needNum, storeNum, lackNum);
    RWealthGetLack::ReportAndTryGetLack(type, id, msg, lackNum, needNum);
}

std::string RWealthLack::GetLackMsg(int32_t Type, std::string_view ID, int64_t needNum, int64_t stockNum,
                                    int64_t lackNum) {
    const std::string infoStr = JsonReads::TextIfText(GetLackCFG(Type, ID, false), "infoStr");
    // An empty infoStr falls back to the general language text, so both templates must use the
    // same placeholder names listed in rp.
    const std::string tmpl = infoStr.empty() ? LanguageCFG::GetText("wealth_lack_def_prompt_msg") : infoStr;
    // The name can be an id from a server report: it must not open markup of its own.
    const std::vector<std::pair<std::string, std::string>> rp = {
        {"name", LanguageCFG::EscapeMarkup(RWealthExt::GetTypeIDName(Type, ID, 1, 0))},
        {"lackNum", std::to_string(lackNum)},
        {"stockNum", std::to_string(stockNum)},
        {"needNum", std::to_string(needNum)},
    };
    return StringUtils::GetReplacedStringBracket(tmpl, &rp);
}

int32_t RWealthLack::getLackObjPow(int32_t Type, std::string_view) {
    for (size_t i = 0; i < loclInfoPowArr.size(); ++i) {
        // The position sets the weight: index 0 (type 9) gives 500 and index 4 (type 3) gives 100.
        // The subtraction is unsigned, so the array must not grow past the 5 used here without
        // changing this formula.
        if (loclInfoPowArr[i] == Type) return static_cast<int32_t>(5 - i) * 100;
    }
    return 0;
}

// The fallbacks run from the most specific to the most general, and the first entry found ends the
// search. The result is null if even the last one is absent.
JsonData RWealthLack::GetLackCFG(int32_t type, std::string_view id, bool _defIfNull) {
    const JsonData table = GameCFG::GetConfig("lackInfo");
    const JsonData ofType = Child(table, std::to_string(type));
    JsonData entry = Child(ofType, id);
    if (!entry.IsNull() || !_defIfNull) return entry;
    entry = Child(ofType, "default");
    if (!entry.IsNull()) return entry;
    return Child(Child(table, "default"), "default");
}

}  // namespace tez
