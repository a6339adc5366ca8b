#include "ui/controls/TextButton.h"

#include <memory>

#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextControl.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The first enabled component T below the object (not on it), active objects only unless asked.
template <class T>
T* FirstBelow(platform::SceneObject* object, bool includeInactive) {
    for (const auto& child : object->Children()) {
        if (!includeInactive && !child->ActiveInHierarchy()) continue;
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

// The button's pass again: the label takes its new key there.
platform::Routine RelayoutIE(std::weak_ptr<platform::SceneObject> life, SimpleButton* button,
                             bool waitRelease) {
    do {
        co_await platform::NextFrame();
        if (life.expired()) co_return;
    } while (waitRelease && button->ButReSize());
    button->AdjustInfo(true, false);
}

}  // namespace

void TextButton::HandOn(TextKeyBase* label) const {
    if (label == nullptr) return;
    label->textStyleID = textStyleID;
    label->textTypeID = textTypeID;
    label->textKey = textKey;
}

void TextButton::AdjustOtherInfo() {
    TextKeyBase* label = FirstBelow<TextControl>(Object(), false);
    if (label == nullptr) label = FirstBelow<RichTextControl>(Object(), false);
    HandOn(label);
    SimpleButton::AdjustOtherInfo();
}

void TextButton::SetTextKey(const std::string& key) {
    textKey = key;
    AdjustInfo(true, false);
    // Not kept: the host ends it with the run; the weak handle skips a button that went.
    UIClass::StartRoutine(RelayoutIE(Object()->Handle(), this, false)).Detach();
}

void RichTextButton::AdjustOtherInfo() {
    HandOn(FirstBelow<RichTextControl>(Object(), true));
    SimpleButton::AdjustOtherInfo();
}

void RichTextButton::SetTextKey(const std::string& key) {
    textKey = key;
    AdjustInfo(true, false);
    if (refresh_.IsRunning()) return;
    refresh_ = UIClass::StartRoutine(RelayoutIE(Object()->Handle(), this, true));
}

void RichTextButton::OnDestroy() {
    refresh_.Stop();
    SimpleButton::OnDestroy();
}

}  // namespace tez
