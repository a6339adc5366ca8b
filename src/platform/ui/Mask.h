// A stencil mask: the graphic on its object is the mask's shape, and the maskable graphics below
// it are drawn only where that shape is. As state: the masks above a graphic give its stencil
// depth, and the material it renders with inside them is a masked copy of its own (Graphic.h).
// The mask's own graphic writes the shape; with `showMaskGraphic` off it is not seen itself.
// A mask without a graphic on its object masks nothing. Pointer hits below an enabled mask count
// only inside its rectangle. Main thread only.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace tez::platform {

class Mask : public Component, public IMaterialModifier, public ICanvasRaycastFilter {
  public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    // Marks the mask's graphic's material dirty when it changes.
    void SetShowMaskGraphic(bool on);
    // The graphic on the mask's object; null when it has none.
    Graphic* GetGraphic() const;
    // Active, enabled and with a graphic.
    bool MaskEnabled() const;

    // For the mask's own graphic: while the mask is enabled, a copy of the graphic's material that
    // writes the shape, kept while the base material stays the same.
    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;
    // Inside the rectangle of the mask's object, or anywhere while the mask is not enabled.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  protected:
    // Masking comes and goes with the mask: everything below redraws.
    void OnEnable() override { MarkGraphicsBelow(); }
    void OnDisable() override { MarkGraphicsBelow(); }

  private:
    void MarkGraphicsBelow();

    bool showMaskGraphic_ = true;
    std::shared_ptr<Material> maskBase_;
    std::shared_ptr<Material> maskMaterial_;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("showMaskGraphic", &Mask::showMaskGraphic_);
    }
};

}  // namespace tez::platform
