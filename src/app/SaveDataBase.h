// Base of local save records: a record derives from it, declares its fields (see
// SaveDataFields.h) and is registered at start-up; the base keeps them as one JSON object under
// the main-data key of an archive file in the persistent folder, beside the version key and any
// other keys the file holds (never removed). Call LoadData before SaveData. A derived record that
// overrides one LoadData brings the other in with `using SaveDataBase::LoadData;`. Main thread.
//
// Field types and their JSON: int32_t, bool, std::string, float (written as a double), double,
// int64_t; a nested record (derived from SaveDataInfoClassBase, by value or shared_ptr: written
// as its GetData, read only as a map value); std::vector of those; a map with std::string keys.
// Any other type is written as null and never read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/SaveDataInfoClassBase.h"
#include "core/json/JsonData.h"

namespace tez {

class SaveDataBase {
  public:
    static constexpr std::string_view SAVE_DATA_VERSION = "1.0.1";

    // The element type of an array, from its first element's JSON kind (GetJsonValType).
    enum class ValType { None, Int, Bool, String, Float, Long };

    // The whole archive object as last read or built; absent until LoadData.
    TezJson::JsonData objParData = nullptr;

    virtual ~SaveDataBase() = default;

    virtual std::string GetSaveDataName() const { return "TimeManagementDefStr"; }
    // Whether the archive exists (empty name: the default name).
    virtual bool CaseData(const std::string& _archiveName);
    // Reads the archive (empty name: the default); a missing, empty or unreadable one, or one
    // that is no JSON object, reads as a new empty object. Then LoadData(objParData).
    virtual void LoadData(const std::string& _archiveName);
    void LoadData(const char* _archiveName) { LoadData(std::string(_archiveName)); }
    // Takes the object (a new one when absent or no object): its main data fills the fields,
    // or, when it has none, the fields become its main data.
    virtual void LoadData(const TezJson::JsonData& _jsonData);
    // Writes the fields into the main data, the version and the whole object to the archive
    // (atomically; a failure raises) and answers the archive's full path. Raises
    // InvalidOperationException before any LoadData: there is no archive object to write into.
    virtual std::string SaveData(const std::string& _archiveName);

    // Every field with a member in `_data` whose value reads as the field's type.
    void SetData(const TezJson::JsonData& _data);
    // `_data` (a new object when absent or no object) with one member per field.
    TezJson::JsonData GetData(TezJson::JsonData _data = nullptr) const;
    TezJson::JsonData GetObjParData() const { return objParData; }

    // Archive names are plain file names in the persistent folder: not empty, no path
    // separators, no "..", no NUL. Every operation raises ArgumentException for another.
    static bool IsArchiveName(std::string_view name);

    // The read rules: none for a null value, a value of the wrong kind, an empty array or object.
    template <class T>
    static std::optional<T> FromJsonValue(const TezJson::JsonData& _dataJs);
    // The write rules.
    template <class T>
    static TezJson::JsonData ToJsonValue(const T& value);
    // Integer, boolean, string, double (as float), long, in that order; None for other kinds.
    static ValType GetJsonValType(const TezJson::JsonData& jsVal);

    template <class T>
    static constexpr bool IsScalar =
        std::is_same_v<T, int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
        std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int64_t>;

  private:
    // A scalar read as its type: none when the kind does not convert.
    template <class T>
    static std::optional<T> ReadScalar(const TezJson::JsonData& js);
    std::string ArchiveName(const std::string& _archiveName) const;

    template <class T>
    struct Nested : std::false_type {};
    template <class T>
    struct Nested<std::shared_ptr<T>> : std::is_base_of<SaveDataInfoClassBase, T> {
        static std::shared_ptr<T> Make(const TezJson::JsonData& js) {
            auto record = std::make_shared<T>();
            record->SetData(js);
            return record;
        }
    };
    template <class T>
    static constexpr bool IsNestedValue = std::is_base_of_v<SaveDataInfoClassBase, T>;
    template <class T>
    static constexpr bool IsNested = IsNestedValue<T> || Nested<T>::value;

    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
    template <class T>
    static constexpr bool IsTextMap = requires {
        typename T::mapped_type;
        requires std::is_same_v<typename T::key_type, std::string>;
    };

