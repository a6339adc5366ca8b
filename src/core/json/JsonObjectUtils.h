// Reads with defaults by key or by key path, path writes and deletes, deep copy, deep comparison,
// the in-place deep merge, list extraction into shared buffers, a parse that never throws, and
// placeholder replacement in every text of a tree. Every path function gives its StpKeys back
// to the pool on every way out. Main thread only: the pool, the shared lists and `changed` are
// process-wide.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DictUtils.h"
#include "core/ListUtils.h"
#include "core/StringUtils.h"
#include "core/json/JsonData.h"
#include "core/json/StpKeys.h"
#include "core/state/ProgramState.h"

namespace TezJson {

class JsonObjectUtils {
  public:
    static constexpr uint32_t JS_TYPE_SIMPLE = 0;
    static constexpr uint32_t JS_TYPE_ARRAY = 1;
    static constexpr uint32_t JS_TYPE_OBJECT = 2;

    // Set by the merge when it changed something; nothing reads it.
    static inline tez::ProgramState<bool> changed{"JsonObjectUtils.changed", false};
    static inline tez::ProgramState<std::vector<std::string>> cacheList{"JsonObjectUtils.cacheList"};
    static inline tez::ProgramState<std::vector<int32_t>> cacheIntList{"JsonObjectUtils.cacheIntList"};

    // ---- reads: a missing leaf (or a member whose value is absent) gives the default; a found
    // leaf goes through the value's conversion, which raises for the wrong kind.
    static int32_t GetInt(const JsonData& Js, std::string_view k, int32_t defVal);
    static int32_t GetStpInt(const JsonData& Js, StpKeys* ks, int32_t defVal);
    static int64_t GetLong(const JsonData& Js, std::string_view k, int64_t defVal);
    static int64_t GetStpLong(const JsonData& Js, StpKeys* ks, int64_t defVal);
    static std::string GetString(const JsonData& Js, std::string_view k, std::string_view defVal);
    static std::string GetStpString(const JsonData& Js, StpKeys* ks, std::string_view defVal);
    static double GetDouble(const JsonData& Js, std::string_view k, double defVal);
    static double GetStpDouble(const JsonData& Js, StpKeys* ks, double defVal);
    static bool GetBool(const JsonData& Js, std::string_view k, bool defVal);
    static bool GetStpBool(const JsonData& Js, StpKeys* ks, bool defVal);
    // The leaf itself (shared); when missing, absent, or the default wrapped as JsonData(object).
    static JsonData GetChild(const JsonData& Js, std::string_view k);
    static JsonData GetStpChild(const JsonData& Js, StpKeys* stpKeys);
    template <class T>
    static JsonData GetChild(const JsonData& Js, std::string_view k, const T& defVal);
    template <class T>
    static JsonData GetStpChild(const JsonData& Js, StpKeys* stpKeys, const T& defVal);
    // The node at the path (the root for an empty path), or absent when a step is absent, not an
    // Object, or lacks its key.
    static JsonData GetKeysChild(const JsonData& js, StpKeys* stpKeys);
    static bool IsObjContain(const JsonData& js, std::string_view k) { return js.ContainsKey(k); }

    // ---- writes and deletes
    // SetKeysChild with a one-key path and JsonData(object) of the value.
    template <class T>
    static void SetChild(const JsonData& Js, std::string_view k, const T& v);
    // Creates missing Objects along the path and stores Clone(v) under the last key; stops without
    // writing at a step that is absent or not an Object.
    static void SetKeysChild(const JsonData& js, StpKeys* stpKeys, const JsonData& v);
    // Removes the last key of the path when every step exists; otherwise changes nothing.
    static void DeleteKeysChild(const JsonData& js, StpKeys* stpKeys);

    // ---- whole trees
    // Deep copy of arrays and objects; scalars and None values are shared.
    static JsonData Clone(const JsonData& value);
    // Deep comparison; key order does not matter, an Int never equals a Long.
    static bool Equal(const JsonData& js0, const JsonData& js1);
    static uint32_t GetJDType(const JsonData& _js);
    // Merges updateObj into tarObj in place and returns tarObj. Subtrees of the same shape are
    // merged, keeping references into tarObj valid; an absent member of the update deletes it.
    static JsonData Update(const JsonData& tarObj, const JsonData& updateObj);
    static void JsonDataUpdate(const JsonData& tarObj, const JsonData& updateObj);
    static void ObjectUpdate(const JsonData& tarObj, const JsonData& updateObj);
    static void ArrayUpdate(const JsonData& tarObj, const JsonData& updateObj);
    static void SetKeyVal(const JsonData& tarObj, std::string_view k, const JsonData& val);
    static void SetIndexVal(const JsonData& tarArr, int index, const JsonData& val);
    // Absent: nothing; marked no-clear: ClearForceNoClear (the mark goes); else Clear.
    static void ClearJsonForceOrNot(const JsonData& temJs);

