/*
 * Answers questions over JSON arrays and string lists by walking them by position. The JSON
 * membership tests share one scan and differ only in the predicate, which compares integers, texts
 * or node identity. The identity test is in turn the building block of the merge and overlap
 * functions. Elements are converted during the walk, so one of the wrong kind raises only if the
 * walk reaches it.
 */
#include "core/ArrayUtils.h"

#include <algorithm>

#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/json/IntegerText.h"

namespace tez {

using TezJson::JsonData;

namespace {
// Stops at the first match and gives false for an empty list. The count is taken once, so pred
// must not change the list.
template <typename Pred>
bool AnyElement(const JsonData& list, Pred pred) {
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        if (pred(list[i])) return true;
    }
    return false;
}
}  // namespace

ArrayUtils::JsonData ArrayUtils::GetValueInArray(int index, const JsonData& jsArr) {
    if (jsArr.IsNull()) return nullptr;
    if (!jsArr.IsArray()) Logger::Info("cfg error!");
    const int count = jsArr.Count();
    // The empty check has to precede the clamp below, which would otherwise turn a count of 0 into
    // index -1.
    if (index < 0 || count == 0) return nullptr;
    return jsArr[std::min(index, count - 1)];
}

// Stops at the first greater element, so the thresholds must ascend for the result to be a true
// count. With 5, 10, 20 a value of 10 passes two and stops at 20, giving 2.
int ArrayUtils::GetIndexFromArray(int value, const JsonData& jsArr) {
    const int count = jsArr.Count();
    for (int i = 0; i < count; ++i) {
        if (jsArr[i].ToInt() > value) return i;
    }
    return count;
}

std::vector<ArrayUtils::AbilityGroup> ArrayUtils::GetAbilityGroupList(const JsonData& abilityArray,
                                                                      int defaultLv) {
    std::vector<AbilityGroup> groups;
    const int count = abilityArray.Count();
    for (int i = 0; i < count; ++i) {
        const std::string text = abilityArray[i].ToText();
        if (text.empty()) continue;
        const auto pieces = StringUtils::GetSplitArr(text, "&", false);
        for (const std::string& piece : *pieces) {
            const auto fields = StringUtils::GetSplitArr(piece, "|", false);
            int level = defaultLv;
            // The level text is parsed only without an override: "7|x" throws for defaultLv 0 but
            // gives level 2 for defaultLv 2.
            if (defaultLv <= 0) {
                level = 1;
                if (fields->size() > 1) {
                    const std::errc ec = TezJson::ParseIntegerText((*fields)[1], level);
                    if (ec == std::errc::result_out_of_range) {
                        throw FormatException("Value was either too large or too small for an Int32.");
                    }
                    if (ec != std::errc()) throw FormatException("Input string was not in a correct format.");
                }
            }
            // The index is the element's place in the source array, not the group's: abilities
            // from one element share it, and skipped elements leave gaps.
            groups.emplace_back(i, (*fields)[0], level);
        }
    }
    return groups;
}

std::string ArrayUtils::ListToString(const std::vector<std::string>& list, std::string_view joinStr) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += joinStr;
        out += list[i];
    }
    return out;
}

bool ArrayUtils::IsInList(int value, const JsonData& JsonList) {
    return AnyElement(JsonList, [&](const JsonData& item) { return item.ToInt() == value; });
}

bool ArrayUtils::IsInList(int value, std::span<const int> JsonList) {
    return std::find(JsonList.begin(), JsonList.end(), value) != JsonList.end();
}

bool ArrayUtils::IsInListString(std::string_view value, const std::vector<std::string>* list) {
    if (list == nullptr) return false;
    return std::find(list->begin(), list->end(), value) != list->end();
}

bool ArrayUtils::IsJsonDataInList(const JsonData& value, const JsonData& jsonList) {
    return AnyElement(jsonList, [&](const JsonData& item) { return item == value; });
}

ArrayUtils::JsonData ArrayUtils::MergeToJsonList(const JsonData& sourceArr, JsonData resultJson) {
    // By position with a fresh count: the two may be the same array.
    for (int i = 0; i < sourceArr.Count(); ++i) {
        JsonData item = sourceArr[i];
        if (!IsJsonDataInList(item, resultJson)) resultJson.AddJsonData(item);
    }
    return resultJson;
}

bool ArrayUtils::IsStringDataInList(std::string_view value, const JsonData& jsonList) {
    return AnyElement(jsonList, [&](const JsonData& item) { return item.ToText() == value; });
}

bool ArrayUtils::IsJsonHasSameValue(const JsonData& jsonList0, const JsonData& jsonList1) {
    return AnyElement(jsonList0, [&](const JsonData& item) { return IsJsonDataInList(item, jsonList1); });
}

}  // namespace tez
