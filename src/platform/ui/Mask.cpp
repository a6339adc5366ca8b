/*
 * Supplies the material of the mask's own graphic, filters pointer hits and marks graphics for
 * redraw when masking changes. The graphic is looked up at each call, so MaskEnabled follows
 * components that come and go. The material copy is made on demand and dropped at the first
 * request after masking ends.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/ScreenPoints.h"

namespace tez::platform {

void Mask::SetShowMaskGraphic(bool on) {
    if (on == showMaskGraphic_) return;
    showMaskGraphic_ = on;
    if (Graphic* graphic = GetGraphic()) graphic->SetMaterialDirty();
}

Graphic* Mask::GetGraphic() const {
    return Object() != nullptr ? Object()->GetComponent<Graphic>() : nullptr;
}

bool Mask::MaskEnabled() const {
    return IsActiveAndEnabled() && GetGraphic() != nullptr;
}

std::shared_ptr<Material> Mask::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    if (!MaskEnabled()) {
        maskBase_.reset();
        maskMaterial_.reset();
        return baseMaterial;
    }
    if (maskMaterial_ == nullptr || maskBase_ != baseMaterial) {
        // Holding the base keeps it alive, so a new material can't take its address and pass for
        // it in the comparison above.
        maskBase_ = baseMaterial;
        maskMaterial_ = Material::Copy(*baseMaterial);
        maskMaterial_->SetDontSave(true);
    }
    return maskMaterial_;
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return !MaskEnabled() ||
           ScreenPoints::RectangleContainsScreenPoint(RectTransform::Of(*Object()), screenPoint, eventCamera);
}

void Mask::MarkGraphicsBelow() {
    if (Object() != nullptr) Graphic::SetAllDirtyBelow(*Object());
}

}  // namespace tez::platform
