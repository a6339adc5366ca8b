/*
 * Sets up the broadcast banner and hands lines to its scroller. Show starts ShowIE, which waits,
 * takes the banner from the pool, waits again, then places it and begins to listen for resolution
 * changes. The banner and the scroller's object are held weakly, and the other methods reach them
 * through mobileText() and marqueeController(), so a destroyed banner reads as null and calls do
 * nothing.
 */
#include "ui/controls/MobileText.h"

#include "core/Notice.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/MarqueeController.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

namespace {

constexpr const char* kResolutionChange = "ResolutionChangeEvent";
// The banner's speed is tuned on a 9:16 screen.
constexpr float kPortraitAspect = 0.5625f;
constexpr float kSpeedAtPortrait = 0.15f;

}  // namespace

// A weak pointer alone is not enough: someone may still hold an object that has been destroyed, so
// that is checked too.
platform::SceneObject* MobileText::mobileText() {
    auto banner = mobileText_.lock();
    return banner && !banner->IsDestroyed() ? banner.get() : nullptr;
}

// The stored scroller is a raw pointer, so it is handed out only while the object carrying it is
// alive.
MarqueeController* MobileText::marqueeController() {
    auto object = marqueeObject_.lock();
    return object && !object->IsDestroyed() ? marqueeController_.Get() : nullptr;
}

void MobileText::Show() {
    if (isInit) return;
    // Set before the routine starts, so a second call during its waits does not start another.
    isInit = true;
    showCor_ = UIClass::StartRoutine(ShowIE());
}

platform::Routine MobileText::ShowIE() {
    co_await platform::WaitSeconds(1);
    if (mobileText() == nullptr) {
        platform::SceneObject* made = TezModBase::getUIComp_Buff(mobileTextPath, UIClass::topCanvas());
        if (made != nullptr) mobileText_ = made->shared_from_this();
        co_await platform::WaitSeconds(1);
        co_await platform::WaitSeconds(1);
    }
    co_await platform::WaitSeconds(1);
    // Looked up again after the waits, as the banner may have been destroyed meanwhile.
    platform::SceneObject* banner = mobileText();
    if (banner == nullptr) co_return;
    Place(*banner);
    // A static handler, taken away by identity in ResetForTests.
    Notice::AddListener(kResolutionChange, NoticeCallback::Of<&MobileText::ResolutionChange>(), 0).Keep();
    // Called by hand for the current size; without it the scroller would keep its default width
    // and speed until the first event.
    ResolutionChange(kResolutionChange, {});
}

void MobileText::Place(platform::SceneObject& banner) {
    marqueeController_ = banner.GetComponentInChildren<MarqueeController>(true);
    if (marqueeController_ != nullptr) {
        marqueeObject_ = marqueeController_->Object()->shared_from_this();
        marqueeController_->SetBackImage(banner.GetComponent<platform::Image>());
    }
    banner.SetActive(true);
    if (auto* element = banner.GetComponent<TezUIBase>()) element->AdjustInfo(true, false);
}

void MobileText::AddText(const std::string& text, bool jumpQueue, bool immediate) {
    if (MarqueeController* marquee = marqueeController()) marquee->AddText(text, jumpQueue, immediate);
}

void MobileText::ResolutionChange(const std::string&, const std::any&) {
    MarqueeController* marquee = marqueeController();
    platform::SceneObject* banner = mobileText();
    if (marquee == nullptr || banner == nullptr) return;
    const float height = static_cast<float>(TezSceneBase::screenHeight);
    if (height > 0) {
        // At 1080 by 1920 this gives 0.5625 * 0.15 / 0.5625 = 0.15; at 1920 by 1080 it gives about
        // 0.474 banner widths a second.
        marquee->scrollSpeed =
            static_cast<float>(TezSceneBase::gameCanvasWidth) / height * kSpeedAtPortrait / kPortraitAspect;
    }
    marquee->Init(platform::RectTransform::Of(*banner).GetRect().width);
}

// Marks the set-up as started, so a later Show does nothing. It neither listens for resolution
// changes nor calls Init.
void MobileText::AttachForTests(platform::SceneObject& banner) {
    isInit = true;
    mobileText_ = banner.shared_from_this();
    Place(banner);
}

void MobileText::ResetForTests() {
    if (isInit)
        Notice::RemoveListener(kResolutionChange, NoticeCallback::Of<&MobileText::ResolutionChange>());
    // Stopped first, or a set-up still in its waits could place a banner after the reset.
    showCor_.Stop();
    isInit = false;
    mobileText_.reset();
    marqueeObject_.reset();
    marqueeController_ = nullptr;
}

}  // namespace tez
