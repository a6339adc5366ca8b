/*
 * Adds a hue to the repeated image: Init lays out the tiles first, which also finds the image that
 * SetHUE needs, and then applies the stored hue.
 */
#include "ui/controls/RepeatImage_HUE.h"

#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"
#include "ui/controls/ImageHUE.h"

namespace tez {

void RepeatImage_HUE::Init() {
    RepeatImage::Init();
    SetHUE(hue);
}

void RepeatImage_HUE::SetHUE(float value) {
    hue = value;
    if (materialBCA == nullptr) materialBCA = ImageHUE::CopyColorAdjustMaterial();
    if (image == nullptr || materialBCA == nullptr) return;
    if (!image->HasOwnMaterial() || image->GetMaterial() != materialBCA) image->SetMaterial(materialBCA);
    // A null `material` marks the first pass, so the other adjustments are reset once and later
    // calls write the hue alone.
    if (material == nullptr) {
        const std::shared_ptr<platform::Material> own = image->GetMaterial();
        own->SetFloat("_Alpha", 1);
        own->SetFloat("_Saturation", 1);
        own->SetFloat("_Brightness", 1);
    }
    // Fetched anew on each call, so the hue goes to the material the image currently draws with.
    material = image->MaterialForRendering();
    material->SetFloat("_Hue", hue);
}

}  // namespace tez
