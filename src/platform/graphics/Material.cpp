/*
 * Builds materials and answers typed property reads. Writes go through Set into a map held by the
 * material; reads go through Find, which prefers that map and falls back to the shader's default,
 * and the typed getters convert what Find returns. Texture placements and keywords live in their
 * own containers, apart from the property values. The constructor refuses a null shader, which
 * lets the other methods use the shader pointer unchecked.
 */
#include "platform/graphics/Material.h"

#include <cmath>
#include <stdexcept>

namespace tez::platform {

namespace {

const std::string kInstanceSuffix = " (Instance)";

int32_t FloatToInt(float value) {
    if (std::isnan(value)) return 0;
    // The float literal rounds up to 2147483648, so the comparison catches 2^31 itself; the
    // largest float below it, 2147483520, still fits. Casting a float outside the range would be
    // undefined behaviour.
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
    if (shader_ == nullptr) throw std::invalid_argument("Material: a material needs a shader");
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Require(shaderName));
}

std::shared_ptr<Material> Material::Copy(const Material& source) {
    return std::make_shared<Material>(source);
}

std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    auto copy = Copy(source);
    copy->name_ += kInstanceSuffix;
    return copy;
}

void Material::Set(std::string_view name, MaterialValue value) {
    auto at = values_.find(name);
    if (at == values_.end()) {
        values_.emplace(std::string(name), std::move(value));
    } else {
        at->second = std::move(value);
    }
}

// The pointer leads into this material's map or into the shader, so it is for immediate reading,
// not for keeping.
const MaterialValue* Material::Find(std::string_view name) const {
    auto at = values_.find(name);
    // A value set here hides the shader's default even when its type does not suit the getter: a
    // float set on a texture property makes GetTexture return null.
    if (at != values_.end()) return &at->second;
    const ShaderProperty* declared = shader_->FindProperty(name);
    return declared == nullptr ? nullptr : &declared->defaultValue;
}

float Material::GetFloat(std::string_view name) const {
    const MaterialValue* v = Find(name);
    if (v == nullptr) return 0.0f;
    if (const auto* f = std::get_if<float>(v)) return *f;
    if (const auto* i = std::get_if<int32_t>(v)) return static_cast<float>(*i);
    return 0.0f;
}

int32_t Material::GetInt(std::string_view name) const {
    const MaterialValue* v = Find(name);
    if (v == nullptr) return 0;
    if (const auto* i = std::get_if<int32_t>(v)) return *i;
    if (const auto* f = std::get_if<float>(v)) return FloatToInt(*f);
    return 0;
}

Vector4 Material::GetVector(std::string_view name) const {
    const MaterialValue* v = Find(name);
    if (v == nullptr) return {};
    if (const auto* x = std::get_if<Vector4>(v)) return *x;
    if (const auto* c = std::get_if<Color>(v)) return {c->r, c->g, c->b, c->a};
    return {};
}

Color Material::GetColor(std::string_view name) const {
    const MaterialValue* v = Find(name);
    if (v == nullptr) return {};
    if (const auto* c = std::get_if<Color>(v)) return *c;
    if (const auto* x = std::get_if<Vector4>(v)) return {x->x, x->y, x->z, x->w};
    return {};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const MaterialValue* v = Find(name);
    if (v == nullptr) return nullptr;
    if (const auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
    return nullptr;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto at = keywords_.find(keyword);
    // Erasing through the iterator avoids building a std::string, and a keyword that is not
    // enabled is left alone.
    if (at != keywords_.end()) keywords_.erase(at);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    // A first write creates the entry with scale (1, 1), so setting only an offset leaves the
    // tiling plain.
    placements_[std::string(name)].offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const auto at = placements_.find(name);
    return at != placements_.end() ? at->second.offset : Vector2{0, 0};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    placements_[std::string(name)].scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const auto at = placements_.find(name);
    return at != placements_.end() ? at->second.scale : Vector2{1, 1};
}

}  // namespace tez::platform
