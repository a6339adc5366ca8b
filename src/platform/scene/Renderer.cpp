/*
 * Keeps the linked parts of a renderer's state in step. A flag tells whether the first material
 * slot holds the renderer's own copy; giving a material clears it, and the next material() call
 * copies again. A line's end widths are stored apart from its curve and written over the curve's
 * ends on reading, while its end colours live only in the gradient's keys.
 */
#include "platform/scene/Renderer.h"

#include <algorithm>

#include "platform/graphics/Material.h"
#include "platform/scene/MeshFilter.h"

namespace tez::platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // An empty list has no front() to assign to. In a longer list only the first slot changes.
    if (materials_.empty()) materials_.resize(1);
    materials_.front() = std::move(material);
    instanced_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || materials_.front() == nullptr) return nullptr;
    if (!instanced_) {
        // The copy takes the shared material's slot, so sharedMaterial() returns it too from here
        // on.
        materials_.front() = Material::Instantiate(*materials_.front());
        instanced_ = true;
    }
    return materials_.front();
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

AnimationCurve LineRenderer::widthCurve() const {
    // Works on a copy because the stored curve's ends may be out of date after SetStartWidth or
    // SetEndWidth. With fewer than two keys it becomes a straight run: widths 2 and 4 give keys
    // (0, 2) and (1, 4).
    AnimationCurve curve = widthCurve_;
    if (curve.keys.size() < 2) curve.keys = {{0, startWidth_}, {1, endWidth_}};
    curve.keys.front().value = startWidth_;
    curve.keys.back().value = endWidth_;
    return curve;
}

void LineRenderer::SetWidthCurve(AnimationCurve curve) {
    if (curve.keys.empty()) return;
    startWidth_ = curve.keys.front().value;
    endWidth_ = curve.keys.back().value;
    widthCurve_ = std::move(curve);
}

namespace {
// The earliest (or latest) key of each list takes the colour; a list without keys gets one there.
void SetGradientEnd(Gradient& g, Color color, bool last) {
    const float time = last ? 1.0f : 0.0f;
    if (g.colorKeys.empty()) g.colorKeys.push_back({color, time});
    if (g.alphaKeys.empty()) g.alphaKeys.push_back({color.a, time});
    // Searches by time, so the result does not depend on the order of the keys in the list.
    auto end = [last](auto& keys) {
        auto earlier = [](const auto& a, const auto& b) { return a.time < b.time; };
        return last ? std::max_element(keys.begin(), keys.end(), earlier)
                    : std::min_element(keys.begin(), keys.end(), earlier);
    };
    end(g.colorKeys)->color = color;
    end(g.alphaKeys)->alpha = color.a;
}
}  // namespace

void LineRenderer::SetStartColor(Color color) {
    SetGradientEnd(colorGradient_, color, false);
}

void LineRenderer::SetEndColor(Color color) {
    SetGradientEnd(colorGradient_, color, true);
}

void LineRenderer::SetNumCornerVertices(int count) {
    numCornerVertices_ = std::clamp(count, 0, 90);
}

void LineRenderer::SetNumCapVertices(int count) {
    numCapVertices_ = std::clamp(count, 0, 90);
}

}  // namespace tez::platform

namespace tez::platform {

void MeshRenderer::Awake() {
    // Materials given before the object first becomes active win over the template's colour.
    if (templateColor_.a <= 0 || !sharedMaterials().empty()) return;
    std::shared_ptr<const Shader> shader = Shader::Find(kColorShader);
    if (shader == nullptr)
        shader = Shader::Register(kColorShader,
                                  {ShaderProperty("_Color", ShaderPropertyType::Color, Color::White())});
    auto material = std::make_shared<Material>(shader);
    material->SetColor("_Color", templateColor_);
    SetSharedMaterials({material});
}

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    // An inactive ancestor gives null too, as IsActiveAndEnabled asks the whole parent chain.
    if (Object() == nullptr || !IsActiveAndEnabled()) return nullptr;
    const MeshFilter* filter = Object()->GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}

}  // namespace tez::platform
