#include "platform/scene/Renderer.h"

#include <algorithm>

#include "platform/graphics/Material.h"
#include "platform/scene/MeshFilter.h"

namespace tez::platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.resize(1);
    materials_.front() = std::move(material);
    instanced_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || materials_.front() == nullptr) return nullptr;
    if (!instanced_) {
        materials_.front() = Material::Instantiate(*materials_.front());
        instanced_ = true;
    }
    return materials_.front();
}

void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

AnimationCurve LineRenderer::widthCurve() const {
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

void LineRenderer::SetStartColor(Color color) {
    if (colorGradient_.colorKeys.empty()) colorGradient_.colorKeys.push_back({color, 0});
    if (colorGradient_.alphaKeys.empty()) colorGradient_.alphaKeys.push_back({color.a, 0});
    auto first = [](auto& keys) {
        return std::min_element(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    };
    first(colorGradient_.colorKeys)->color = color;
    first(colorGradient_.alphaKeys)->alpha = color.a;
}

void LineRenderer::SetEndColor(Color color) {
    if (colorGradient_.colorKeys.empty()) colorGradient_.colorKeys.push_back({color, 1});
    if (colorGradient_.alphaKeys.empty()) colorGradient_.alphaKeys.push_back({color.a, 1});
    auto last = [](auto& keys) {
        return std::max_element(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    };
    last(colorGradient_.colorKeys)->color = color;
    last(colorGradient_.alphaKeys)->alpha = color.a;
}

void LineRenderer::SetNumCornerVertices(int count) { numCornerVertices_ = std::clamp(count, 0, 90); }

void LineRenderer::SetNumCapVertices(int count) { numCapVertices_ = std::clamp(count, 0, 90); }

}  // namespace tez::platform

namespace tez::platform {

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    if (Object() == nullptr || !IsActiveAndEnabled()) return nullptr;
    const MeshFilter* filter = Object()->GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}

}  // namespace tez::platform
