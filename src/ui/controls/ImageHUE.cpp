/*
 * Writes one entry from each of four lists into the float properties of the material the graphic
 * renders with. Init finds the graphic and applies the stored index; while there is no graphic,
 * SetIndex returns without effect. A negative index is logged and leaves the values already set as
 * they were.
 */
#include "ui/controls/ImageHUE.h"

#include "core/Logger.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Graphic.h"

namespace tez {

std::shared_ptr<platform::Material> ImageHUE::CopyColorAdjustMaterial() {
    auto asset = platform::BuiltinResources::Load<platform::MaterialAsset>(kColorAdjustMaterial,
                                                                           platform::AssetType::Material);
    if (asset == nullptr || asset->material == nullptr) return nullptr;
    return platform::Material::Copy(*asset->material);
}

void ImageHUE::Init() {
    graphic = Object()->GetComponent<platform::Graphic>();
    SetIndex(index);
}

void ImageHUE::SetIndex(int at) {
    if (at < 0) {
        Logger::Error("index < 0");
        return;
    }
    if (graphic == nullptr) return;
    if (material == nullptr) {
        std::shared_ptr<platform::Material> own = CopyColorAdjustMaterial();
        if (own == nullptr) return;
        graphic->SetMaterial(std::move(own));
    }
    // Read back on each call, so the floats go to the instance the graphic now renders with.
    material = graphic->MaterialForRendering();
    // Each list is checked by itself: with three alphas and one hue, index 2 takes alphaArr[2] but
    // hue 0.
    auto pick = [at](const std::vector<float>& list, float fallback) {
        return static_cast<size_t>(at) < list.size() ? list[static_cast<size_t>(at)] : fallback;
    };
    material->SetFloat("_Alpha", pick(alphaArr, 1));
    material->SetFloat("_Saturation", pick(saturationArr, 1));
    material->SetFloat("_Brightness", pick(brightnessArr, 1));
    material->SetFloat("_Hue", pick(hueArr, 0));
}

}  // namespace tez
