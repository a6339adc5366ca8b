// A material: a shader with values for named properties, shader keywords and save flags, as the
// graphics read them. A property that was never set reads the shader's default, else the
// type's zero (a null texture). Reading converts between float and int (an int reads as float;
// a float reads as int truncated toward zero, NaN as 0, limited to the int range) and between
// vector and colour (x, y, z, w are r, g, b, a).
//
// Naming of copies: Copy keeps the source's name (a material made from another one);
// Instantiate names the copy "<source name> (Instance)", as the engine names the private copy
// that a graphic or text makes of a shared material for itself. Either copy is independent of
// its source: properties, keywords and flags are copied by value (textures stay shared, as
// references). Main thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Shader.h"

namespace tez::platform {

class Material {
  public:
    // Throws std::invalid_argument for a null shader. The name starts empty.
    explicit Material(std::shared_ptr<const Shader> shader);
    // From the registered shader of that name; throws std::out_of_range for an unknown one.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> Copy(const Material& source);
    static std::shared_ptr<Material> Instantiate(const Material& source);

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    // Another shader; values stay and read through the new shader's properties. Null is ignored.
    void SetShader(std::shared_ptr<const Shader> shader) {
        if (shader != nullptr) shader_ = std::move(shader);
    }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int passCount() const { return shader_->passCount(); }

    // Declared by the shader.
    bool HasProperty(std::string_view name) const { return shader_->FindProperty(name) != nullptr; }
    // Set on this material (or copied from the one it was made from).
    bool IsSet(std::string_view name) const { return values_.find(name) != values_.end(); }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int32_t value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    float GetFloat(std::string_view name) const;
    int32_t GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // A texture property's placement (tiling and offset), kept per property name: scale (1, 1) and
    // offset (0, 0) until set, whether or not a texture is set. A scrolling route writes the
    // offset every frame.
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.find(keyword) != keywords_.end();
    }
    // The enabled keywords, sorted.
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // Kept out of scene saves (a material made at run time), and out of the editor's lists.
    bool dontSave() const { return dontSave_; }
    void SetDontSave(bool value) { dontSave_ = value; }
    bool hidden() const { return hidden_; }
    void SetHidden(bool value) { hidden_ = value; }

    // The drawing queue (2000 solid, 2450 cut-out, 3000 transparent); -1 takes the shader's.
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

  private:
    void Set(std::string_view name, MaterialValue value);
    // The set value, else the shader's default, else null.
    const MaterialValue* Find(std::string_view name) const;

    std::shared_ptr<const Shader> shader_;
    std::string name_;
    std::map<std::string, MaterialValue, std::less<>> values_;
    std::set<std::string, std::less<>> keywords_;
    struct TexturePlacement {
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    std::map<std::string, TexturePlacement, std::less<>> placements_;
    bool dontSave_ = false;
    bool hidden_ = false;
    int renderQueue_ = -1;
};

}  // namespace tez::platform
