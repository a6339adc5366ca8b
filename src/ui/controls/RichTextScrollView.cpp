/*
 * Copies the view's text values into the first rich text found beneath it, then refits the height,
 * in that order because the height depends on the text just laid out. SetText only stores the key
 * and starts a pass; the copy happens when that pass reaches AdjustOtherInfo.
 */
#include "ui/controls/RichTextScrollView.h"

#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextScrollView.h"

namespace tez {

RichTextControl* RichTextScrollView::FirstText() const {
    return Object()->GetComponentInChildren<RichTextControl>(true);
}

void RichTextScrollView::RefTextHeight() {
    TextScrollView::RefTextHeight(*this, FirstText());
}

std::string RichTextScrollView::text() {
    // Empty both when no text control lies below and when the control has no platform text.
    RichTextControl* t = FirstText();
    platform::RichText* component = t == nullptr ? nullptr : t->originText();
    return component == nullptr ? std::string() : component->text();
}

void RichTextScrollView::SetText(const std::string& value) {
    textKey = value;
    AdjustInfo(false, false);
}

void RichTextScrollView::AdjustOtherInfo() {
    if (RichTextControl* t = FirstText()) {
        // Paused while its values change, so no half-set state is laid out.
        t->adjustInfoPause = true;
        t->textStyleID = textStyleID;
        t->textTypeID = textTypeID;
        t->textKey = textKey;
        t->fontSizeByWidth = fontSizeByWidth;
        t->adjustInfoPause = false;
        t->AdjustInfo(true);
        RefTextHeight();
    }
    ScrollViewControl::AdjustOtherInfo();
}

}  // namespace tez
