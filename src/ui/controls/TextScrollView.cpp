/*
 * Copies the view's style and text values into the first TextControl below it, then gives that
 * text and the scrolled content the height the text prefers. SetText and AdjustOtherInfoLast both
 * end in RefTextHeight, because the height can be measured only after the new values are in the
 * text.
 */
#include "ui/controls/TextScrollView.h"

#include "platform/ui/text/Text.h"
#include "ui/controls/TextControl.h"

namespace tez {

TextControl* TextScrollView::FirstText() const {
    return Object()->GetComponentInChildren<TextControl>(true);
}

void TextScrollView::RefTextHeight(ScrollViewControl& view, TextBase* text) {
    if (text == nullptr) return;
    const float h = text->GetPreferredHeight();
    text->Height = {h, SetType::Pixel};
    text->_heightUnit = SetType::Pixel;
    text->AdjustInfo(true);
    if (platform::RectTransform* content = view.GetContentRtf())
        content->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, h);
}

void TextScrollView::RefTextHeight() {
    RefTextHeight(*this, FirstText());
}

std::string TextScrollView::text() {
    TextControl* t = FirstText();
    platform::Text* component = t == nullptr ? nullptr : t->GetText();
    return component == nullptr ? std::string() : component->text();
}

void TextScrollView::SetText(const std::string& value) {
    // Stored as well as shown: the next AdjustOtherInfoLast copies textKey into the text and would
    // otherwise bring the former value back.
    textKey = value;
    if (TextControl* t = FirstText()) t->SetText(value, false);
    RefTextHeight();
}

void TextScrollView::AdjustOtherInfoLast() {
    ScrollViewControl::AdjustOtherInfoLast();
    TextControl* t = FirstText();
    if (t == nullptr) return;
    t->textStyleID = textStyleID;
    t->textTypeID = textTypeID;
    t->textKey = textKey;
    t->AdjustInfo(true);
    RefTextHeight();
}

}  // namespace tez
