// The JSON library's facade. ToJson writes a JsonData (or a registered record, a list, a
// string-keyed map or a scalar) through one shared validating writer under a lock; ToObject
// parses text into a JsonData. Records declare their fields once, in their own file:
//
//     struct Army {
//         int id; std::string name; std::vector<int> gens;
//         static void BindJsonFields(TezJson::JsonFieldTable<Army>& t) {
//             t.Field("id", &Army::id).Field("name", &Army::name).Field("gens", &Army::gens);
//         }
//     };
//     TezJson::JsonFieldRegistry::Register<Army>("Army");  // in the subsystem's registration
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonException.h"
#include "core/json/JsonFieldRegistry.h"
#include "core/json/JsonWriter.h"
#include "core/state/ProgramState.h"

namespace TezJson {

// Writes one object of a type into the writer.
using ExporterFunc = std::function<void(const void* obj, JsonWriter& writer)>;

class JsonMapper {
  public:
    static inline tez::ProgramState<int> max_nesting_depth{"JsonMapper.max_nesting_depth", 100};

    // The compact text of the value, as its ToJson(); an absent value raises "Can't add a value
    // here" (the shared writer validates, and a bare value is not allowed at the top level).
    static std::string ToJson(const JsonData& obj);
    template <class T>
    static std::string ToJson(const T& obj);

    // Built by the reader (JsonTreeBuilder.cpp): parse under the parse lock.
    static JsonData ToObject(std::string_view json);
    template <class T>
    static T ToObject(std::string_view json);
    static void ReadSkip(std::string_view readerStr);

    // A custom exporter for exactly the type T, used before the built-in forms of records,
    // enumerations and small integer types.
    template <class T>
    static void RegisterExporter(std::function<void(const T&, JsonWriter&)> exporter);
    static void UnregisterExporters();

    // The walk behind ToJson; `depth` counts the levels above.
    template <class T>
    static void WriteValue(const T& obj, JsonWriter& writer, bool writer_is_private, int depth);

  private:
    static std::shared_ptr<const ExporterFunc> FindExporter(std::type_index type);
    static void AddExporter(std::type_index type, ExporterFunc exporter);
    static std::string TypeName(std::type_index type);
    template <class T>
    static bool TryExporter(const T& obj, JsonWriter& writer);
    static void WriteJsonData(const JsonData& obj, JsonWriter& writer, bool writer_is_private, int depth);
    static void WriteRecord(const void* obj, std::type_index type, JsonWriter& writer, bool writer_is_private,
                            int depth);

    static JsonWriter& static_writer();
    static std::mutex static_writer_lock;  // kept: a mutex
};

template <>
JsonData JsonMapper::ToObject<JsonData>(std::string_view json);

// The builder a record's BindJsonFields fills: one Field line per member, in declaration order.
template <class C>
class JsonFieldTable {
  public:
    template <class F>
    JsonFieldTable& Field(std::string name, F C::*member) {
        fields_.push_back(JsonFieldInfo{std::move(name), [member](const void* record, JsonWriter& writer,
                                                                  bool writer_is_private, int depth) {
                                            JsonMapper::WriteValue(static_cast<const C*>(record)->*member,
                                                                   writer, writer_is_private, depth);
                                        }});
        return *this;
    }
    std::vector<JsonFieldInfo> Take() { return std::move(fields_); }

  private:
    std::vector<JsonFieldInfo> fields_;
};

template <class T>
void JsonFieldRegistry::Register(std::string typeName) {
    JsonFieldTable<T> table;
    T::BindJsonFields(table);
    Add(std::type_index(typeid(T)), JsonTypeFields{std::move(typeName), table.Take()});
}

}  // namespace TezJson

namespace tez::core::internal {

template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};
template <class E, std::size_t N>
struct IsList<std::array<E, N>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class V, class L, class A>
struct IsTextMap<std::map<std::string, V, L, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsTextMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};
template <class E, class D>
struct IsShared<std::unique_ptr<E, D>> : std::true_type {};

}  // namespace tez::core::internal

