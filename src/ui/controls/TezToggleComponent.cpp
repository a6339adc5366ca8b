/*
 * Runs one hide callback from the back key and the window-change notice, and a pointer check each
 * frame; every route ends in HideUI. The evtAdded flag keeps registration and release paired, so
 * repeated calls to either do nothing.
 */
#include "ui/controls/TezToggleComponent.h"

#include "app/ApplicationEvent.h"
#include "core/Notice.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {
constexpr const char* kModChange = "MOD_CHANGE";
}

void TezToggleComponent::AddEvt() {
    if (evtAdded) return;
    evtAdded = true;
    const NoticeCallback hide = NoticeCallback::Of<&TezToggleComponent::OnHide>(this);
    escHook_ = ApplicationEvent::AddEscFunc(hide);
    modChangeSub_ = Notice::AddListener(kModChange, hide, 0);
}

void TezToggleComponent::DisEvt() {
    if (!evtAdded) return;
    evtAdded = false;
    escHook_.Reset();
    modChangeSub_.Reset();
}

void TezToggleComponent::HideUI() {
    // Deactivating leads to OnDisable, which releases both hooks until the panel is enabled again.
    if (Object() != nullptr) Object()->SetActive(false);
}

void TezToggleComponent::Update() {
    if (!updateAutoHide || !platform::Input::GetMouseButtonUp(0) || Object() == nullptr) return;
    if (!UIClass::CaseUIArea(platform::RectTransform::Of(*Object()), platform::Input::MousePosition()))
        HideUI();
}

}  // namespace tez
