// A rectangle mask: the maskable graphics on its object and below it are clipped to its
// rectangle, less its padding, without a stencil. As state: a graphic's clip rectangle is the
// overlap of the rectangles of the enabled rectangle masks on it and above it, and a graphic
// wholly outside it is culled (Graphic.h). Pointer hits below it count only inside it.
// Rectangles are in world space (the bounds of the world corners; for a screen-overlay canvas,
// screen pixels). Main thread only.
#pragma once

#include "platform/graphics/Shader.h"
#include "platform/scene/Rect.h"
#include "platform/ui/Graphic.h"

namespace tez::platform {

class RectMask2D : public Component, public ICanvasRaycastFilter {
  public:
    // Left, bottom, right, top, in the rectangle's own units, taken off its edges (negative
    // values widen it).
    Vector4 Padding() const { return padding_; }
    // A component that is not a finite number is taken as 0.
    void SetPadding(Vector4 padding);

    // The rectangle less the padding, in world space.
    Rect ClipRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  protected:
    void Awake() override;
    void OnEnable() override { MarkGraphicsBelow(); }
    void OnDisable() override { MarkGraphicsBelow(); }

  private:
    void MarkGraphicsBelow();

    Vector4 padding_;
};

}  // namespace tez::platform
