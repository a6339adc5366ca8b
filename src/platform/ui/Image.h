// A graphic that shows a sprite in its rectangle: stretched whole (simple), with its border kept
// unstretched (sliced), repeated (tiled), or partly, by a fill amount (filled). A sprite's pixels
// per unit against the canvas's reference of 100 decide how large its pixels show; the
// multiplier scales that for sliced borders and tiles. It offers its sprite's size to the layout
// (ILayoutElement). With an alpha hit threshold above 0, a pointer hits only where the sprite's
// pixel under it is at least that opaque, which reads the sprite's texture. Main thread only.
//
// Filling, in the rectangle's own space: horizontal and vertical fills show the part of the
// rectangle from the origin edge (left or right, bottom or top) that the amount gives. Radial
// fills sweep an angle about a centre: the origin corner (90 degrees), the middle of the origin
// edge (180) or the rectangle's centre (360, starting towards the origin side). Clockwise, the
// sweep starts at the counter-clockwise end of the span; counter-clockwise, at the other end.
#pragma once

#include <memory>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace tez::platform {

class Image : public MaskableGraphic, public ILayoutElement {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins, by method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    // Sprite pixels per unit that show one sprite pixel as one canvas pixel.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // Null shows nothing (a plain rectangle of the colour in the engine).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Texture> MainTexture() const override;

    Type GetType() const { return type_; }
    void SetType(Type type);
    // Sliced and tiled: whether the middle is drawn, or only the border.
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // One of the origin enumerations of the method, as its number; kept within the method's
    // origins (0 to 1 or 0 to 3) when the method changes.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    // 0 shows nothing, 1 all of it; kept within [0, 1], a value that is not a number is ignored.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    // Whether a filled image shows the point of its rectangle's own space (pivot at the origin);
    // true anywhere inside the rectangle for the other types.
    bool IsFilledAt(Vector2 localPoint) const;

    // Sprite pixels per unit over the reference (1 without a sprite), and that times the multiplier.
    float PixelsPerUnit() const;
    float MultipliedPixelsPerUnit() const { return PixelsPerUnit() * pixelsPerUnitMultiplier_; }
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // Kept at 0.01 or more; a value that is not a number is ignored.
    void SetPixelsPerUnitMultiplier(float multiplier);

    // 0 lets every point of the rectangle hit; above 1 none.
    float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }
    // The sprite's pixel under the point as the image draws it. Without a sprite, or with a
    // texture that is not readable (an error is logged), every point hits.
    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    // The sprite pixel, from its rectangle's bottom-left corner, drawn at the point of the
    // rectangle's own space; for a filled image as for a simple one.
    Vector2 SpritePixelAt(Vector2 localPoint) const;

    // Sizes the rectangle to the preferred size (nothing without a sprite).
    void SetNativeSize();

    // Simple and filled: the sprite's size at its pixels per unit. Sliced: its border (the least
    // size it draws whole) at the multiplied pixels per unit, or, without a border on the axis,
    // as simple. Tiled: its border, or without one one tile, at the multiplied pixels per unit.
    // 0 without a sprite.
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return Preferred(0); }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return Preferred(1); }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

  private:
    float Preferred(int axis) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaHitThreshold_ = 0;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        MaskableGraphic::BindJsonFields(t);
        t.Field("type", &Image::type_)
            .Field("fillCenter", &Image::fillCenter_)
            .Field("fillMethod", &Image::fillMethod_)
            .Field("fillOrigin", &Image::fillOrigin_)
            .Field("fillAmount", &Image::fillAmount_)
            .Field("fillClockwise", &Image::fillClockwise_)
            .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
    }
};

}  // namespace tez::platform
