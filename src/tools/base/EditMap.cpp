/*
 * Fits the board plane to a grid and repeats its texture once per cell, whatever the cell size.
 */
#include "tools/base/EditMap.h"

#include "platform/graphics/Material.h"
#include "platform/scene/Renderer.h"

namespace tez {

void EditMap::SetMap(platform::SceneObject* rootObj, int gridXNum, int gridYNum, float gridSize) {
    if (rootObj == nullptr) return;
    platform::SceneObject* plane = rootObj->FindChild("ChessPlane");
    if (plane == nullptr) return;
    // Done before the renderer is looked up, so a plane without a renderer or material is still
    // resized.
    plane->GetTransform().SetLocalScale({gridXNum * gridSize, 1, gridYNum * gridSize});
    auto* renderer = plane->GetComponent<platform::Renderer>();
    if (renderer == nullptr) return;
    const auto material = renderer->sharedMaterial();
    if (material == nullptr) return;
    // Tiling in x and y, the offset in z and w kept.
    platform::Vector4 st = material->GetVector("_MainTex_ST");
    st.x = static_cast<float>(gridXNum);
    st.y = static_cast<float>(gridYNum);
    // The material is shared, so the new tiling shows on each renderer that uses it.
    material->SetVector("_MainTex_ST", st);
}

}  // namespace tez
