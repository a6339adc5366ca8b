// A renderer of a skinned mesh: its shared mesh, the bone transforms its vertices follow (index i
// of the mesh's bone indices and bind poses is bone i here), a root bone and its materials (as any
// renderer). Found by type under an object as other renderers are. Bones are held by handle, so a
// destroyed bone reads null and its vertices stay where the renderer's object puts them. Nothing
// is drawn; `bounds()` is the world box of the skinned vertices, so tests can read where the
// model would be. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Mesh.h"
#include "platform/scene/Renderer.h"

namespace tez::platform {

class SkinnedMeshRenderer : public Renderer {
  public:
    // Null without a mesh or once it was destroyed.
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_ != nullptr && !mesh_->IsDestroyed() ? mesh_ : nullptr; }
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

    // A model template names the renderer; its mesh, bones and materials come from code.
    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    static std::weak_ptr<SceneObject> HandleOf(Transform* transform);
    static Transform* TransformOf(const std::weak_ptr<SceneObject>& handle);

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::weak_ptr<SceneObject>> bones_;
    std::weak_ptr<SceneObject> rootBone_;
};

}  // namespace tez::platform
