#include "core/json/JsonFieldRegistry.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"

namespace TezJson {

namespace {

struct Registry {
    std::mutex lock;
    // Tables are never moved once added, so Find can hand out plain pointers.
    std::unordered_map<std::type_index, std::unique_ptr<JsonTypeFields>> types;
};

Registry& Instance() {
    static Registry registry;  // kept: the lock and the tables; the reset below empties them under the lock
    return registry;
}

// At namespace scope, so it is made on the main thread though Find runs on any thread.
tez::StateReset registryReset{"JsonFieldRegistry.ResetForTests", [] { JsonFieldRegistry::ResetForTests(); }};

}  // namespace

void JsonFieldRegistry::Add(std::type_index type, JsonTypeFields fields) {
    std::unordered_set<std::string> names;
    for (const JsonFieldInfo& f : fields.fields)
        if (!names.insert(f.name).second)
            throw tez::ArgumentException("JSON field '" + f.name + "' of type " + fields.typeName +
                                         " is declared twice");
    Registry& r = Instance();
    std::lock_guard<std::mutex> guard(r.lock);
    auto [it, added] = r.types.try_emplace(type);
    if (!added)
        throw tez::ArgumentException("JSON fields of type " + fields.typeName +
                                     " are already registered (as " + it->second->typeName + ")");
    it->second = std::make_unique<JsonTypeFields>(std::move(fields));
}

const JsonTypeFields* JsonFieldRegistry::Find(std::type_index type) {
    Registry& r = Instance();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.types.find(type);
    return it == r.types.end() ? nullptr : it->second.get();
}

void JsonFieldRegistry::RemoveForTests(std::type_index type) {
    Registry& r = Instance();
    std::lock_guard<std::mutex> guard(r.lock);
    r.types.erase(type);
}

void JsonFieldRegistry::ResetForTests() {
    Registry& r = Instance();
    std::lock_guard<std::mutex> guard(r.lock);
    r.types.clear();
}

}  // namespace TezJson
