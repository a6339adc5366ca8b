#include "platform/ui/Graphic.h"

#include "platform/graphics/GameShaders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScreenPoints.h"

namespace tez::platform {

namespace {

std::shared_ptr<Material>& DefaultMaterialSlot() {
    static std::shared_ptr<Material> material;
    return material;
}

}  // namespace

const std::shared_ptr<Material>& Graphic::DefaultGraphicMaterial() {
    std::shared_ptr<Material>& slot = DefaultMaterialSlot();
    if (slot == nullptr) {
        slot = Material::Create(GameShaders::kUiDefault);
        slot->SetName("Default UI Material");
    }
    return slot;
}

void Graphic::ResetForTests() { DefaultMaterialSlot().reset(); }

void Graphic::RebuildDirtyGraphics() {
    for (Graphic* graphic : SceneObject::FindObjectsOfType<Graphic>()) {
        if (graphic->IsDirty()) graphic->Rebuild();
    }
}

void Graphic::Awake() { RectTransform::Of(*Object()); }

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    return material_ != nullptr ? material_ : DefaultGraphicMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::MaterialForRendering() {
    std::shared_ptr<Material> current = GetMaterial();
    if (Object() == nullptr) return current;
    // A modifier may remove components of the object; walk a snapshot.
    std::vector<IMaterialModifier*> modifiers;
    for (const auto& component : Object()->Components()) {
        if (!component->Enabled()) continue;
        if (auto* modifier = dynamic_cast<IMaterialModifier*>(component.get())) modifiers.push_back(modifier);
    }
    for (IMaterialModifier* modifier : modifiers) current = modifier->GetModifiedMaterial(current);
    return current;
}

Canvas* Graphic::GetCanvas() const {
    for (SceneObject* at = Object(); at != nullptr; at = at->Parent()) {
        for (Canvas* canvas : at->GetComponents<Canvas>()) {
            if (canvas->Enabled()) return canvas;
        }
    }
    return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (Object() == nullptr || !IsActiveAndEnabled() || !raycastTarget_) return false;
    const RectTransform& rect = GetRectTransform();
    if (!ScreenPoints::RectangleContainsScreenPoint(rect, screenPoint, eventCamera)) return false;
    if (!CanvasGroup::EffectiveBlocksRaycasts(*Object())) return false;
    Vector2 local;
    if (!ScreenPoints::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local)) return false;
    if (!IsRaycastLocationValid(local)) return false;
    for (const SceneObject* at = Object(); at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->Enabled()) continue;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            if (filter != nullptr && !filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::Rebuild() {
    if (verticesDirty_) ++vertexRebuilds_;
    if (materialDirty_) ++materialRebuilds_;
    verticesDirty_ = materialDirty_ = layoutDirty_ = false;
}

void MaskableGraphic::SetMaskable(bool on) {
    if (on == maskable_) return;
    maskable_ = on;
    SetMaterialDirty();
}

std::shared_ptr<Material> MaskableGraphic::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    return baseMaterial;
}

}  // namespace tez::platform
