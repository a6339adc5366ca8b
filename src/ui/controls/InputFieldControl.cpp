/*
 * Ties a text field to the soft keyboard, the game canvas and the layout around it. Start measures
 * the text child and hooks the field's callbacks, so a changed text runs CheckHeight and, in a
 * Standard field, a typed line break runs CheckRows. Update polls the keyboard and hands the
 * element's own cover values by reference to FollowKeyboard, which lifts the canvas when the cover
 * differs from the last one. ClearUI and OnDestroy undo that lift through DropCover.
 */
#include "ui/controls/InputFieldControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

void InputFieldServices::MoveGameCanvas(float lift) {
    TezUIBase* canvas = gameCanvas();
    if (canvas == nullptr) return;
    // The lift is added to the resting Y, not to the present one, so repeated calls do not pile up
    // and a lift of 0 puts the canvas back.
    canvas->Y = {gameCanvasY() + lift, SetType::Pixel};
    canvas->_yUnit = SetType::Pixel;
    canvas->AdjustInfo(false, false);
}

float InputFieldServices::BottomY(const TezUIBase& element, float height) {
    const platform::SceneObject* o = element.Object();
    const auto* rect = dynamic_cast<const platform::RectTransform*>(&o->GetTransform());
    const float pivotY = rect != nullptr ? rect->Pivot().y : 0.5f;
    // Position counts from the middle of the screen, hence the added half height. With a 600 px
    // screen, y 40, height 40 and the pivot at the top (1), the edge lies at 40 + 300 - 40 = 300.
    return o->GetTransform().Position().y + TezSceneBase::screenHeight / 2.0f - height * pivotY;
}

void InputFieldServices::FollowKeyboard(const TezUIBase& element, Cover cover, bool editing,
                                        float startHeight, float keyboardHeight, bool liftCanvas,
                                        float extraLift, std::string_view who) {
    float k = 0, c = 0;
    if (editing) {
        // Measured while bottomY still holds its start value of -10000, before this call lifts the
        // canvas, and then kept. Measuring a field under a raised canvas would count the lift as
        // distance from the keyboard and shrink the cover.
        if (cover.bottomY < -5000) cover.bottomY = BottomY(element, startHeight);
        k = keyboardHeight;
        c = std::max(0.0f, k - cover.bottomY);
    }
    cover.now = c;
    // When editing ends k is 0, so listeners hear of the end as a height of 0.
    if (k != cover.tskH) {
        cover.tskH = k;
        Notice::DispatchEvent(InputFieldControl::INPUT_FIELD_SOFT_KEYBOARD_HEIGHT_CHANGE, k);
        Logger::Warning(std::string(who) +
                        " Notice.DispatchEvent INPUT_FIELD_SOFT_KEYBOARD_HEIGHT_CHANGE，temH：" +
                        TextFormat::FloatToText(k));
    }
    if (c == cover.near) return;
    cover.near = c;
    // No cover means no extra lift either: a keyboard of 400 over an edge at 300 with 20 extra
    // lifts by 120, a keyboard of 250 by 0.
    if (liftCanvas) MoveGameCanvas(c == 0 ? 0 : c + extraLift);
}

void InputFieldServices::SetPlaceholderText(platform::InputField& field, const std::string& placeholder) {
    if (field.Placeholder() == nullptr) return;
    for (auto* component : field.Placeholder()->GetComponents<platform::Component>()) {
        if (auto* text = dynamic_cast<platform::ITextDisplay*>(component)) {
            text->SetShownText(placeholder);
            return;
        }
    }
}

void InputFieldServices::DropCover(Cover cover, bool liftCanvas, platform::InputField* endEdit) {
    // A cleared field no longer edits, else the next frame would lift the canvas again.
    if (endEdit != nullptr && endEdit->IsFocused()) endEdit->DeactivateInputField();
    cover.now = 0;
    // With near at 0 this field has no lift to undo, and the canvas is left as it is, perhaps
    // raised for another field. tskH is kept, so a cleared field still raises the keyboard event
    // with 0 on its next Update.
    if (cover.near == 0) return;
    cover.near = 0;
    if (liftCanvas) MoveGameCanvas(0);
}

char32_t InputFieldServices::CheckRows(const std::string& text, char32_t addedChar, int rowLimit) {
    if (rowLimit <= 0 || addedChar != U'\n') return addedChar;
    // Text without a break is one line, so a limit of 1 refuses the very first break. Returning 0
    // drops the character.
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    return lines >= rowLimit ? 0 : addedChar;
}

platform::InputField* InputFieldControl::inputField() {
    if (_inputField == nullptr && Object() != nullptr)
        _inputField = Object()->GetComponent<platform::InputField>();
    return _inputField;
}

