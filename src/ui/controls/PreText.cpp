/*
 * Keeps a one-line text and its container in step: the text is scaled to the container's height,
 * and the scaled width becomes the container's.
 */
#include "ui/controls/PreText.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/text/Text.h"
#include "ui/controls/TextControl.h"

namespace tez {

void PreText::Awake() {
    if (TextBase* text = Object()->GetComponentInChildren<TextBase>(true)) text->SetDisWordWrapping(true);
    CanvasControl::Awake();
}

void PreText::SetText(const std::string& text) {
    if (TextControl* t = Object()->GetComponentInChildren<TextControl>(true)) t->SetText(text, false);
}

// A text of 200 by 40 in a container 20 high gets scale 0.5 and gives width 100. A text of height
// 0 keeps its scale and gives width 0.
void PreText::FitToText(CanvasControl& container, platform::RectTransform* textRT) {
    if (textRT == nullptr) return;
    const platform::Rect r = textRT->GetRect();
    float s = r.height;
    if (r.height > 0) {
        s = container.mH / r.height;
        textRT->SetLocalScale({s, s, 1});
    }
    const float width = r.width * s;
    // An unchanged pixel width ends here, so the layout requested below is not requested again for
    // the same width.
    if (container.Width.unit == SetType::Pixel && !TezUIBase::ValueChange(container.Width.val, width)) return;
    container.Width = {width, SetType::Pixel};
    container._widthUnit = SetType::Pixel;
    container.AdjustInfo(true);
}

void PreText::CaseValue() {
    autoWidth = true;
    autoHeight = false;
    FitToText(*this, textRT.Get([this]() -> platform::SceneObject* {
        auto* text = Object()->GetComponentInChildren<platform::Text>(true);
        return text == nullptr ? nullptr : text->Object();
    }));
}

}  // namespace tez
