/*
 * Builds, merges, scales and empties reward arrays. JSON values act as handles to shared nodes, so
 * a change made through a copied handle reaches the caller's array; the adders depend on this and
 * all end in the same merge loop. The mixers deep-copy first, work on the copy and empty their
 * inputs last. Text holding reward ids is passed on to RwdList to be rolled.
 */
#include "roledata/RwdPm.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/NumberUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/RwdList.h"
#include "roledata/RwdType.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonType;

namespace {

constexpr std::string_view kType = "type";
constexpr std::string_view kId = "id";
constexpr std::string_view kNum = "num";
constexpr std::string_view kMaxNum = "maxNum";

JsonData ArrayOrNew(JsonData PmArr) {
    return PmArr.IsNull() ? RwdPm::GetEmptyObjs() : PmArr;
}

// The entry is a handle, so the write lands in the array it was taken from. The sum is formed in
// 64 bits.
void AddToKey(JsonData entry, std::string_view key, int64_t Num) {
    entry.SetInt64(key, entry[key].ToLong() + Num);
}

// Clears the shared node itself, so everyone else holding this array sees it empty too.
void Empty(JsonData arr) {
    if (!arr.IsNull()) arr.Clear();
}

}  // namespace

JsonData RwdPm::GetEmptyObjs() {
    return JsonData(JsonType::Array);
}

JsonData RwdPm::GetTypeIDObj(int32_t Type, std::string_view ID, int64_t Num) {
    JsonData entry(JsonType::Object);
    entry.SetInt(kType, Type);
    entry.SetInt64(kNum, Num);
    entry.SetString(kId, ID);
    return entry;
}

JsonData RwdPm::GetPropObj(std::string_view ID, int64_t Num) {
    return GetTypeIDObj(RwdType::RWD_TYPE_PROP, ID, Num);
}

JsonData RwdPm::GetGenPieceObj(std::string_view ID, int64_t Num) {
    return GetTypeIDObj(RwdType::RWD_TYPE_GENERAL_PIECE, ID, Num);
}

void RwdPm::DisposePm(JsonData Objs) {
    Empty(std::move(Objs));
}

JsonData RwdPm::GetRwdDataArrFromJsonStr(std::string_view jsonStr) {
    if (jsonStr.empty()) return JsonData(nullptr);
    JsonData parsed = JsonObjectUtils::GetJsonData(jsonStr);
    if (parsed.IsNull() || !parsed.IsArray() || parsed.Count() == 0) return JsonData(nullptr);
    // The first element alone decides what the array is: if it is text, all elements are taken as
    // reward ids, otherwise the parsed array is returned as it is.
    const JsonData first = parsed[0];
    if (first.IsNull() || !first.IsString()) return parsed;
    std::vector<std::string> ids;
    for (int i = 0; i < parsed.Count(); ++i) ids.push_back(TezJson::JsonReads::TextForm(parsed[i]));
    parsed.Clear();
    return RwdList::GetIndexListRwdList(ids, false);
}

JsonData RwdPm::AddObjToPmList(JsonData PmArr, int32_t Type, std::string_view ID, int64_t Num) {
    // This has to come before the zero check, so that a null array with a count of 0 still gives
    // an empty array and not null.
    PmArr = ArrayOrNew(std::move(PmArr));
    if (Num == 0) return PmArr;
    // Searching from the end makes the last match take the count: adding -1 to counts 1 and 2 of
    // the same entry gives 1 and 1. An entry that reaches 0 stays in the array.
    for (int i = PmArr.Count() - 1; i >= 0; --i) {
        const JsonData entry = PmArr[i];
        if (entry[kType].ToInt() != Type || entry[kId].ToText() != ID) continue;
        AddToKey(entry, kNum, Num);
        // Moves both ends of a range together: 1 to 4 plus 2 becomes 3 to 6.
        if (entry.ContainsKey(kMaxNum)) AddToKey(entry, kMaxNum, Num);
        return PmArr;
    }
    PmArr.AddJsonData(GetTypeIDObj(Type, ID, Num));
    return PmArr;
}

// Other keys of PmObj, such as "maxNum", are not carried over.
JsonData RwdPm::AddObjToPmList(JsonData PmArr, const JsonData& PmObj) {
    return AddObjToPmList(std::move(PmArr), PmObj[kType].ToInt(), PmObj[kId].ToText(), PmObj[kNum].ToLong());
}

JsonData RwdPm::AddMaterial(std::string_view ID, int64_t Num, JsonData PmArr) {
    return AddObjToPmList(std::move(PmArr), RwdType::RWD_TYPE_MATERIAL, ID, Num);
}

JsonData RwdPm::AddProp(std::string_view ID, int64_t Num, JsonData PmArr) {
    return AddObjToPmList(std::move(PmArr), RwdType::RWD_TYPE_PROP, ID, Num);
}

JsonData RwdPm::AddGenPiece(std::string_view ID, int64_t Num, JsonData PmArr) {
    return AddObjToPmList(std::move(PmArr), RwdType::RWD_TYPE_GENERAL_PIECE, ID, Num);
}

JsonData RwdPm::GetMixedObjs(const JsonData& Objs0, const JsonData& Objs1, bool autoDispose,
                             bool mergeDirectly) {
    JsonData result = Objs0.IsNull() ? GetEmptyObjs() : JsonObjectUtils::Clone(Objs0);
    if (!Objs1.IsNull()) {
        for (const JsonData& entry : Objs1.Elements()) {
            if (mergeDirectly) {
                // Copied so that the result shares no entry with Objs1, whose entries stay
                // independent of later changes to the result.
                result.AddJsonData(JsonObjectUtils::Clone(entry));
            } else {
                // The returned handle can be dropped because `result` is never null here, so the
                // entry is added in place.
                AddObjToPmList(result, entry);
            }
        }
    }
    // Must stay behind the loop, which still reads Objs1. By default callers lose the contents of
    // both inputs.
    if (autoDispose) {
        Empty(Objs0);
        Empty(Objs1);
    }
    return result;
}

JsonData RwdPm::GetMultiObjs(const JsonData& Objs, double Scale, bool autoDispose, int toIntSytle) {
    JsonData result = JsonObjectUtils::Clone(Objs);
    // A scale of 1 skips the rounding and the change of number type, leaving the copied counts as
    // they were.
    if (Scale != 1 && !result.IsNull()) {
        for (JsonData entry : result.Elements()) {
            // Counts are 64-bit, and a Long does not convert to double in the JSON value.
            const double num = GetMultiNum(static_cast<double>(entry[kNum].ToLong()), Scale, toIntSytle);
            if (toIntSytle == 1) {
                entry.SetInt(kNum, NumberUtils::TruncToInt(num));
            } else {
                entry.SetInt64(kNum, NumberUtils::TruncToLong(num));
            }
        }
    }
    if (autoDispose) Empty(Objs);
    return result;
}

// 3 * 1.5 = 4.5 gives 4 in style 1 and 5 in the others. Single precision holds whole numbers
// exactly only up to 16777216, so in style 1 a count of 16777217 is scaled as 16777216.
double RwdPm::GetMultiNum(double baseNum, double Scale, int toIntSytle) {
    if (toIntSytle == 1) return std::floor(static_cast<double>(static_cast<float>(baseNum)) * Scale);
    return std::ceil(baseNum * Scale);
}

}  // namespace tez
