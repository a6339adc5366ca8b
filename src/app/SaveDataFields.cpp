/*
 * Holds one field table per record type and uses it to copy values between records and JSON
 * objects. Register in the header builds a table and hands it to Add; Write and Read find it
 * through Of and call its stored accessors field by field. One lock guards the map, but the
 * accessors run after it is released.
 */
#include "app/SaveDataFields.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "core/CoreExceptions.h"
#include "core/json/JsonFieldRegistry.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {

struct Registry {
    std::mutex lock;
    // Tables are never moved once added, so Of can hand out references.
    std::unordered_map<std::type_index, std::unique_ptr<SaveDataTypeFields>> types;
};

Registry& Instance() {
    static Registry registry;  // kept: emptied by the reset below, under its lock
    static StateReset reset{"SaveDataFields.registry", [] { SaveDataFields::ResetForTests(); }};
    return registry;
}

}  // namespace

// Both refusals raise, and Register answers by undoing the JSON registration made just before, so
// the two registries keep the same types.
void SaveDataFields::Add(std::type_index type, SaveDataTypeFields fields) {
    for (const SaveDataField& f : fields.fields)
        if (f.name == "objParData")
            throw ArgumentException("save field 'objParData' of type " + fields.typeName +
                                    " is the base's archive object");
    Registry& r = Instance();
    std::lock_guard<std::mutex> guard(r.lock);
    // Creates an empty slot only for a new type; for a known one the existing table stays and
    // supplies the name in the message.
    auto [it, added] = r.types.try_emplace(type);
    if (!added)
        throw ArgumentException("save fields of type " + fields.typeName + " are already registered (as " +
                                it->second->typeName + ")");
    it->second = std::make_unique<SaveDataTypeFields>(std::move(fields));
}

// The reference outlives the lock and stays valid until ResetForTests destroys the tables, so no
// conversion may be running then.
const SaveDataTypeFields& SaveDataFields::Of(std::type_index type) {
    Registry& r = Instance();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.types.find(type);
    if (it == r.types.end())
        throw InvalidOperationException(std::string("save record type ") + type.name() +
                                        " has no registered fields (SaveDataFields::Register)");
    return *it->second;
}

TezJson::JsonData SaveDataFields::Write(std::type_index type, const void* record, TezJson::JsonData data,
                                        bool scalarOnly) {
    const SaveDataTypeFields& fields = Of(type);
    // The replacement goes into the by-value parameter, so callers must use the returned object.
    if (data.IsNull() || !data.IsObject()) data = TezJson::JsonData(TezJson::JsonType::Object);
    for (const SaveDataField& f : fields.fields)
        if (f.scalar || !scalarOnly) data.SetJsonData(f.name, f.write(record));
    return data;
}

void SaveDataFields::Read(std::type_index type, void* record, const TezJson::JsonData& data,
                          bool scalarOnly) {
    const SaveDataTypeFields& fields = Of(type);
    if (data.IsNull() || !data.IsObject()) return;
    // The result of read is ignored on purpose: an unreadable value leaves its own field alone and
    // the remaining fields are still read.
    for (const SaveDataField& f : fields.fields)
        if ((f.scalar || !scalarOnly) && data.ContainsKey(f.name)) f.read(record, data[f.name]);
}

void SaveDataFields::ResetForTests() {
    Registry& r = Instance();
    std::lock_guard<std::mutex> guard(r.lock);
    // Must come before the clear, since the map's keys say which types to remove. A second reset
    // finds the map empty and does nothing.
    for (const auto& [type, fields] : r.types) TezJson::JsonFieldRegistry::RemoveForTests(type);
    r.types.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"SaveDataFields.ResetForTests", [] { SaveDataFields::ResetForTests(); }};
}  // namespace

}  // namespace tez
