/*
 * Keeps the state shared by element motions and moves it to and from the element: MotionInit
 * records the rest state, SetMotionValue applies the current values, and ApplyRestState puts the
 * rest state back. The rectangle must be set before the first MotionInit, since the rest state is
 * read from it; the group is optional.
 */
#include "ui/framework/MotionBase.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::SceneObject;

float MotionBase::NowSeconds() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

int64_t MotionBase::NowMilliseconds() {
    // Rounds down, so 1.2349 s gives 1234.
    return static_cast<int64_t>(std::floor(platform::Engine::RealtimeSinceStartup() * 1000));
}

void MotionBase::MotionInit(bool force) {
    nowCoordinate = {0, 0};
    if (!force && !isFristMotion) return;
    // Dropped even when there is no rectangle yet, so a later call without force records nothing.
    isFristMotion = false;
    if (motionRT != nullptr) {
        defPos = motionRT->AnchoredPosition();
        const platform::Vector3 s = motionRT->LocalScale();
        defScale = {s.x, s.y};
        defRotation = motionRT->LocalEulerAngles();
    }
    if (motionCG != nullptr) defAlpha = motionCG->Alpha();
}

void MotionBase::SetMotionValue() {
    if (motionRT != nullptr) {
        motionRT->SetAnchoredPosition(nowCoordinate);
        motionRT->SetLocalScale({nowScale.x, nowScale.y, 0});
        motionRT->SetLocalEulerAngles(nowRotation);
    }
    // The group gets the nearest bound for an alpha outside 0 to 1, while nowAlpha keeps its
    // value.
    if (motionCG != nullptr) motionCG->SetAlpha(std::clamp(nowAlpha, 0.0F, 1.0F));
}

void MotionBase::MotionClear() {
    nowCoordinate = endCoordinate;
    nowScale = endScale;
    nowRotation = endRotation;
    nowAlpha = endAlpha;
    CaseMotionDone = false;
}

void MotionBase::ResetMotion() {
    if (Object() != nullptr) ResetAllEasyMotion(*Object(), true, true);
}

void MotionBase::AdjustInfo() {
    if (canvasControl != nullptr) {
        canvasControl->AdjustInfo(true);
    } else if (auto* ui = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr) {
        ui->AdjustInfo(true);
    }
}

void MotionBase::ResetAllEasyMotion(SceneObject& object, bool onPlayingReset, bool initMotion) {
    const std::vector<MotionBase*> motions = object.GetComponentsInChildren<MotionBase>(true);
    for (MotionBase* motion : motions) {
        motion->InitStop = false;
        // Comes before ResetMotion, which may apply the recorded rest state; AdjustInfo comes last
        // so that the layout can start the motion again.
        if (initMotion) motion->MotionInit(true);
        motion->ResetMotion(onPlayingReset);
        motion->AdjustInfo();
    }
}

bool MotionBase::CheckRect() const {
    if (motionRT != nullptr) return true;
    Logger::Error((Object() != nullptr ? Object()->Name() : std::string()) +
                  " - motionRT为空，无法播放动画，请确保CanvasControl正确挂载，并初始化正常。");
    return false;
}

// Needs motionRT, so callers ask CheckRect first; the group may be missing. Clearing
// CaseMotionDone is what lets CaseMotion run again.
void MotionBase::ApplyRestState() {
    motionRT->SetAnchoredPosition(defPos);
    motionRT->SetLocalScale({defScale.x, defScale.y, 0});
    motionRT->SetLocalEulerAngles(defRotation);
    if (motionCG != nullptr) motionCG->SetAlpha(defAlpha);
    CaseMotionDone = false;
}

float MotionBase::ToPixels(const ValType& length, int axis) const {
    if (canvasControl != nullptr) return canvasControl->Val2Pix(length.val, length.unit, axis, 0, nullptr);
    // Without a container the length is measured against the parent's rectangle, or against a zero
    // size when there is no parent.
    const platform::RectTransform* parent = motionRT != nullptr ? motionRT->ParentRect() : nullptr;
    const platform::Vector2 size = parent != nullptr ? parent->GetRect().Size() : platform::Vector2{};
    return TezUIBase::Val2Pix(length.val, length.unit, axis, size, 0);
}

}  // namespace tez
