/*
 * Keeps the registered component types in one list and answers lookups by name or by class with a
 * scan in registration order. The list owns each type through a pointer of its own, so addresses
 * handed out survive the list's growth and end only when the reset clears it.
 */
#include "platform/assets/ComponentTypes.h"

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetCatalogue.h"

namespace tez::platform {

namespace {

std::vector<std::unique_ptr<ComponentType>>& Types() {
    static ProgramState<std::vector<std::unique_ptr<ComponentType>>> types{"ComponentTypes.types"};
    // Made after the list, so it runs first: the types leave the JSON field registry too.
    static StateReset reset{"ComponentTypes.ResetForTests", [] { ComponentTypes::ResetForTests(); }};
    return types;
}

}  // namespace

const ComponentField* ComponentType::Field(std::string_view fieldName) const {
    for (const ComponentField& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

void ComponentTypes::Add(std::unique_ptr<ComponentType> type) {
    // Only names are compared here. Register enters the class in the JSON registry before this
    // call and takes it out again if this throws.
    for (const auto& known : Types()) {
        if (known->name == type->name)
            throw ArgumentException("The component type \"" + type->name + "\" is registered twice");
    }
    Types().push_back(std::move(type));
}

const ComponentType* ComponentTypes::Find(std::string_view typeName) {
    for (const auto& t : Types())
        if (t->name == typeName) return t.get();
    return nullptr;
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    for (const auto& t : Types())
        if (t->type == type) return t.get();
    return nullptr;
}

std::vector<const ComponentType*> ComponentTypes::All() {
    // A snapshot: types registered later are missing from it.
    std::vector<const ComponentType*> out;
    for (const auto& t : Types()) out.push_back(t.get());
    return out;
}

void ComponentTypes::ResetForTests() {
    // Loaded templates point at their types: the catalogue goes first.
    AssetCatalogue::ResetForTests();
    // Needs each entry's class, so it runs before the list is cleared.
    for (const auto& t : Types()) TezJson::JsonFieldRegistry::RemoveForTests(t->type);
    Types().clear();
}

}  // namespace tez::platform
