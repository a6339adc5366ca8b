// A renderer of a skinned mesh: its shared mesh, the bone transforms its vertices follow (index i
// of the mesh's bone indices and bind poses is bone i here), a root bone and its materials (as any
// renderer). Found by type under an object as other renderers are. Bones are held by handle, so a
// destroyed bone reads null and its vertices stay where the renderer's object puts them. Nothing
// is drawn; `bounds()` is the world box of the skinned vertices, so tests can read where the
// model would be. A template carries one with its mesh written out, its bones by name and its
// materials by key (assets/README.md); BindTemplate makes it whole once the copy of the template
// is built. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderer.h"

namespace tez::platform {

class SkinnedMeshRenderer : public Renderer {
  public:
    // Null without a mesh or once it was destroyed.
    std::shared_ptr<Mesh> sharedMesh() const {
        return mesh_ != nullptr && !mesh_->IsDestroyed() ? mesh_ : nullptr;
    }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // Null entries for bones destroyed since.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    Transform* rootBone() const;
    void SetRootBone(Transform* bone);

    // Each vertex through its bone (the bone's world matrix times its bind pose), or through the
    // renderer's own object where it has no live bone or bind pose. Size 0 at the object for
    // an empty mesh.
    std::vector<Vector3> SkinnedVertices() const;
    Bounds bounds() const { return Bounds::Of(SkinnedVertices()); }

    // ---- what a template gives it
    // The material of a key, or null (with an error); installed by the asset catalogue's
    // registration.
    static inline ProgramState<std::function<std::shared_ptr<Material>(const std::string& key)>>
        materialOfKey{"SkinnedMeshRenderer.materialOfKey"};
    // Builds the written mesh (named after the object), takes as bones and root bone the first
    // objects of those names under `root` (inactive ones too), bound in their present pose, and
    // the materials of the keys. Nothing for a renderer that a template did not describe. A bone
    // or material not found is logged and left null, so the counts stay those written.
    void BindTemplate(SceneObject& root);
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("vertices", &SkinnedMeshRenderer::templateVertices_)
            .Field("uv", &SkinnedMeshRenderer::templateUV_)
            .Field("triangles", &SkinnedMeshRenderer::templateTriangles_)
            .Field("boneIndices", &SkinnedMeshRenderer::templateBoneIndices_)
            .Field("bones", &SkinnedMeshRenderer::templateBones_)
            .Field("rootBone", &SkinnedMeshRenderer::templateRootBone_)
            .Field("materials", &SkinnedMeshRenderer::templateMaterials_);
    }

  private:
    static std::weak_ptr<SceneObject> HandleOf(Transform* transform);
    static Transform* TransformOf(const std::weak_ptr<SceneObject>& handle);

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::weak_ptr<SceneObject>> bones_;
    std::weak_ptr<SceneObject> rootBone_;

    std::vector<Vector3> templateVertices_;
    std::vector<Vector2> templateUV_;
    std::vector<int32_t> templateTriangles_;
    std::vector<int32_t> templateBoneIndices_;
    std::vector<std::string> templateBones_;
    std::string templateRootBone_;
    std::vector<std::string> templateMaterials_;
};

}  // namespace tez::platform