void InputFieldControl::Start() {
    viewHeight = -1;
    preferredHeight = -1;
    platform::InputField* field = inputField();
    if (platform::SceneObject* txt = Object()->FindChild("Text"); txt != nullptr) {
        tezUIBaseTxt = txt->GetComponent<TezUIBase>();
        if (const auto* rect = dynamic_cast<const platform::RectTransform*>(&txt->GetTransform())) {
            startHeight = rect->GetRect().height;
        }
    }
    nearPreHeight = tezUIBaseTxt != nullptr ? tezUIBaseTxt->mH : startHeight;
    Logger::Warning("输入框初始高度：" + TextFormat::FloatToText(mH) + "，实际文本高度：" +
                    TextFormat::FloatToText(startHeight));
    // The gap between the text's rect height and its layout height at the start; CheckHeight adds
    // it back for a text not sized in percent. It is 0 when the child has no TezUIBase.
    decPreHeight = startHeight - nearPreHeight;
    if (field == nullptr) return;
    // A listener that a control above attached before this start keeps running after ours.
    field->onValueChanged = [this, other = std::move(field->onValueChanged)](const std::string& text) {
        CheckHeight();
        if (other) other(text);
    };
    if (field->GetContentType() == platform::InputField::ContentType::Standard) {
        // RowLimit is read at each typed character, so a change made after the start still takes
        // effect.
        validatorId_ = field->AddOnValidateInput([this](const std::string& text, int, char32_t c) {
            return InputFieldServices::CheckRows(text, c, RowLimit);
        });
    }
    if (adjustHeight) {
        if (const auto* rect = dynamic_cast<const platform::RectTransform*>(&Object()->GetTransform())) {
            Height = {rect->GetRect().height, SetType::Pixel};
            _heightUnit = SetType::Pixel;
        }
    }
    field->onEndEdit = [this](const std::string& text) { SetInputText(text); };
}

void InputFieldControl::CheckHeight() {
    if (!adjustHeight) return;
    platform::InputField* field = inputField();
    const float t =
        preferredHeight == -1 ? (field != nullptr ? field->PreferredHeight() : 0) : preferredHeight;
    const float h = std::max(startHeight, t);
    // nearPreHeight is the last height acted on; typing that leaves the needed height alone causes
    // no layout pass and no event.
    if (h == nearPreHeight) return;
    nearPreHeight = h;
    float n = h + decPreHeight;
    if (tezUIBaseTxt != nullptr && tezUIBaseTxt->Height.unit == SetType::Percent &&
        tezUIBaseTxt->Height.val != 0) {
        // A text at 50 percent of the field that needs 120 px makes the field 120 * 100 / 50 = 240
        // px high.
        n = h * 100 / tezUIBaseTxt->Height.val;
    }
    Height = {std::max(viewHeight, n), SetType::Pixel};
    _heightUnit = SetType::Pixel;
    if (platform::SceneObject* parent = Object()->Parent(); parent != nullptr) {
        if (auto* parentUi = parent->GetComponent<TezUIBase>())
            parentUi->AdjustInfo(true);
        else
            AdjustInfo(true);
    } else {
        AdjustInfo(true);
    }
    // The event carries n as it was before the viewHeight minimum: n 240 with viewHeight 300 sets
    // a height of 300 and reports 240.
    Notice::DispatchEvent(INPUT_FIELD_HEIGHT_CHANGE, n);
}

void InputFieldControl::Update() {
    platform::InputField* field = inputField();
    const bool editing = field != nullptr && field->IsFocused();
    InputFieldServices::FollowKeyboard(*this, KeyboardCover(), editing, startHeight,
                                       editing ? static_cast<float>(GetTouchScreenKeyboardHeight()) : 0,
                                       softKeyboardUpMod, moveKeyboardDiff, "InputFieldControl");
}

int InputFieldControl::GetTouchScreenKeyboardHeight() const {
    return static_cast<int>(InputFieldServices::softKeyboardHeight());
}

void InputFieldControl::SetInputText(const std::string& content) {
    // The length only: phone numbers, codes and account names are typed here.
    Logger::Info("----------------SetInputText--------------------- (" + std::to_string(content.size()) +
                 " bytes)");
    platform::InputField* field = inputField();
    if (field == nullptr) return;
    field->SetText(content);
    if (field->IsFocused()) field->DeactivateInputField();
}

void InputFieldControl::SetInputPlaceholderText(const std::string& placeholder) {
    if (platform::InputField* field = inputField())
        InputFieldServices::SetPlaceholderText(*field, placeholder);
}

void InputFieldControl::ShowInfo() {
    platform::InputField* field = inputField();
    const float h = field != nullptr ? field->PreferredHeight() : 0;
    Logger::Warning("inputField.preferredHeight; " + TextFormat::FloatToText(h));
    Logger::Warning("startHeight; " + TextFormat::FloatToText(startHeight));
    const platform::ITextDisplay* text = field != nullptr ? field->TextComponent() : nullptr;
    Logger::Warning("inputField.text; " +
                    TextFormat::FloatToText(text != nullptr ? text->PreferredHeight() : 0.0f));
}

void InputFieldControl::ClearUI() {
    InputFieldServices::DropCover(KeyboardCover(), softKeyboardUpMod, _inputField);
    TezUIBase::ClearUI();
}

void InputFieldControl::OnDestroy() {
    // The field is not passed on, as its component may already be gone; the lookup below confirms
    // the cached pointer before it is used.
    InputFieldServices::DropCover(KeyboardCover(), softKeyboardUpMod);
    if (_inputField != nullptr && Object() != nullptr &&
        Object()->GetComponent<platform::InputField>() == _inputField) {
        _inputField->onEndEdit = nullptr;
        if (validatorId_ != 0) _inputField->RemoveOnValidateInput(validatorId_);
    }
    validatorId_ = 0;
    TezUIBase::OnDestroy();
}

}  // namespace tez
