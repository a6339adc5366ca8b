/*
 * Holds what UI graphics have in common: dirty flags and their rebuild, the choice of material,
 * the hit test for one graphic, and the effect of masks above it. Setters only mark what changed,
 * and RebuildDirtyGraphics later handles all marked graphics in one pass. Raycast and the mask
 * queries keep no result; they walk up the parents on every call and so follow changes in the
 * hierarchy. The masked material is kept, and replaced when its base or the mask depth changes.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "core/state/ProgramState.h"
#include "platform/graphics/GameShaders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScreenPoints.h"

namespace tez::platform {

namespace {

std::shared_ptr<Material>& DefaultMaterialSlot() {
    static ProgramState<std::shared_ptr<Material>> material{"Graphic.defaultMaterial"};
    return material;
}

}  // namespace

const std::shared_ptr<Material>& Graphic::DefaultGraphicMaterial() {
    std::shared_ptr<Material>& slot = DefaultMaterialSlot();
    // Created on first use and then shared by the graphics that have no material of their own, so
    // changing it changes them all.
    if (slot == nullptr) {
        slot = Material::Create(GameShaders::kUiDefault);
        slot->SetName("Default UI Material");
    }
    return slot;
}

void Graphic::RebuildDirtyGraphics() {
    if (!someDirty_) return;
    // Cleared before the loop, so a graphic that awakes during a rebuild raises the flag again for
    // the next pass.
    someDirty_ = false;
    for (Graphic* graphic : SceneObject::FindObjectsOfType<Graphic>()) {
        if (graphic->IsDirty()) graphic->Rebuild();
    }
}

void Graphic::Awake() {
    someDirty_ = true;
    RectTransform::Of(*Object());
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    // An equal colour returns early above, so setting the same colour every frame causes no
    // rebuild.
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
    // Each modifier receives the result of the one before it, so component order decides the final
    // material.
    for (IMaterialModifier* modifier : modifiers) current = modifier->GetModifiedMaterial(current);
    return current;
}

// The search starts at the graphic's own object and passes over disabled canvases, so the nearest
// enabled one wins.
Canvas* Graphic::GetCanvas() const {
    for (SceneObject* at = Object(); at != nullptr; at = at->Parent()) {
        for (Canvas* canvas : at->GetComponents<Canvas>()) {
            if (canvas->Enabled()) return canvas;
        }
    }
    return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2) const {
    return true;
}

// Every test can only refuse the hit. The graphic's own shape test gets the point in local
// coordinates, while the filters get the screen point and the camera.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (Object() == nullptr || !IsActiveAndEnabled() || !raycastTarget_) return false;
    const RectTransform& rect = GetRectTransform();
    if (!ScreenPoints::RectangleContainsScreenPoint(rect, screenPoint, eventCamera)) return false;
    if (!CanvasGroup::EffectiveBlocksRaycasts(*Object())) return false;
    Vector2 local;
    if (!ScreenPoints::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local))
        return false;
    if (!IsRaycastLocationValid(local)) return false;
    // The walk includes the graphic's own object and goes up to the root. A filter on an ancestor
    // can refuse a point that lies well inside this graphic's rectangle.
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

void Graphic::SetAllDirtyBelow(SceneObject& object) {
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(true)) graphic->SetAllDirty();
}

void Graphic::Rebuild() {
    // The counters read the flags, so they must be updated before the next line clears them.
    if (verticesDirty_) ++vertexRebuilds_;
    if (materialDirty_) ++materialRebuilds_;
    verticesDirty_ = materialDirty_ = layoutDirty_ = false;
}

void MaskableGraphic::SetMaskable(bool on) {
    if (on == maskable_) return;
    maskable_ = on;
    SetMaterialDirty();
}

int MaskableGraphic::StencilDepth() const {
    if (!maskable_ || Object() == nullptr) return 0;
    int depth = 0;
    // Starts at the parent, so a mask on the graphic's own object does not count. Two enabled
    // masks further up give a depth of 2.
    for (const SceneObject* at = Object()->Parent(); at != nullptr; at = at->Parent()) {
        for (const Mask* mask : at->GetComponents<Mask>()) {
            if (mask->MaskEnabled()) ++depth;
        }
    }
    return depth;
}

// Unlike StencilDepth, this includes a mask on the graphic's own object. When no mask applies it
// returns false and leaves clip untouched.
bool MaskableGraphic::GetClipRect(Rect& clip) const {
    if (!maskable_ || Object() == nullptr) return false;
    bool clipped = false;
    Rect overlap;
    for (const SceneObject* at = Object(); at != nullptr; at = at->Parent()) {
        for (const RectMask2D* mask : at->GetComponents<RectMask2D>()) {
            if (!mask->IsActiveAndEnabled()) continue;
            const Rect r = mask->ClipRect();
            if (!clipped) {
                overlap = r;
                clipped = true;
                continue;
            }
            const float xMin = std::max(overlap.xMin(), r.xMin()), yMin = std::max(overlap.yMin(), r.yMin());
            const float xMax = std::min(overlap.xMax(), r.xMax()), yMax = std::min(overlap.yMax(), r.yMax());
            // Spans of x 0..100 and 60..200 leave 60..100, a width of 40. Separate spans such as
            // 0..50 and 80..100 would give -30, which is raised to 0 so that IsCulled sees an
            // empty clip.
            overlap = {xMin, yMin, std::max(0.0f, xMax - xMin), std::max(0.0f, yMax - yMin)};
        }
    }
    if (clipped) clip = overlap;
    return clipped;
}

bool MaskableGraphic::IsCulled() const {
    Rect clip;
    if (!GetClipRect(clip)) return false;
    // Needed before the overlap test: an empty clip at x = 50 inside a graphic spanning 0..100
    // would pass the strict comparisons below.
    if (clip.width <= 0 || clip.height <= 0) return true;
    const Rect own = WorldBounds(GetRectTransform());
    // Rectangles that only touch share nothing to show.
    return !(own.xMin() < clip.xMax() && clip.xMin() < own.xMax() && own.yMin() < clip.yMax() &&
             clip.yMin() < own.yMax());
}

std::shared_ptr<Material> MaskableGraphic::GetModifiedMaterial(
    const std::shared_ptr<Material>& baseMaterial) {
    const int depth = StencilDepth();
    if (depth == 0) {
        maskedBase_.reset();
        maskedMaterial_.reset();
        return baseMaterial;
    }
    // The copy is reused while base and depth stay the same, so repeated calls return the same
    // material. The base is compared by pointer, not by content.
    if (maskedMaterial_ == nullptr || maskedBase_ != baseMaterial || maskedDepth_ != depth) {
        maskedBase_ = baseMaterial;
        maskedDepth_ = depth;
        maskedMaterial_ = Material::Copy(*baseMaterial);
        maskedMaterial_->SetDontSave(true);
    }
    return maskedMaterial_;
}

// The smallest upright box around the four corners, ignoring z. All corners are compared because
// rotation changes which one is lowest or leftmost; a 100 x 100 square turned by 45 degrees gives
// a box about 141 wide.
Rect WorldBounds(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace tez::platform