    // ---- conversions and lists
    // The parsed text, or absent for any parse error.
    static JsonData GetJsonData(std::string_view jsonStr);
    // The text of each element into rtnList or, without one, the shared cacheList (valid until the
    // next such call); null for an absent list.
    static std::vector<std::string>* GetStrListCache(const JsonData& inJsList,
                                                     std::vector<std::string>* rtnList);
    static std::vector<int32_t>* GetIntListCache(const JsonData& inJsList, std::vector<int32_t>* rtnList);
    // Int or Long: the value; String: the text as a 64-bit decimal integer; otherwise defIfNull.
    static int64_t GetIntFromJs(const JsonData& js, int32_t defIfNull);
    // A new Array of JsonData(object) of each item; an unsupported item raises ArgumentException
    // "Unable to wrap the given object with JsonData".
    static JsonData FromIList(const std::vector<std::any>& list);
    // Every text of the tree with each "[key]" of the map replaced by its value: arrays and
    // objects are changed in place, a text is replaced by a new text value (the input is kept);
    // returns the value or the new text. The map is any range of key/value text pairs.
    template <typename Map>
    static JsonData GetStrReplacedValueBracket(const JsonData& _valJs, const Map* _rp);
    // A new Array with each item appended by Add(object): JsonData items shared, others wrapped.
    template <class List>
    static JsonData GetJsonFromList(const List& list);
    // JsonData(object) of a boxed value: bool, int, long, double, float or text.
    static JsonData WrapObject(const std::any& obj);

  private:
    template <class T>
    static JsonData WrapValue(const T& v) {
        if constexpr (std::is_array_v<T>) {
            return JsonData::Wrap(std::string_view(v));  // a text literal
        } else {
            return JsonData::Wrap(v);
        }
    }
};

template <class T>
JsonData JsonObjectUtils::GetStpChild(const JsonData& Js, StpKeys* stpKeys, const T& defVal) {
    JsonData leaf = GetKeysChild(Js, stpKeys);
    if (!leaf.IsNull()) return leaf;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return JsonData(nullptr);
    } else {
        return WrapValue(defVal);
    }
}

template <class T>
JsonData JsonObjectUtils::GetChild(const JsonData& Js, std::string_view k, const T& defVal) {
    return GetStpChild(Js, StpKeys::GetKeys(k), defVal);
}

template <class T>
void JsonObjectUtils::SetChild(const JsonData& Js, std::string_view k, const T& v) {
    StpKeys* keys = StpKeys::GetKeys(k);
    JsonData value(nullptr);
    try {
        value = WrapValue(v);
    } catch (...) {
        StpKeys::DisKeys(keys);
        throw;
    }
    SetKeysChild(Js, keys, value);
}

template <typename Map>
JsonData JsonObjectUtils::GetStrReplacedValueBracket(const JsonData& _valJs, const Map* _rp) {
    if (_valJs.IsNull()) return _valJs;
    JsonData value = _valJs;
    switch (value.GetJsonType()) {
        case JsonType::String:
            return JsonData(tez::StringUtils::GetReplacedStringBracket(value.GetString().View(), _rp));
        case JsonType::Array:
            for (int i = 0; i < value.Count(); ++i)
                value.SetJsonData(i, GetStrReplacedValueBracket(value[i], _rp));
            return value;
        case JsonType::Object: {
            std::vector<std::string> keys = tez::DictUtils::GetKeyListFromJsonData(value);
            for (const std::string& key : keys)
                value.SetJsonData(key, GetStrReplacedValueBracket(value[key], _rp));
            tez::ListUtils::DisStringList(std::move(keys));
            return value;
        }
        default:
            return value;
    }
}

template <class List>
JsonData JsonObjectUtils::GetJsonFromList(const List& list) {
    JsonData array(JsonType::Array);
    for (const auto& item : list) array.Add(item);
    return array;
}

}  // namespace TezJson
