/*
 * Steps a counter on each Update while the object is active and has a canvas group, and turns it
 * into the root's brightness, which climbs from 0.5 towards 1.5 and drops back when the counter
 * wraps.
 */
#include "generals/roster/BlinkControl.h"

#include "core/Logger.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void BlinkControl::Awake() {
    TezControlBase::Awake();
    if (gameObject != nullptr) canvasGroup = gameObject->GetComponent<platform::CanvasGroup>();
}

void BlinkControl::Update() {
    // Retried until found, so a root component added after Awake is still picked up.
    if (root_ == nullptr && gameObject != nullptr) root_ = gameObject->GetComponent<TezUIBase>();
    if (canvasGroup == nullptr || gameObject == nullptr || !gameObject->ActiveInHierarchy()) return;
    counter = (counter + 1) % kFrames;
    if (root_ != nullptr) root_->SetSaturationBrightness(1, 0.5f + static_cast<float>(counter) / kFrames);
}

void BlinkControl::Btn_Remove_ClickFun(const std::any&, const std::string&) {
    Logger::Info("--------------Btn_WorkClose_ClickFun--------------------");
}

}  // namespace tez
