#include "platform/scene/Renderer.h"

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

}  // namespace tez::platform

namespace tez::platform {

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    if (Object() == nullptr || !IsActiveAndEnabled()) return nullptr;
    const MeshFilter* filter = Object()->GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}

}  // namespace tez::platform
