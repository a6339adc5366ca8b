/*
 * Puts a flag material shared per king id on the object's renderer. The first request for an id
 * copies the renderer's material into flagMatDic and starts loading the picture; later requests
 * reuse that copy. The picture arrives afterwards, so until then the flag shows the copied
 * texture.
 */
#include "worldmap/SetFlag.h"

#include <utility>

#include "app/ResManager.h"
#include "core/MathUtils.h"
#include "platform/assets/AssetObject.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Renderer.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The id is taken by value because the routine outlives the caller's reference. The weak pointer
// keeps a pending load from holding the material alive.
platform::Routine LoadFlagIE(std::string kingID, std::weak_ptr<platform::Material> material) {
    co_await platform::NextFrame();
    // A material gone in the meantime wants no picture.
    if (material.expired()) co_return;
    ResManager::LoadAssetAsync(
        SetFlag::kFlagPathPre + kingID + ".png", platform::AssetType::Texture,
        [material = std::move(material)](const ResManager::Asset& asset) {
            const auto texture = platform::AssetAs<platform::TextureAsset>(asset);
            // A picture that does not load leaves the copied material's own texture.
            if (texture == nullptr || texture->texture == nullptr) return;
            if (const auto mat = material.lock()) mat->SetTexture("_Texture", texture->texture);
        },
        true);
}

}  // namespace

void SetFlag::SetFlagTexture(const std::string& kingID) {
    platform::SceneObject* own = Object();
    auto* renderer = own != nullptr ? own->GetComponent<platform::MeshRenderer>() : nullptr;
    if (renderer == nullptr) return;
    auto it = flagMatDic.find(kingID);
    if (it == flagMatDic.end()) {
        const std::shared_ptr<platform::Material> current = renderer->sharedMaterial();
        // Nothing is stored in this case, so a later call can try again.
        if (current == nullptr) return;
        std::shared_ptr<platform::Material> mat = platform::Material::Copy(*current);
        // Varies the speed per king id: a draw of 0 gives 0.9 times the original, 0.5 leaves it
        // unchanged.
        mat->SetFloat("_Speed", mat->GetFloat("_Speed") * (0.9f + 0.2f * MathUtils::GetRandomFloat()));
        mat->SetName(kingID);
        it = flagMatDic.emplace(kingID, mat).first;
        UIClass::StartRoutine(LoadFlagIE(kingID, mat)).Detach();
    }
    renderer->SetSharedMaterial(it->second);
}

}  // namespace tez
