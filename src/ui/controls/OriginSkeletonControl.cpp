/*
 * Fits a skeleton graphic to its element by the bounds in the skeleton data. The override runs the
 * base step, places the graphic by its origin, gives the content element the size of the bounds,
 * then scales and moves that content onto the element's rectangle. The content's own pass runs
 * last, since it needs all those fields.
 */
#include "ui/controls/OriginSkeletonControl.h"

#include "platform/media/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"

namespace tez {

using platform::RectTransform;

// For bounds 200 x 100 with x -100 and y -20, the graphic goes to (100, -80) from the top left and
// both pivots become (0.5, 0.2). An element of 100 x 50 then scales the content by 0.5 and puts it
// at (50, -40).
void OriginSkeletonControl::AdjustOtherInfo() {
    CanvasControl::AdjustOtherInfo();
    if (Object()->ChildCount() == 0) return;
    CanvasControl* content = Object()->GetChild(0)->GetComponentInChildren<CanvasControl>(true);
    platform::SkeletonGraphic* graphic = Object()->GetComponentInChildren<platform::SkeletonGraphic>(true);
    KeepScale = KeepType::free;
    KeepValue = 1;
    // The keep fields above are already reset when this returns.
    if (content == nullptr || graphic == nullptr || graphic->skeletonDataAsset() == nullptr) return;
    const platform::SkeletonData& data = *graphic->skeletonDataAsset();
    const float W = data.width;
    const float H = data.height;
    // Bounds of no size give no scale (it would divide by zero).
    if (W <= 0 || H <= 0) return;
    const float x = data.x;
    const float b = -data.y;
    RectTransform& g = RectTransform::Of(*graphic->Object());
    g.SetAnchors({0, 1});
    g.SetAnchoredPosition({-x, b - H});

    content->adjustInfoPause = true;
    content->Width = ValType(W, SetType::Pixel);
    content->Height = ValType(H, SetType::Pixel);
    content->_widthUnit = content->_heightUnit = SetType::Pixel;
    RectTransform::Of(*content->Object()).SetPivot({-x / W, b / H});
    GetRectTransform().SetPivot({-x / W, b / H});

    float w = Val2Pix(Width.val, Width.unit, 0, 1, nullptr);
    float h = Val2Pix(Height.val, Height.unit, 1, 1, nullptr);
    // The derived side is written back in the element's own unit: 100 x 999 kept by width becomes
    // 100 x 50.
    if (KeepScaleType == KeepType::byWidth) {
        h = H * (w / W);
        Height.val = Pix2Val(h, Height.unit, 1, 1);
    } else if (KeepScaleType == KeepType::byHeight) {
        w = W * (h / H);
        Width.val = Pix2Val(w, Width.unit, 0, 1);
    }
    content->X = ValType((w / W) * -x, SetType::Pixel);
    content->Y = ValType((b - H) * (h / H), SetType::Pixel);
    content->_xUnit = content->_yUnit = SetType::Pixel;
    content->componentWidth = ValType(w / W, SetType::SameScale);
    content->componentHeight = ValType(h / H, SetType::SameScale);
    content->_componentWidthUint = content->_componentHeightUint = SetType::SameScale;
    content->adjustInfoPause = false;
    content->AdjustInfo(true);
}

}  // namespace tez
