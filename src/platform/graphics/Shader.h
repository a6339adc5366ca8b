// Shaders by name: what a material is made from. A shader here is its name, the properties it
// declares (name, type, default) and its number of passes; nothing is compiled. The registry is
// strict: a name registered twice throws, naming it; Find answers null for an unknown name and
// Require throws, naming the registry. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

class Texture;

enum class ShaderPropertyType { Float, Int, Vector, Color, Texture };

// A property value as a material keeps it.
using MaterialValue = std::variant<float, int32_t, Vector4, Color, std::shared_ptr<Texture>>;

struct ShaderProperty {
    ShaderProperty(std::string name, ShaderPropertyType type, MaterialValue defaultValue = 0.0f)
        : name(std::move(name)), type(type), defaultValue(std::move(defaultValue)) {}

    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    // Of the type's alternative; the type's zero when left empty.
    MaterialValue defaultValue;
};

class Shader {
  public:
    Shader(std::string name, std::vector<ShaderProperty> properties, int passCount);

    const std::string& name() const { return name_; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    // Null when the shader declares no such property.
    const ShaderProperty* FindProperty(std::string_view name) const;
    int passCount() const { return passCount_; }

    // Throws std::invalid_argument for an empty name, a name registered already, a property
    // declared twice, a default of another type than its property, or fewer than 1 pass.
    static std::shared_ptr<const Shader> Register(std::string name, std::vector<ShaderProperty> properties,
                                                  int passCount = 1);
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Throws std::out_of_range for an unknown name.
    static std::shared_ptr<const Shader> Require(std::string_view name);
    // In the order they were registered.
    static const std::vector<std::shared_ptr<const Shader>>& All();

  private:
    std::string name_;
    std::vector<ShaderProperty> properties_;
    int passCount_;
};

}  // namespace tez::platform
