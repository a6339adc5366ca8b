#include "ui/controls/UiControlsRegistration.h"

#include "platform/scene/SceneObject.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/SimpleButton.h"
// Its hook waits for the click router; included so that start-up lists it.
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextDispatch.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/TezModBase.h"

namespace tez {

void RegisterUiControls() {
    // The text elements on the target (text base, one-line rich text, plain text) answer as one
    // kind, in the text dispatch's order; buttons and input fields come after them.
    TezModBase::setTextBase.Install(
        [](platform::SceneObject& target, const std::string& text) { return TextDispatch::SetTextOnTarget(&target, text); });
    TezModBase::setTextBaseBelow.Install(
        [](platform::SceneObject& target, const std::string& text) { return TextDispatch::FirstTextBelow(&target, text); });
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
    TezModBase::setSimpleButtonKey.ResetForTests();
    CheckboxBase::ResetForTests();
    RichTextControl::ResetForTests();
    TextStyleFormat::ResetForTests();
}

}  // namespace tez
