/*
 * Sets, colours and shortens the rich text inside a container whose width follows that text. A new
 * text reaches the child at once, while the container's layout waits one frame in a routine.
 * Cutting to a width works by trial: shorten, lay out, compare mW again. A container without a
 * rich text below it ignores a new text.
 */
#include "ui/controls/PreRichText.h"

#include "core/Utf16.h"
#include "ui/controls/PreText.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// Holds only a weak handle during the wait, since the object may go within that frame; the routine
// then ends without a layout.
platform::Routine LayoutNextFrame(std::weak_ptr<platform::SceneObject> object) {
    co_await platform::NextFrame();
    auto alive = object.lock();
    if (alive == nullptr || alive->IsDestroyed()) co_return;
    if (auto* pre = alive->GetComponent<PreRichText>()) pre->AdjustInfo(true, false);
}

}  // namespace

RichTextControl* PreRichText::FirstRichText() const {
    return Object()->GetComponentInChildren<RichTextControl>(true);
}

void PreRichText::Awake() {
    if (TextBase* text = Object()->GetComponentInChildren<TextBase>(true)) text->SetDisWordWrapping(true);
    CanvasControl::Awake();
}

void PreRichText::SetText(const std::string& text) {
    RichTextControl* rich = FirstRichText();
    if (rich == nullptr) return;
    rich->SetTextKey(text);
    delayLayout_ = UIClass::StartRoutine(LayoutNextFrame(Object()->Handle()));
}

void PreRichText::SetColor(platform::Color c) {
    if (TextBase* text = Object()->GetComponentInChildren<TextBase>(true)) text->SetColor(c);
}

void PreRichText::CaseValue() {
    autoWidth = true;
    autoHeight = false;
    // The search runs only when no live rectangle is cached, so repeated layouts skip it.
    PreText::FitToText(*this, textRT.Get([this]() -> platform::SceneObject* {
        RichTextControl* rich = FirstRichText();
        return rich == nullptr ? nullptr : rich->Object();
    }));
}

// Works in UTF-16 units: "ab<b>" becomes "ab", while "a>" without an opening bracket loses just
// its last character.
std::string PreRichText::CutLast(const std::string& text) {
    std::u16string t = Utf16::ToUtf16(text);
    if (t.empty()) return text;
    const size_t open = t.back() == u'>' ? t.rfind(u'<') : std::u16string::npos;
    if (open != std::u16string::npos) {
        t.erase(open);
    } else {
        // A character outside the basic plane goes whole, never half a pair.
        const bool pair = t.size() >= 2 && t.back() >= 0xDC00 && t.back() <= 0xDFFF &&
                          t[t.size() - 2] >= 0xD800 && t[t.size() - 2] <= 0xDBFF;
        t.resize(t.size() - (pair ? 2 : 1));
    }
    return Utf16::ToUtf8(t);
}

void PreRichText::LimitWidth(ValType max) {
    const float limit = Val2Pix(max.val, max.unit, 0, 1, nullptr);
    RichTextControl* rich = FirstRichText();
    if (rich == nullptr) {
        AdjustInfo(true);
        return;
    }
    // The text's pass first, so that the container reads the text's present width.
    rich->AdjustInfo(true);
    AdjustInfo(true);
    std::string text = rich->GetTextKey();
    // Every pass removes at least one unit, so the loop ends with an empty text at the latest;
    // "Hi</b>" loses the tag first, then the "i".
    while (mW > limit && !text.empty()) {
        text = CutLast(text);
        rich->SetText(text, false);
        AdjustInfo(true);
    }
}

}  // namespace tez
