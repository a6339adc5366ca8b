#include "ui/controls/PreText.h"

#include "platform/ui/text/Text.h"
#include "ui/controls/TextControl.h"

namespace tez {

void PreText::Awake() {
    if (TextBase* text = Object()->GetComponentInChildren<TextBase>(true)) text->SetDisWordWrapping(true);
    TezUIBase::Awake();
}

void PreText::SetText(const std::string& text) {
    if (TextControl* t = Object()->GetComponentInChildren<TextControl>(true)) t->SetText(text, false);
}

void PreText::FitToText(TezUIBase& container, platform::SceneObject* textObject) {
    if (textObject == nullptr) return;
    const platform::Rect r = platform::RectTransform::Of(*textObject).GetRect();
    float s = r.height;
    if (r.height > 0) {
        s = container.mH / r.height;
        textObject->GetTransform().SetLocalScale({s, s, 1});
    }
    const float width = r.width * s;
    if (container.Width.unit == SetType::Pixel && !TezUIBase::ValueChange(container.Width.val, width)) return;
    container.Width = {width, SetType::Pixel};
    container._widthUnit = SetType::Pixel;
    container.AdjustInfo(true);
}

void PreText::CaseValue() {
    autoWidth = true;
    autoHeight = false;
    auto* text = Object()->GetComponentInChildren<platform::Text>(true);
    FitToText(*this, text == nullptr ? nullptr : text->Object());
}

}  // namespace tez
