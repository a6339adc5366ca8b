// The fields of save records and of their nested records, by record type: what SaveDataBase
// and SaveDataInfoClassBase convert in place of reflection. A record declares its fields once,
// as `template <class Table> static void BindJsonFields(Table& t)` with one Field line per
// member; Register reads that list into this registry and into the JSON field registry (which
// refuses a type registered twice or a field name declared twice). Constants and statics are
// not declared, so they take no part. Registration is for start-up; lookups from any thread.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/SaveDataBase.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"

namespace tez {

// One field. The record is handed over as its most-derived object.
struct SaveDataField {
    std::string name;
    // One of the six scalar kinds: the only fields a nested record converts.
    bool scalar = false;
    // The field's value by the write rules.
    std::function<TezJson::JsonData(const void* record)> write;
    // The value by the read rules; false (field unchanged) when they give none.
    std::function<bool(void* record, const TezJson::JsonData& value)> read;
};

struct SaveDataTypeFields {
    std::string typeName;
    std::vector<SaveDataField> fields;
};

class SaveDataFields {
  public:
    template <class T>
    static void Register(std::string typeName);
    // The fields of the type; raises InvalidOperationException naming it when never registered.
    static const SaveDataTypeFields& Of(std::type_index type);
    // `data` (a new object when absent or no object) with one member per field of the record
    // (the most-derived object of its type), or per scalar field.
    static TezJson::JsonData Write(std::type_index type, const void* record, TezJson::JsonData data,
                                   bool scalarOnly);
    // Every field (or scalar field) with a member in `data` whose value reads; nothing for a
    // `data` that is no object.
    static void Read(std::type_index type, void* record, const TezJson::JsonData& data, bool scalarOnly);
    // Takes every type out, here and in the JSON field registry.
    static void ResetForTests();

  private:
    template <class T>
    class Table;
    static void Add(std::type_index type, SaveDataTypeFields fields);
};

template <class T>
class SaveDataFields::Table {
  public:
    template <class F>
    Table& Field(std::string name, F T::*member) {
        fields.push_back(SaveDataField{std::move(name), SaveDataBase::IsScalar<F>,
                                       [member](const void* record) {
                                           return SaveDataBase::ToJsonValue<F>(
                                               static_cast<const T*>(record)->*member);
                                       },
                                       [member](void* record, const TezJson::JsonData& value) {
                                           auto read = SaveDataBase::FromJsonValue<F>(value);
                                           if (!read) return false;
                                           static_cast<T*>(record)->*member = std::move(*read);
                                           return true;
                                       }});
        return *this;
    }
    std::vector<SaveDataField> fields;
};

template <class T>
void SaveDataFields::Register(std::string typeName) {
    static_assert(std::is_base_of_v<SaveDataBase, T> || std::is_base_of_v<SaveDataInfoClassBase, T>,
                  "a save record derives from SaveDataBase or SaveDataInfoClassBase");
    Table<T> table;
    T::BindJsonFields(table);
    // The JSON registry checks the type and the field names; ours then the reserved name.
    TezJson::JsonFieldRegistry::Register<T>(typeName);
    try {
        Add(std::type_index(typeid(T)), SaveDataTypeFields{std::move(typeName), std::move(table.fields)});
    } catch (...) {
        TezJson::JsonFieldRegistry::RemoveForTests(std::type_index(typeid(T)));
        throw;
    }
}

}  // namespace tez
