#include "platform/assets/ComponentTypes.h"

#include "core/CoreExceptions.h"

namespace tez::platform {

namespace {

std::vector<std::unique_ptr<ComponentType>>& Types() {
    static std::vector<std::unique_ptr<ComponentType>> types;
    return types;
}

}  // namespace

const ComponentField* ComponentType::Field(std::string_view fieldName) const {
    for (const ComponentField& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

void ComponentTypes::Add(std::unique_ptr<ComponentType> type) {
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
    std::vector<const ComponentType*> out;
    for (const auto& t : Types()) out.push_back(t.get());
    return out;
}

void ComponentTypes::ResetForTests() {
    for (const auto& t : Types()) TezJson::JsonFieldRegistry::RemoveForTests(t->type);
    Types().clear();
}

}  // namespace tez::platform
