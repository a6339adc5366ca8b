#include "platform/scene/MeshFilter.h"

namespace tez::platform {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    std::shared_ptr<Mesh> shared = sharedMesh();
    if (shared == nullptr) return nullptr;
    if (!instanced_) {
        auto copy = std::make_shared<Mesh>(*shared);
        copy->SetName(shared->name() + " Instance");
        mesh_ = std::move(copy);
        instanced_ = true;
    }
    return mesh_;
}

}  // namespace tez::platform
