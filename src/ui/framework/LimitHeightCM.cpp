/*
 * Measures an element's height in pixels and overwrites its size settings where a limit is broken.
 * The first pass on an active element saves the designed settings and height, and later passes
 * compare with that height, not only with one already limited. The screen event puts the saved
 * settings back, lays the element out, measures it again and runs the same pass. LimitCase writes
 * the new size and triggers the layout, so the next pass measures its result.
 */
#include "ui/framework/LimitHeightCM.h"

#include <algorithm>

#include "core/Notice.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/MotionBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

namespace {

// The event handler among the two ResolutionChange overloads.
constexpr auto kOnResolutionChange =
    static_cast<void (LimitHeightCM::*)(const std::string&, const std::any&)>(
        &LimitHeightCM::ResolutionChange);

}  // namespace

void LimitHeightCM::Awake() {
    if (multipleAdjust) ResolutionChange();
    // The callback is bound to this object, so the subscription has to end no later than
    // OnDestroy.
    resolutionSub_ =
        Notice::AddListener("ResolutionChangeEvent", NoticeCallback::Of<kOnResolutionChange>(this), 0);
    listening_ = true;
}

void LimitHeightCM::OnEnable() {
    // The first enabling comes with the creation, which has measured already.
    if (std::exchange(isFirstEnable, false)) return;
    // A screen change while the element was inactive restored the design but applied no limit, so
    // the limits are applied here.
    ResolutionChange();
}

void LimitHeightCM::OnDestroy() {
    if (listening_) resolutionSub_.Reset();
    listening_ = false;
}

float LimitHeightCM::MeasuredPx() const {
    const platform::RectTransform& rect = platform::RectTransform::Of(*Object());
    return rect.GetRect().height * rect.LocalScale().y;
}

void LimitHeightCM::ResolutionChange() {
    if (Object() == nullptr || !Object()->ActiveInHierarchy()) return;
    TezUIBase* ui = Object()->GetComponent<TezUIBase>();
    if (ui == nullptr) return;
    // Saved once, and before any LimitCase call, because that call overwrites these same fields.
    if (!backedUp_) {
        backedUp_ = true;
        heightBackup_ = ui->Height;
        heightUnitBackup_ = ui->_heightUnit;
        keepScaleBackup_ = ui->KeepScale;
        // A container that is returned must carry all three pointers, as they are dereferenced
        // here and in LimitCase.
        if (const auto container = containerOf(*ui)) {
            componentHeightBackup_ = *container->componentHeight;
            componentHeightUnitBackup_ = *container->componentHeightUnit;
            sizeLockTypeBackup_ = *container->sizeLockType;
        }
        startPx = MeasuredPx();
    }
    const float scaleY = platform::RectTransform::Of(*Object()).LocalScale().y;
    const float h = MeasuredPx();
    bool adjusted = false;
    float b = h;
    if (limitMinHeight > 0) {
        const float minPx = std::min(UiConfig::TranslateCmToPx(limitMinHeight),
                                     static_cast<float>(TezSceneBase::screenHeight));
        adjusted = h > startPx;
        // With a design of 400 px, a minimum of 300 px and a measured 450 px, b becomes 400 and
        // the height goes back to 400 px.
        b = std::min(h, startPx);
        if (b < minPx) {
            LimitCase(*ui, minPx, scaleY);
        } else if (h > startPx) {
            LimitCase(*ui, startPx, scaleY);
            adjusted = true;
            b = startPx;
        } else {
            adjusted = false;
            b = h;
        }
    }
    if (limitMaxHeight > 0) {
        const float maxPx = UiConfig::TranslateCmToPx(limitMaxHeight);
        // Uses the designed height, so a height cut earlier can grow again: designed 600 px and
        // cut to 500 px, it returns to 600 px once the maximum allows 700 px.
        const float m = std::max(b, startPx);
        if (m > maxPx) {
            LimitCase(*ui, maxPx, scaleY);
        } else if (adjusted || b < startPx) {
            LimitCase(*ui, m, scaleY);
        }
    }
}

// A container whose scale is not 1 takes the height on its content; a plain element, or a
// container at scale 1, takes it on its own Height.
void LimitHeightCM::LimitCase(TezUIBase& element, float px, float scaleY) {
    const auto container = containerOf(element);
    if (container && scaleY != 1) {
        *container->componentHeight = ValType(px, SetType::Pixel);
        *container->componentHeightUnit = SetType::Pixel;
        if (*container->sizeLockType != TezUIBase::LockType::free)
            *container->sizeLockType = TezUIBase::LockType::byHeight;
    } else {
        // Kept by width, the element would derive its height from its width and ignore the one
        // written below.
        if (element.KeepScale == TezUIBase::KeepType::byWidth) element.KeepScale = TezUIBase::KeepType::free;
        // The recorded unit too: the pass would otherwise carry the old size over to the new unit.
        element.Height = ValType(px, SetType::Pixel);
        element._heightUnit = SetType::Pixel;
    }
    element.AdjustInfo(true, false);
    if (container && Object()->GetComponentInChildren<MotionBase>(true) != nullptr)
        MotionBase::ResetAllEasyMotion(*Object(), true, false);
    if (multipleAdjust) {
        if (auto* mod = Object()->GetComponentInParent<TezModBase>(true)) {
            if (auto* modUi = mod->Object()->GetComponent<TezUIBase>()) modUi->DelayAdjustInfo(true);
        }
    }
}

// A height that other code set after the backup is lost here, since the saved one replaces it.
void LimitHeightCM::ResolutionChange(const std::string& /*eventType*/, const std::any& /*data*/) {
    TezUIBase* ui = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr;
    if (backedUp_ && ui != nullptr) {
        ui->Height = heightBackup_;
        ui->_heightUnit = heightUnitBackup_;
        ui->KeepScale = keepScaleBackup_;
        if (const auto container = containerOf(*ui)) {
            *container->componentHeight = componentHeightBackup_;
            *container->componentHeightUnit = componentHeightUnitBackup_;
            *container->sizeLockType = sizeLockTypeBackup_;
        }
        ui->AdjustInfo(false, false);
        startPx = MeasuredPx();
    }
    ResolutionChange();
    if (multipleAdjust) ResolutionChange();
}

}  // namespace tez