    // The array when its first element's kind K is E, or one that E holds exactly (long takes
    // int, double takes float); every element read as E.
    template <class E, class K>
    static std::optional<std::vector<E>> ReadArrayAs(const TezJson::JsonData& js);
    template <class E>
    static std::optional<std::vector<E>> ReadArray(const TezJson::JsonData& js);
    template <class M>
    static std::optional<M> ReadMap(const TezJson::JsonData& js);
};

template <class T>
std::optional<T> SaveDataBase::ReadScalar(const TezJson::JsonData& js) {
    if (js.IsNull()) return std::nullopt;
    try {
        if constexpr (std::is_same_v<T, int32_t>) return js.ToInt();
        if constexpr (std::is_same_v<T, bool>) return js.ToBool();
        if constexpr (std::is_same_v<T, std::string>) return js.ToText();
        if constexpr (std::is_same_v<T, float>) return js.ToFloat();
        if constexpr (std::is_same_v<T, double>) return js.ToDouble();
        if constexpr (std::is_same_v<T, int64_t>) return js.ToLong();
    } catch (const std::exception&) {
        // A damaged archive costs the field, not the load.
    }
    return std::nullopt;
}

template <class T>
TezJson::JsonData SaveDataBase::ToJsonValue(const T& value) {
    if constexpr (IsScalar<T>) {
        return TezJson::JsonData(value);
    } else if constexpr (IsNestedValue<T>) {
        return value.GetData();
    } else if constexpr (Nested<T>::value) {
        return value ? value->GetData() : TezJson::JsonData(nullptr);
    } else if constexpr (IsVector<T>::value) {
        TezJson::JsonData array(TezJson::JsonType::Array);
        for (const auto& element : value) array.AddJsonData(ToJsonValue<typename T::value_type>(element));
        return array;
    } else if constexpr (IsTextMap<T>) {
        TezJson::JsonData object(TezJson::JsonType::Object);
        for (const auto& [key, element] : value)
            object.SetJsonData(key, ToJsonValue<typename T::mapped_type>(element));
        return object;
    } else {
        return TezJson::JsonData(nullptr);
    }
}

template <class T>
std::optional<T> SaveDataBase::FromJsonValue(const TezJson::JsonData& _dataJs) {
    if (_dataJs.IsNull()) return std::nullopt;
    if constexpr (IsScalar<T>) {
        return ReadScalar<T>(_dataJs);
    } else if constexpr (IsVector<T>::value) {
        return ReadArray<typename T::value_type>(_dataJs);
    } else if constexpr (IsTextMap<T>) {
        return ReadMap<T>(_dataJs);
    } else {
        // Nested records on their own, and every other type.
        return std::nullopt;
    }
}

template <class E, class K>
std::optional<std::vector<E>> SaveDataBase::ReadArrayAs(const TezJson::JsonData& js) {
    constexpr bool takes = std::is_same_v<E, K> ||
                           (std::is_same_v<E, int64_t> && std::is_same_v<K, int32_t>) ||
                           (std::is_same_v<E, double> && std::is_same_v<K, float>);
    if constexpr (!takes) {
        return std::nullopt;
    } else {
        std::vector<E> out;
        out.reserve(js.Elements().size());
        for (const TezJson::JsonData& element : js.Elements()) {
            // Read as E: a long array led by a small number keeps its large ones whole.
            std::optional<E> read = ReadScalar<E>(element);
            if (!read) return std::nullopt;
            out.push_back(std::move(*read));
        }
        return out;
    }
}

template <class E>
std::optional<std::vector<E>> SaveDataBase::ReadArray(const TezJson::JsonData& js) {
    if (!js.IsArray() || js.Elements().empty()) return std::nullopt;
    switch (GetJsonValType(js.Elements().front())) {
        case ValType::Int:
            return ReadArrayAs<E, int32_t>(js);
        case ValType::Bool:
            return ReadArrayAs<E, bool>(js);
        case ValType::String:
            return ReadArrayAs<E, std::string>(js);
        case ValType::Float:
            return ReadArrayAs<E, float>(js);
        case ValType::Long:
            return ReadArrayAs<E, int64_t>(js);
        case ValType::None:
            break;
    }
    return std::nullopt;
}

template <class M>
std::optional<M> SaveDataBase::ReadMap(const TezJson::JsonData& js) {
    using V = typename M::mapped_type;
    if (!js.IsObject() || js.Count() == 0) return std::nullopt;
    M out;
    for (const TezJson::JsonMember& member : js.Members()) {
        const TezJson::JsonData& value = member.value;
        if constexpr (IsNested<V>) {
            // A member that is no object gives no record.
            if (value.IsNull() || !value.IsObject()) continue;
            if constexpr (IsNestedValue<V>) {
                V record;
                record.SetData(value);
                out.insert_or_assign(member.key.str(), std::move(record));
            } else {
                out.insert_or_assign(member.key.str(), Nested<V>::Make(value));
            }
        } else {
            std::optional<V> read = FromJsonValue<V>(value);
            if (read) out.insert_or_assign(member.key.str(), std::move(*read));
        }
    }
    return out;
}

}  // namespace tez
