// The mesh an object shows, for its mesh renderer. It holds its mesh by std::shared_ptr and reads
// none once the mesh was destroyed. As with materials, `mesh()` gives the holder its own copy of
// the shared mesh on the first read (so a change stays on this object), while `sharedMesh()` is
// the one it was given. Main thread only.
#pragma once

#include <memory>

#include "platform/scene/Mesh.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

class MeshFilter : public Component {
  public:
    // Null without a mesh or once it was destroyed.
    std::shared_ptr<Mesh> sharedMesh() const { return Live(mesh_); }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        instanced_ = false;
    }
    // This holder's own copy, made on the first read; null without a mesh.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    static std::shared_ptr<Mesh> Live(const std::shared_ptr<Mesh>& mesh) {
        return mesh != nullptr && !mesh->IsDestroyed() ? mesh : nullptr;
    }

    // A template gives a box ("boxCenter", "boxSize"): a mesh of its eight corners is made when
    // the filter wakes without a mesh.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("boxCenter", &MeshFilter::boxCenter_).Field("boxSize", &MeshFilter::boxSize_);
    }

  protected:
    void Awake() override;

  private:
    Vector3 boxCenter_{0, 0, 0};
    Vector3 boxSize_{0, 0, 0};
    std::shared_ptr<Mesh> mesh_;
    bool instanced_ = false;
};

}  // namespace tez::platform
