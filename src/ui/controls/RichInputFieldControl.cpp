/*
 * Limits the rows of a rich-text input field, grows it with its text and keeps it clear of the
 * soft keyboard. Start records the first height and installs the row check; Update then measures
 * the text and follows the keyboard on each call. The keyboard state lives in fields that
 * KeyboardCover bundles for Update, ClearUI and OnDestroy, and the last two drop the cover before
 * the base cleans up.
 */
#include "ui/controls/RichInputFieldControl.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/Notice.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/TextBase.h"

namespace tez {

platform::RichInputField* RichInputFieldControl::inputField() {
    if (_inputField == nullptr && Object() != nullptr)
        _inputField = Object()->GetComponent<platform::RichInputField>();
    return _inputField;
}

void RichInputFieldControl::Start() {
    // Without a RectTransform startHeight stays 0, and the preferred height alone then decides in
    // CheckHeight.
    if (const auto* rect = dynamic_cast<const platform::RectTransform*>(&Object()->GetTransform())) {
        startHeight = rect->GetRect().height;
    }
    m_Txt = Object()->GetComponentInChildren<platform::RichText>(true);
    if (m_Txt != nullptr) {
        if (m_Txt->font() == nullptr) Logger::Warning(m_Txt->Object()->Name() + "字体为空!");
        m_TxtBase = m_Txt->Object()->GetComponent<TextBase>();
    }
    if (platform::RichInputField* field = inputField()) {
        // Replaces the chain: the line check holds for every content type here.
        field->SetOnValidateInput([this](const std::string& text, int, char32_t c) {
            // RowLimit is read through this at each check, so a limit changed after Start still
            // applies.
            return InputFieldServices::CheckRows(text, c, RowLimit);
        });
    }
}

void RichInputFieldControl::CheckHeight() {
    platform::RichInputField* field = inputField();
    const float pre = field != nullptr ? field->PreferredHeight() : 0;
    // This runs ahead of the adjustHeight test, so the text element is adjusted for a changed
    // preferred height even when the field itself keeps its size.
    if (pre != oldPreH) {
        oldPreH = pre;
        if (m_TxtBase != nullptr) m_TxtBase->AdjustInfo(false, false);
    }
    if (!adjustHeight) return;
    // The first height is the floor: with startHeight 40, a preferred height of 30 gives 40 and
    // one of 65 gives 65.
    const float h = std::max(startHeight, pre);
    // Stops a layout and a notice on every frame; the unit counts too, because an equal number in
    // another unit is a different height.
    if (h == Height.val && Height.unit == SetType::Pixel) return;
    Height = {h, SetType::Pixel};
    _heightUnit = SetType::Pixel;
    platform::SceneObject* parent = Object()->Parent();
    TezUIBase* parentUi = parent != nullptr ? parent->GetComponent<TezUIBase>() : nullptr;
    if (parentUi != nullptr)
        parentUi->AdjustInfo(true);
    else
        AdjustInfo(true);
    Notice::DispatchEvent(InputFieldControl::INPUT_FIELD_HEIGHT_CHANGE, h);
}

void RichInputFieldControl::Update() {
    CheckHeight();
    platform::RichInputField* field = inputField();
    const bool editing = field != nullptr && field->IsFocused();
    InputFieldServices::FollowKeyboard(*this, KeyboardCover(), editing, startHeight,
                                       editing ? static_cast<float>(GetTouchScreenKeyboardHeight()) : 0,
                                       softKeyboardUpMod, 0, "InputFieldControlTMP");
}

int RichInputFieldControl::GetTouchScreenKeyboardHeight() const {
    if (platform::Device::Os() == platform::OsKind::Android) return nativeKeyboardHeight();
    return static_cast<int>(InputFieldServices::softKeyboardHeight());
}

void RichInputFieldControl::SetInputText(const std::string& content) {
    if (platform::RichInputField* field = inputField()) field->SetText(content);
}

void RichInputFieldControl::SetInputPlaceholderText(const std::string& placeholder) {
    platform::RichInputField* field = inputField();
    if (field != nullptr) InputFieldServices::SetPlaceholderText(*field, placeholder);
}

void RichInputFieldControl::ClearUI() {
    // Passes the cached pointer, which is null when no earlier call found the field.
    InputFieldServices::DropCover(KeyboardCover(), softKeyboardUpMod, _inputField);
    TezUIBase::ClearUI();
}

void RichInputFieldControl::OnDestroy() {
    InputFieldServices::DropCover(KeyboardCover(), softKeyboardUpMod);
    TezUIBase::OnDestroy();
}

}  // namespace tez
