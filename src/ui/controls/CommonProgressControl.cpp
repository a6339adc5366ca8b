#include "ui/controls/CommonProgressControl.h"

#include <algorithm>
#include <stdexcept>

#include "ui/controls/ImageBase.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/PreRichText.h"

namespace tez {

void CommonProgressControl::SetProgress(int num0, int num1, int imgType) {
    if (imgType < 0 || 2 * static_cast<size_t>(imgType) + 1 >= imageUIArr.size())
        throw std::out_of_range("CommonProgressControl imgType " + std::to_string(imgType));
    if (platform::SceneObject* num = NamedBelow(gameObject, "PreText_Num")) {
        if (auto* text = num->GetComponent<PreRichText>()) text->SetText(std::to_string(num0));
    }
    platform::SceneObject* content = NamedBelow(gameObject, "Img_content");
    auto* bar = content != nullptr ? content->GetComponent<ImageBase>() : nullptr;
    if (bar == nullptr) return;
    // Not clamped below 0: a negative count draws as the designers authored it.
    const float ratio =
        num1 == 0 ? 0.0f : std::min(static_cast<float>(num0) / static_cast<float>(num1), 1.0f);
    // Both, so that the pass reads the value as percent rather than converting the old pixels.
    bar->Width = {contentWidth * ratio, SetType::Percent};
    bar->_widthUnit = SetType::Percent;
    const size_t full = 2 * static_cast<size_t>(imgType);
    bar->SetImageName(num0 < num1 ? imageUIArr[full + 1] : imageUIArr[full]);
    bar->AdjustInfo(true);
}

}  // namespace tez
