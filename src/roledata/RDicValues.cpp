/*
 * Reads typed values by key from the role's maps. Each root reader hands its map in RoleDataClass
 * to the matching GetDict form, which looks the child up through Find and falls back to the
 * default.
 */
#include "roledata/RDicValues.h"

#include "core/json/JsonObjectUtils.h"
#include "roledata/DataDictionary.h"
#include "roledata/FloatDicCls.h"
#include "roledata/IntDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/StringDicCls.h"
#include "roledata/TimestampDicCls.h"

namespace tez {

namespace {
template <class Child>
std::shared_ptr<Child> Find(const RDicValues::Map& map, std::string_view key) {
    // Testing the map here lets the readers treat a null map and a missing key as one case.
    return map ? map->Get<Child>(key) : nullptr;
}
}  // namespace

int64_t RDicValues::GetInt(std::string_view key, int64_t defaultValue) {
    return GetDictInt(RoleDataClass::Instance().ints, key, defaultValue);
}
int64_t RDicValues::GetDictInt(const Map& map, std::string_view key, int64_t defaultValue) {
    auto child = Find<IntDicCls>(map, key);
    // The default covers only a missing child; a stored 0 is returned as 0.
    return child ? child->value : defaultValue;
}

double RDicValues::GetDouble(std::string_view key, double defaultValue) {
    return GetDictDouble(RoleDataClass::Instance().floats, key, defaultValue);
}
double RDicValues::GetDictDouble(const Map& map, std::string_view key, double defaultValue) {
    auto child = Find<FloatDicCls>(map, key);
    return child ? static_cast<double>(child->value) : defaultValue;
}

std::string RDicValues::GetString(std::string_view key, std::string_view defaultValue) {
    return GetDictString(RoleDataClass::Instance().strings, key, defaultValue);
}
std::string RDicValues::GetDictString(const Map& map, std::string_view key, std::string_view defaultValue) {
    auto child = Find<StringDicCls>(map, key);
    // The result is a copy of its own, so it outlives both the node and the text behind the
    // default view.
    return child ? child->value : std::string(defaultValue);
}

TezJson::JsonData RDicValues::GetJsonDataFromString(std::string_view key) {
    return GetDictJsonDataFromString(RoleDataClass::Instance().strings, key);
}
TezJson::JsonData RDicValues::GetDictJsonDataFromString(const Map& map, std::string_view key) {
    auto child = Find<StringDicCls>(map, key);
    // Missing and empty text end here with the same null value, before the parser is called.
    if (!child || child->value.empty()) return TezJson::JsonData(nullptr);
    return TezJson::JsonObjectUtils::GetJsonData(child->value);
}

int64_t RDicValues::GetTimestamp(std::string_view key, int64_t defaultValue) {
    return GetDictTimestamp(RoleDataClass::Instance().timestamps, key, defaultValue);
}
int64_t RDicValues::GetDictTimestamp(const Map& map, std::string_view key, int64_t defaultValue) {
    // Stamps have their own child class. RAny reads its period stamps this way, so a missing stamp
    // reaches the clock test as 0.
    auto child = Find<TimestampDicCls>(map, key);
    return child ? child->value : defaultValue;
}

}  // namespace tez
