/*
 * Finds or makes the graphic's own mask material, writes the component's values into it and
 * assigns it to the graphic. A missing graphic or material asset ends the call with nothing
 * changed.
 */
#include "ui/controls/AlphaMask.h"

#include <string>

#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Graphic.h"

namespace tez {

void AlphaMask::SetMaterial() {
    platform::Graphic* graphic = Object()->GetComponent<platform::Graphic>();
    if (graphic == nullptr) return;
    // Reuse needs both an own material and the matching name; without it a repeated call would
    // make a new copy each time.
    std::shared_ptr<platform::Material> mat =
        graphic->HasOwnMaterial() && graphic->GetMaterial()->name() == materialName ? graphic->GetMaterial()
                                                                                    : nullptr;
    if (mat == nullptr) {
        auto asset = platform::BuiltinResources::Load<platform::MaterialAsset>(
            std::string("Material/UI/") + materialName, platform::AssetType::Material);
        if (asset == nullptr || asset->material == nullptr) return;
        // The values below must go into a copy, because the loaded asset is shared.
        mat = platform::Material::Copy(*asset->material);
    }
    mat->SetTexture("_AlphaTex", texture);
    mat->SetFloat("_XMove", xMove);
    mat->SetFloat("_YMove", yMove);
    mat->SetFloat("_XScale", xScale);
    mat->SetFloat("_YScale", yScale);
    mat->SetFloat("_Alpha", alpha);
    graphic->SetMaterial(mat);
}

}  // namespace tez
