#include "platform/scene/SkinnedMeshRenderer.h"

namespace tez::platform {

std::weak_ptr<SceneObject> SkinnedMeshRenderer::HandleOf(Transform* transform) {
    if (transform == nullptr || transform->Object() == nullptr) return {};
    return transform->Object()->Handle();
}

Transform* SkinnedMeshRenderer::TransformOf(const std::weak_ptr<SceneObject>& handle) {
    const auto object = handle.lock();
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    return &object->GetTransform();
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    for (const auto& bone : bones_) out.push_back(TransformOf(bone));
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.clear();
    for (Transform* bone : bones) bones_.push_back(HandleOf(bone));
}

Transform* SkinnedMeshRenderer::rootBone() const { return TransformOf(rootBone_); }

void SkinnedMeshRenderer::SetRootBone(Transform* bone) { rootBone_ = HandleOf(bone); }

std::vector<Vector3> SkinnedMeshRenderer::SkinnedVertices() const {
    std::vector<Vector3> out;
    const std::shared_ptr<Mesh> mesh = sharedMesh();
    const Matrix4x4 own = Object() != nullptr ? Object()->GetTransform().LocalToWorldMatrix() : Matrix4x4::Identity();
    if (mesh == nullptr || mesh->vertexCount() == 0) {
        out.push_back(own.MultiplyPoint3x4({}));
        return out;
    }
    // Each bone's skinning matrix once, not per vertex.
    std::vector<std::optional<Matrix4x4>> skin(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* bone = TransformOf(bones_[i]);
        if (bone != nullptr && i < mesh->bindposes().size()) skin[i] = bone->LocalToWorldMatrix() * mesh->bindposes()[i];
    }
    const auto& indices = mesh->boneIndices();
    out.reserve(mesh->vertices().size());
    for (size_t v = 0; v < mesh->vertices().size(); ++v) {
        const int bone = v < indices.size() ? indices[v] : -1;
        const bool bound = bone >= 0 && static_cast<size_t>(bone) < skin.size() && skin[static_cast<size_t>(bone)];
        const Matrix4x4& m = bound ? *skin[static_cast<size_t>(bone)] : own;
        out.push_back(m.MultiplyPoint3x4(mesh->vertices()[v]));
    }
    return out;
}

}  // namespace tez::platform
