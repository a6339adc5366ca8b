/*
 * Places a mesh's vertices in the world through their bones, and builds such a mesh from what a
 * template wrote down. BindTemplate finds the bones by name and takes their present pose as bind
 * poses; SkinnedVertices later multiplies each bone's current world matrix by its bind pose.
 * Position ties the two together: the same index means the same bone in bones_, the bind poses and
 * the mesh's bone indices, so a missing bone must keep its slot.
 */
#include "platform/scene/SkinnedMeshRenderer.h"

#include "platform/frame/EngineLog.h"

namespace tez::platform {

std::weak_ptr<SceneObject> SkinnedMeshRenderer::HandleOf(Transform* transform) {
    if (transform == nullptr || transform->Object() == nullptr) return {};
    return transform->Object()->Handle();
}

Transform* SkinnedMeshRenderer::TransformOf(const std::weak_ptr<SceneObject>& handle) {
    const auto object = handle.lock();
    // A destroyed object can still be held by someone else, so a successful lock alone does not
    // mean it is live.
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

Transform* SkinnedMeshRenderer::rootBone() const {
    return TransformOf(rootBone_);
}

void SkinnedMeshRenderer::SetRootBone(Transform* bone) {
    rootBone_ = HandleOf(bone);
}

namespace {

// Depth first in child order, the object itself first, as the engine's search by name goes.
SceneObject* FindNamed(SceneObject& under, const std::string& name) {
    if (under.Name() == name) return &under;
    for (const auto& child : under.Children())
        if (SceneObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

void SkinnedMeshRenderer::BindTemplate(SceneObject& root) {
    if (Object() == nullptr) return;
    // UVs, triangles and bone indices alone do not count, as they only have meaning next to
    // vertices. Returning early leaves a mesh and bones set by code untouched.
    const bool described = !templateVertices_.empty() || !templateBones_.empty() ||
                           !templateRootBone_.empty() || !templateMaterials_.empty();
    if (!described) return;
    const std::string where =
        "The skinned renderer of \"" + Object()->Name() + "\" in \"" + root.Name() + "\"";
    std::vector<Transform*> bones;
    std::vector<Matrix4x4> bindposes;
    for (const std::string& name : templateBones_) {
        SceneObject* bone = FindNamed(root, name);
        if (bone == nullptr) EngineLog::LogError(where + " has no bone \"" + name + "\"");
        // With the second of three names missing, the third bone stays at index 2, where the
        // vertices written for it look.
        bones.push_back(bone != nullptr ? &bone->GetTransform() : nullptr);
        // World matrix times its own inverse is the identity, so at the moment of binding a bound
        // vertex lands in the world exactly at its written coordinates. The identity for a missing
        // bone only fills the slot: SkinnedVertices skips null bones.
        bindposes.push_back(bone != nullptr ? bone->GetTransform().LocalToWorldMatrix().Inverse()
                                            : Matrix4x4::Identity());
    }
    SetBones(bones);
    // Without a written name the root bone set earlier stays.
    if (!templateRootBone_.empty()) {
        SceneObject* rootBone = FindNamed(root, templateRootBone_);
        if (rootBone == nullptr)
            EngineLog::LogError(where + " has no root bone \"" + templateRootBone_ + "\"");
        SetRootBone(rootBone != nullptr ? &rootBone->GetTransform() : nullptr);
    }
    // The mesh refuses what does not fit (with an error naming it) and stays as far as it got.
    auto mesh = Mesh::Create(Object()->Name());
    // More vertices than 16-bit indices can address need the wider format, chosen before the
    // triangles go in.
    if (templateVertices_.size() > static_cast<size_t>(Mesh::kMaxUInt16Vertices))
        mesh->SetIndexFormat(IndexFormat::UInt32);
    if (mesh->SetVertices(templateVertices_)) {
        if (!templateUV_.empty()) mesh->SetUV(templateUV_);
        mesh->SetTriangles(templateTriangles_);
        if (!templateBoneIndices_.empty()) mesh->SetBoneIndices(templateBoneIndices_);
        mesh->SetBindposes(std::move(bindposes));
        mesh->RecalculateBounds();
    }
    // Runs even when the vertices were refused, so the new mesh replaces the former one either
    // way.
    SetSharedMesh(std::move(mesh));
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& key : templateMaterials_) {
        std::shared_ptr<Material> material = materialOfKey ? materialOfKey(key) : nullptr;
        // Logged here only when no reader is installed; an installed one reports an unknown key
        // itself.
        if (material == nullptr && !materialOfKey)
            EngineLog::LogError(where + ": no material reader for \"" + key + "\"");
        materials.push_back(std::move(material));
    }
    SetSharedMaterials(std::move(materials));
}

std::vector<Vector3> SkinnedMeshRenderer::SkinnedVertices() const {
    std::vector<Vector3> out;
    const std::shared_ptr<Mesh> mesh = sharedMesh();
    const Matrix4x4 own =
        Object() != nullptr ? Object()->GetTransform().LocalToWorldMatrix() : Matrix4x4::Identity();
    if (mesh == nullptr || mesh->vertexCount() == 0) {
        // One point at the object's origin, so bounds() has something to enclose.
        out.push_back(own.MultiplyPoint3x4({}));
        return out;
    }
    // Each bone's skinning matrix once, not per vertex.
    std::vector<std::optional<Matrix4x4>> skin(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* bone = TransformOf(bones_[i]);
        if (bone != nullptr && i < mesh->bindposes().size())
            skin[i] = bone->LocalToWorldMatrix() * mesh->bindposes()[i];
    }
    const auto& indices = mesh->boneIndices();
    out.reserve(mesh->vertices().size());
    for (size_t v = 0; v < mesh->vertices().size(); ++v) {
        // Vertices past the end of the index list count as unbound.
        const int bone = v < indices.size() ? indices[v] : -1;
        const bool bound =
            bone >= 0 && static_cast<size_t>(bone) < skin.size() && skin[static_cast<size_t>(bone)];
        // Falling back to the object's own matrix treats the vertex as local to it: with the
        // object at the origin, {0, 1, 0} stays there once its bone is destroyed.
        const Matrix4x4& m = bound ? *skin[static_cast<size_t>(bone)] : own;
        out.push_back(m.MultiplyPoint3x4(mesh->vertices()[v]));
    }
    return out;
}

}  // namespace tez::platform