namespace TezJson {

template <class T>
std::string JsonMapper::ToJson(const T& obj) {
    std::lock_guard<std::mutex> guard(static_writer_lock);
    JsonWriter& writer = static_writer();
    writer.Reset();
    WriteValue(obj, writer, true, 0);
    return writer.ToString();
}

template <class T>
void JsonMapper::RegisterExporter(std::function<void(const T&, JsonWriter&)> exporter) {
    AddExporter(std::type_index(typeid(T)),
                [exporter = std::move(exporter)](const void* obj, JsonWriter& writer) {
                    exporter(*static_cast<const T*>(obj), writer);
                });
}

template <class T>
bool JsonMapper::TryExporter(const T& obj, JsonWriter& writer) {
    std::shared_ptr<const ExporterFunc> exporter = FindExporter(std::type_index(typeid(T)));
    if (!exporter) return false;
    (*exporter)(&obj, writer);
    return true;
}

template <class T>
void JsonMapper::WriteValue(const T& obj, JsonWriter& writer, bool writer_is_private, int depth) {
    using U = std::remove_cvref_t<T>;
    if (depth > max_nesting_depth)
        throw JsonException("Max allowed object depth reached while trying to export from type " +
                            TypeName(std::type_index(typeid(U))));
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
        writer.Write(static_cast<const char*>(nullptr));
    } else if constexpr (std::is_pointer_v<U> &&
                         !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, char>) {
        if (!obj) {
            writer.Write(static_cast<const char*>(nullptr));
        } else {
            WriteValue(*obj, writer, writer_is_private, depth);
        }
    } else if constexpr (tez::core::internal::IsShared<U>::value) {
        if (!obj) {
            writer.Write(static_cast<const char*>(nullptr));
        } else {
            WriteValue(*obj, writer, writer_is_private, depth);
        }
    } else if constexpr (std::is_same_v<U, JsonData>) {
        WriteJsonData(obj, writer, writer_is_private, depth);
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> ||
                         std::is_same_v<U, JsonString> || std::is_pointer_v<U>) {
        writer.Write(obj);
    } else if constexpr (std::is_array_v<U> &&
                         std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
        writer.Write(static_cast<const char*>(obj));
    } else if constexpr (std::is_same_v<U, double> || std::is_same_v<U, float> || std::is_same_v<U, bool> ||
                         std::is_same_v<U, int32_t> || std::is_same_v<U, int64_t> ||
                         std::is_same_v<U, long long>) {
        if constexpr (std::is_same_v<U, long long>) {
            writer.Write(static_cast<int64_t>(obj));
        } else {
            writer.Write(obj);
        }
    } else if constexpr (tez::core::internal::IsList<U>::value || std::is_array_v<U>) {
        writer.WriteArrayStart();
        for (const auto& elem : obj) WriteValue(elem, writer, writer_is_private, depth + 1);
        writer.WriteArrayEnd();
    } else if constexpr (tez::core::internal::IsTextMap<U>::value) {
        writer.WriteObjectStart();
        for (const auto& [key, value] : obj) {
            writer.WritePropertyName(key);
            WriteValue(value, writer, writer_is_private, depth + 1);
        }
        writer.WriteObjectEnd();
    } else {
        if (TryExporter(obj, writer)) return;
        if constexpr (std::is_same_v<U, char>) {
            writer.Write(std::string_view(&obj, 1));
        } else if constexpr (std::is_integral_v<U> && sizeof(U) <= 2) {
            writer.Write(static_cast<int32_t>(obj));
        } else if constexpr (std::is_integral_v<U> && std::is_unsigned_v<U>) {
            writer.Write(static_cast<uint64_t>(obj));
        } else if constexpr (std::is_enum_v<U>) {
            using B = std::underlying_type_t<U>;
            if constexpr (std::is_unsigned_v<B> && sizeof(B) == 8) {
                writer.Write(static_cast<uint64_t>(obj));
            } else {
                writer.Write(static_cast<int32_t>(obj));
            }
        } else if constexpr (std::is_class_v<U>) {
            WriteRecord(&obj, std::type_index(typeid(U)), writer, writer_is_private, depth);
        } else {
            static_assert(sizeof(U) == 0, "JsonMapper cannot write this type");
        }
    }
}

}  // namespace TezJson
