// The JSON fields of record types, by type: what JsonMapper::ToJson writes for a record. Each
// record declares its fields once, in a static BindJsonFields(JsonFieldTable<T>&) in its own
// file (see JsonMapper.h); a subsystem's registration function registers its records at start-up.
// Strict: a type registered twice, or a field name declared twice, raises ArgumentException.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace TezJson {

class JsonWriter;

// One field: its JSON name and how to write it from the record (writer_is_private, depth).
struct JsonFieldInfo {
    std::string name;
    std::function<void(const void* record, JsonWriter& writer, bool writer_is_private, int depth)> write;
};

// The fields of one record type, in declaration order.
struct JsonTypeFields {
    std::string typeName;
    std::vector<JsonFieldInfo> fields;
};

class JsonFieldRegistry {
  public:
    // Takes the table; raises when the type or one of its field names is already there.
    static void Add(std::type_index type, JsonTypeFields fields);
    // The fields of the type, or null when it was never registered. Safe from any thread.
    static const JsonTypeFields* Find(std::type_index type);
    // Registers T from its T::BindJsonFields (defined in JsonMapper.h).
    template <class T>
    static void Register(std::string typeName);

    // Takes the type out again, so its registration can run once more; pointers that Find gave
    // for it are left dangling.
    static void RemoveForTests(std::type_index type);
    // Every type out; also after each test.
    static void ResetForTests();
};

}  // namespace TezJson
