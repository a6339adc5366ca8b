#include "ui/controls/UiControlsRegistration.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/controls/RichInputFieldControl.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/EffectPlayer.h"
#include "ui/controls/FlyUpGameObject.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TextTips.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/SimpleButton.h"
// Its hook waits for the click router; included so that start-up lists it.
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextDispatch.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
// item cells: their hooks wait for the red points and the world map's round head; included so
// that start-up lists them.
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/GridItemExtraUIStyle0Control.h"
#include "ui/controls/GridPropStyle0Control.h"

namespace tez {

void RegisterUiControls() {
    // The text elements on the target (text base, one-line rich text, plain text) answer as one
    // kind, in the text dispatch's order; buttons and input fields come after them.
    TezModBase::setTextBase.Install(
        [](platform::SceneObject& target, const std::string& text) { return TextDispatch::SetTextOnTarget(&target, text); });
    TezModBase::setTextBaseBelow.Install(
        [](platform::SceneObject& target, const std::string& text) { return TextDispatch::FirstTextBelow(&target, text); });
    // The input fields lift the game canvas above the soft keyboard.
    InputFieldServices::gameCanvas.Install([]() -> TezUIBase* {
        platform::RectTransform* canvas = UIClass::gameCanvasRectTransform();
        return canvas != nullptr ? canvas->Object()->GetComponent<TezUIBase>() : nullptr;
    });
    InputFieldServices::softKeyboardHeight.Install([] { return platform::Input::SoftKeyboardArea().height; });
    RichInputFieldControl::nativeKeyboardHeight.Install(
        [] { return static_cast<int>(BridgingClass::Current().GetNativeKeyboardHeight()); });
    // A button takes the text as its label's key.
    TezModBase::setSimpleButtonKey.Install([](platform::SceneObject& target, const std::string& text) {
        auto* button = target.GetComponent<SimpleButton>();
        if (button != nullptr) button->SetTextKey(text);
        return button != nullptr;
    });
}

void ResetUiControlsForTests() {
    TezModBase::setTextBase.ResetForTests();
    TezModBase::setTextBaseBelow.ResetForTests();
    InputFieldServices::gameCanvas.ResetForTests();
    InputFieldServices::softKeyboardHeight.ResetForTests();
    RichInputFieldControl::nativeKeyboardHeight.ResetForTests();
    TezModBase::setSimpleButtonKey.ResetForTests();
    CheckboxBase::ResetForTests();
    RichTextControl::ResetForTests();
    TextStyleFormat::ResetForTests();
    ArrangeChildren::containerAutoSize.ResetForTests();
    EffectPlayer::ResetForTests();
    FlyUpGameObject::ResetForTests();
    FlyUpText::ResetForTests();
    TextTips::ResetForTests();
    // item cells
    GridPropStyle0Control::setRedPointAutoRef.ResetForTests();
    GridPropStyle0Control::stopRedPointAutoRef.ResetForTests();
    GridEquipBaseControl::setGenCircleIcon.ResetForTests();
    grid_display::GridItemExtraUIStyle0Control::ResetForTests();
}

}  // namespace tez
