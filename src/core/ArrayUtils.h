// Small questions over JSON arrays, int arrays and string lists: clamped reads, membership
// (by value or by identity), threshold lookup, joining. Elements are read with JsonData's
// explicit conversions (ToInt, ToText), which raise for elements of another kind.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class ArrayUtils {
  public:
    using JsonData = TezJson::JsonData;
    // (element index, ability id, level)
    using AbilityGroup = std::tuple<int, std::string, int>;

    // Null for a null array, a negative index or no elements; an index at or past the end gives
    // the last element. A value that is not an array is logged ("cfg error!") and read anyway.
    static JsonData GetValueInArray(int index, const JsonData& jsArr);
    // The number of leading thresholds not above value: the index of the first element greater
    // than value, or the count.
    static int GetIndexFromArray(int value, const JsonData& jsArr);
    // Each non-empty element text is split at "&" into abilities "id" or "id|level"; defaultLv
    // above 0 overrides every level, a missing level is 1. Throws FormatException for a level
    // that is not a decimal integer.
    static std::vector<AbilityGroup> GetAbilityGroupList(const JsonData& abilityArray, int defaultLv);
    static std::string ListToString(const std::vector<std::string>& list, std::string_view joinStr);
    // Bit (_index mod 32) of value as unsigned.
    static int GetBit(int value, int _index) {
        return static_cast<int>((static_cast<uint32_t>(value) >> (_index & 31)) & 1u);
    }
    static bool IsInList(int value, const JsonData& JsonList);
    static bool IsInList(int value, std::span<const int> JsonList);
    static bool IsInListString(std::string_view value, const std::vector<std::string>* list);
    // Identity, not equal content.
    static bool IsJsonDataInList(const JsonData& value, const JsonData& jsonList);
    // Appends each element of sourceArr not already (by identity) in resultJson; returns resultJson.
    static JsonData MergeToJsonList(const JsonData& sourceArr, JsonData resultJson);
    static bool IsStringDataInList(std::string_view value, const JsonData& jsonList);
    // Some element of jsonList0 is, by identity, an element of jsonList1.
    static bool IsJsonHasSameValue(const JsonData& jsonList0, const JsonData& jsonList1);
};

}  // namespace tez
