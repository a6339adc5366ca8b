/*
 * Gives a filter that wakes without a mesh one built from its box, and splits a private copy off
 * the shared mesh on the first mesh() read.
 */
#include "platform/scene/MeshFilter.h"

namespace tez::platform {

void MeshFilter::Awake() {
    // Only a size of zero on all three axes skips the box; a flat one still gets eight corners.
    if (mesh_ != nullptr || (boxSize_.x == 0 && boxSize_.y == 0 && boxSize_.z == 0)) return;
    const Vector3 h = boxSize_ * 0.5f;
    std::vector<Vector3> corners;
    for (const float x : {-h.x, h.x})
        for (const float y : {-h.y, h.y})
            for (const float z : {-h.z, h.z}) corners.push_back(boxCenter_ + Vector3{x, y, z});
    auto box = Mesh::Create("box");
    box->SetVertices(std::move(corners));
    box->RecalculateBounds();
    SetSharedMesh(std::move(box));
}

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
