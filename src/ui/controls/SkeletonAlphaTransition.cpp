/*
 * Finds the top and left edges of the scaled rectangle relative to the screen, then places every
 * fade start and end at a percentage of the height or width from those edges. The results go
 * straight into the material, and the bottom pair is also logged.
 */
#include "ui/controls/SkeletonAlphaTransition.h"

#include <string>

#include "core/Logger.h"
#include "core/TextFormat.h"
#include "platform/graphics/Material.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

void SkeletonAlphaTransition::SetAlphaTransition(platform::Material& material,
                                                 const platform::RectTransform& rect) {
    const platform::Vector3 P = Object()->GetTransform().Position();
    const float W = static_cast<float>(TezSceneBase::screenWidth);
    const float H = static_cast<float>(TezSceneBase::screenHeight);
    const platform::Vector2 p = rect.Pivot();
    const platform::Vector2 s = rect.SizeDelta();
    const platform::Vector3 k = rect.Object()->GetTransform().LossyScale();

    const float c = s.y * k.y;
    // Top edge relative to the top of the screen, taking position zero as the screen centre;
    // negative when below it.
    const float t = P.y - H * 0.5f + (1 - p.y) * c;
    // Percentages run downwards from the top edge, and the sign is flipped. With t = -300 and c =
    // 200, 20 percent gives -(-300 - 40) = 340.
    const float bottomStart = -(t - c * bottomAlphaPercent.x * 0.01f);
    const float bottomEnd = -(t - c * bottomAlphaPercent.y * 0.01f);
    material.SetFloat("_BottomAlphaStart", bottomStart);
    material.SetFloat("_BottomAlphaEnd", bottomEnd);

    const float e = s.x * k.x;
    // Left edge counted from the left of the screen: position 0, width 1000, pivot 0.5 and e = 200
    // give 400.
    const float l = P.x + W * 0.5f - p.x * e;
    material.SetFloat("_LeftAlphaStart", l + e * leftAlphaPercent.x * 0.01f);
    material.SetFloat("_LeftAlphaEnd", l + e * leftAlphaPercent.y * 0.01f);
    // The right pair is also measured from the left edge, so 90 percent of 200 gives 400 + 180 =
    // 580.
    material.SetFloat("_RightAlphaStart", l + e * rightAlphaPercent.x * 0.01f);
    material.SetFloat("_RightAlphaEnd", l + e * rightAlphaPercent.y * 0.01f);

    Logger::Warning("SetAlphaTransition material.name: " + material.name());
    Logger::Warning("TezSceneBase.screen: " + std::to_string(TezSceneBase::screenWidth) + ", " +
                    std::to_string(TezSceneBase::screenHeight));
    Logger::Warning("_BottomAlphaStart " + TextFormat::FloatToText(bottomStart));
    Logger::Warning("_BottomAlphaEnd " + TextFormat::FloatToText(bottomEnd));
}

}  // namespace tez
