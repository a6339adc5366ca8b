/*
 * Keeps the list of known shaders and checks each one before it joins. Register validates the
 * name, pass count and properties, fills in defaults left empty, and appends the shader only when
 * everything has passed, so a throw leaves the registry as it was. Find searches the same list by
 * exact name, and Require turns its null into an exception. Registered shaders are shared as const
 * objects.
 */
#include "platform/graphics/Shader.h"

#include <stdexcept>

#include "core/state/ProgramState.h"

namespace tez::platform {

namespace {

std::vector<std::shared_ptr<const Shader>>& Registry() {
    static ProgramState<std::vector<std::shared_ptr<const Shader>>> shaders{"Shader.registry"};
    return shaders;
}

// The variant alternative that holds values of the type.
std::size_t AlternativeOf(ShaderPropertyType type) {
    // These numbers are the positions of the types in MaterialValue. Reordering that variant means
    // changing them too, or Register would refuse correct defaults.
    switch (type) {
        case ShaderPropertyType::Float:
            return 0;
        case ShaderPropertyType::Int:
            return 1;
        case ShaderPropertyType::Vector:
            return 2;
        case ShaderPropertyType::Color:
            return 3;
        case ShaderPropertyType::Texture:
            return 4;
    }
    return 0;
}

// Each value must have the exact type of its alternative, as int32_t{0} does for Int, so that its
// index agrees with AlternativeOf.
MaterialValue ZeroOf(ShaderPropertyType type) {
    switch (type) {
        case ShaderPropertyType::Float:
            return 0.0f;
        case ShaderPropertyType::Int:
            return int32_t{0};
        case ShaderPropertyType::Vector:
            return Vector4{};
        case ShaderPropertyType::Color:
            return Color{};
        case ShaderPropertyType::Texture:
            return std::shared_ptr<Texture>{};
    }
    return 0.0f;
}

}  // namespace

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, int passCount)
    : name_(std::move(name)), properties_(std::move(properties)), passCount_(passCount) {}

// The pointer leads into the shader's own property list and is valid only as long as the shader
// lives.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& p : properties_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

std::shared_ptr<const Shader> Shader::Register(std::string name, std::vector<ShaderProperty> properties,
                                               int passCount) {
    if (name.empty()) throw std::invalid_argument("Shader.Register: a shader needs a name");
    if (Find(name) != nullptr)
        throw std::invalid_argument("Shader.Register: \"" + name + "\" is registered already");
    if (passCount < 1)
        throw std::invalid_argument("Shader.Register: \"" + name + "\" needs at least one pass");
    for (std::size_t i = 0; i < properties.size(); ++i) {
        ShaderProperty& p = properties[i];
        // Compares with the earlier properties only, which meets each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            if (properties[j].name == p.name) {
                throw std::invalid_argument("Shader.Register: \"" + name + "\" declares \"" + p.name +
                                            "\" twice");
            }
        }
        // A default left empty (the variant's first alternative at 0) takes the type's zero.
        const bool leftEmpty = p.defaultValue.index() == 0 && std::get<float>(p.defaultValue) == 0.0f;
        // An Int property declared without a default arrives as the float 0, index 0, and becomes
        // int32_t 0, index 1, which passes the check below. An Int given 1.5f is not empty, stays
        // at index 0 and throws.
        if (leftEmpty) p.defaultValue = ZeroOf(p.type);
        if (p.defaultValue.index() != AlternativeOf(p.type)) {
            throw std::invalid_argument("Shader.Register: the default of \"" + p.name + "\" of \"" + name +
                                        "\" is not of its type");
        }
    }
    // The name is moved only here, because the error messages above still need it.
    auto shader = std::make_shared<const Shader>(std::move(name), std::move(properties), passCount);
    Registry().push_back(shader);
    return shader;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    for (const auto& shader : Registry()) {
        if (shader->name() == name) return shader;
    }
    return nullptr;
}

std::shared_ptr<const Shader> Shader::Require(std::string_view name) {
    auto shader = Find(name);
    if (shader == nullptr) {
        throw std::out_of_range("the shader registry has no shader \"" + std::string(name) + "\"");
    }
    return shader;
}

// Refers to the live list, not a copy: a later Register can reallocate it and invalidate iterators
// held by a caller.
const std::vector<std::shared_ptr<const Shader>>& Shader::All() {
    return Registry();
}

}  // namespace tez::platform
