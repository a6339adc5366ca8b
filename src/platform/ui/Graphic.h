// The base of everything a canvas draws (images, raw images, texts), as state: a colour, a
// material (the shared UI default when none is set), the material actually rendered once the
// components of the object that modify materials have had their say (masking), a raycast-target
// switch and the dirty marks that say what a redraw must rebuild. Adding a graphic gives its
// object a rect transform. Nothing is drawn: the canvas update (CanvasUpdate.h) rebuilds every
// dirty graphic after the layout pass, which clears the marks and counts the rebuilds, so a test
// sees what a change would have redrawn. Main thread only.
//
// The default material is made from the registered shader "UI/Default" (GameShaders.h) on first
// use; reading a graphic's material before the shaders are registered throws std::out_of_range.
#pragma once

#include <memory>

#include "platform/graphics/Color.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"
#include "platform/media/AlphaTarget.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Rect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

class Canvas;

// A component that changes the material that a graphic of its object renders with (a mask, or
// the masking graphic itself). Modifiers run in component order, each on the previous result.
class IMaterialModifier {
  public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

// A component that lets pointer hits through only at some points of a graphic on its object or
// below it (a rectangle mask lets through what lies inside it).
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

// An animator's alpha curve writes the colour's alpha (AlphaTarget).
class Graphic : public Component, public AlphaTarget {
  public:
    // The shared material of graphics without one of their own.
    static const std::shared_ptr<Material>& DefaultGraphicMaterial();
    // Rebuilds every dirty graphic that is active and enabled, in scene order (CanvasUpdate::Run).
    static void RebuildDirtyGraphics();

    Color GetColor() const { return color_; }
    // Marks the vertices dirty when the colour changes.
    void SetColor(Color color);
    float AnimatedAlpha() const override { return color_.a; }
    void SetAnimatedAlpha(float alpha) override {
        Color color = color_;
        color.a = alpha;
        SetColor(color);
    }

    // The material set on this graphic, else the default one (never null).
    std::shared_ptr<Material> GetMaterial() const;
    // Null puts the graphic back on the default material. Marks the material dirty.
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasOwnMaterial() const { return material_ != nullptr; }
    // The material drawn: GetMaterial() passed through every enabled IMaterialModifier of the
    // object, in component order. Code that adjusts what is drawn (a hue on a masked image) sets
    // its values on this one.
    std::shared_ptr<Material> MaterialForRendering();
    // The texture the material draws; null here (a white texture in the engine), the image and
    // the raw image give theirs.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    // Pointer hits land on this graphic only while it is a raycast target.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Whether a pointer at the screen point hits this graphic through `eventCamera` (null for a
    // screen-overlay canvas): active and enabled, a raycast target, the point inside its
    // rectangle, not under a canvas group that stops raycasts, and the location valid for the
    // graphic (IsRaycastLocationValid) and for every enabled ICanvasRaycastFilter on it and its
    // ancestors.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // For a graphic that is hit only where it shows something (an image's alpha threshold); the
    // point is in the rectangle's own space, its pivot at the origin.
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const;

    RectTransform& GetRectTransform() const { return RectTransform::Of(*Object()); }
    // The nearest enabled canvas on the object or above it; null outside any canvas.
    Canvas* GetCanvas() const;

    // --- dirty marks, cleared by Rebuild.
    void SetAllDirty();
    // Every graphic on the object and below it, active or not (a mask that comes or goes).
    static void SetAllDirtyBelow(SceneObject& object);
    void SetVerticesDirty() { verticesDirty_ = someDirty_ = true; }
    void SetMaterialDirty() { materialDirty_ = someDirty_ = true; }
    // Also what the layout pass reads changed; the pass runs every frame, so this is only a mark.
    void SetLayoutDirty() { layoutDirty_ = someDirty_ = true; }
    bool VerticesDirty() const { return verticesDirty_; }
    bool MaterialDirty() const { return materialDirty_; }
    bool LayoutDirty() const { return layoutDirty_; }
    bool IsDirty() const { return verticesDirty_ || materialDirty_ || layoutDirty_; }
    // Clears the marks, counting a vertex rebuild and a material rebuild for the marks that were set.
    void Rebuild();
    int VertexRebuildCount() const { return vertexRebuilds_; }
    int MaterialRebuildCount() const { return materialRebuilds_; }

  protected:
    void Awake() override;
    // A graphic that appears or goes changes what is drawn.
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetAllDirty(); }

  private:
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    bool layoutDirty_ = true;
    int vertexRebuilds_ = 0;
    int materialRebuilds_ = 0;
    // A mark was set since the last rebuild pass (a graphic is made with its marks set): a frame
    // in which nothing changed walks no graphic.
    static inline bool someDirty_ = true;  // kept: only says that a pass has work; never wrong to be true

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
    }
};

// A graphic that masks above it can clip (Mask.h, RectMask2D.h); with `maskable` off it ignores
// them. Inside stencil masks it renders with a masked copy of its material, kept while the base
// material and the depth stay the same, so that values set on MaterialForRendering() last.
class MaskableGraphic : public Graphic, public IMaterialModifier {
  public:
    bool Maskable() const { return maskable_; }
    // Marks the material dirty when it changes.
    void SetMaskable(bool on);

    // The enabled stencil masks on the object's ancestors; 0 when not maskable.
    int StencilDepth() const;
    // The overlap of the enabled rectangle masks on the object and its ancestors, in world space;
    // false when none clips it (or it is not maskable).
    bool GetClipRect(Rect& clip) const;
    // Clipped wholly away: its rectangle does not overlap the clip rectangle.
    bool IsCulled() const;

    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;

  private:
    bool maskable_ = true;
    std::shared_ptr<Material> maskedBase_;
    std::shared_ptr<Material> maskedMaterial_;
    int maskedDepth_ = 0;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        Graphic::BindJsonFields(t);
        t.Field("maskable", &MaskableGraphic::maskable_);
    }
};

// The bounds of a rectangle's world corners, as masks and clipping compare them.
Rect WorldBounds(const RectTransform& rect);

}  // namespace tez::platform
