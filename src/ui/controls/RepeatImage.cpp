/*
 * Turns a repeat count into a tile scale and a length for a tiled image. Init finds the components
 * and applies the stored count; SetShowNumber can then be called again whenever the count or the
 * size across changes.
 */
#include "ui/controls/RepeatImage.h"

#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ImageControlBase.h"

namespace tez {

using platform::RectTransform;

void RepeatImage::Init() {
    image = Object()->GetComponent<platform::Image>();
    imageControl = Object()->GetComponent<ImageControlBase>();
    rect = &RectTransform::Of(*Object());
    if (image == nullptr) return;
    image->SetType(platform::Image::Type::Tiled);
    SetShowNumber(showNumber);
}

void RepeatImage::SetShowNumber(int num) {
    // The clamped type and the count are stored before the checks, so a call made without an image
    // or sprite still leaves them for a later Init.
    if (repeatType > 1) repeatType = 1;
    if (repeatType < 0) repeatType = 0;
    showNumber = num;
    if (image == nullptr || image->GetSprite() == nullptr || rect == nullptr) return;
    const platform::TextureRect sprite = image->GetSprite()->rect();
    const platform::Rect area = rect->GetRect();
    const bool alongWidth = repeatType == 0;
    const float spriteA = alongWidth ? sprite.width : sprite.height;
    const float spriteB = alongWidth ? sprite.height : sprite.width;
    const float rectB = alongWidth ? area.height : area.width;
    // A rectangle or sprite of no size across gives no tile scale (it would divide by zero).
    if (rectB <= 0 || spriteB <= 0) return;
    // A 20 x 10 sprite repeated 3 times along the width of a 50 x 30 rectangle gives m = 10 / 30 =
    // 1/3 and a length of 20 * 3 / (1/3) = 180. Only the size along the repeat is written, so
    // calling again with the same count gives the same result.
    const float m = spriteB / rectB;
    image->SetPixelsPerUnitMultiplier(m);
    const float length = spriteA * static_cast<float>(num) / m;
    rect->SetSizeWithCurrentAnchors(
        alongWidth ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, length);
    if (imageControl != nullptr) {
        // Value and unit together, so the next pass keeps these pixels.
        if (alongWidth) {
            imageControl->Width = ValType(length, SetType::Pixel);
            imageControl->_widthUnit = SetType::Pixel;
        } else {
            imageControl->Height = ValType(length, SetType::Pixel);
            imageControl->_heightUnit = SetType::Pixel;
        }
    }
    image->SetVerticesDirty();
}

}  // namespace tez
