#include "ui/controls/UiControlsRegistration.h"

#include "platform/scene/SceneObject.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/EffectPlayer.h"
#include "ui/controls/FlyUpGameObject.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TextTips.h"
#include "ui/controls/RichTextControl.h"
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
}

void ResetUiControlsForTests() {
    TezModBase::setTextBase.ResetForTests();
    TezModBase::setTextBaseBelow.ResetForTests();
    RichTextControl::ResetForTests();
    TextStyleFormat::ResetForTests();
    ArrangeChildren::containerAutoSize.ResetForTests();
    EffectPlayer::ResetForTests();
    FlyUpGameObject::ResetForTests();
    FlyUpText::ResetForTests();
    TextTips::ResetForTests();
}

}  // namespace tez
