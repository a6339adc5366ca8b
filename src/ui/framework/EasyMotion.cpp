/*
 * Drives an entrance animation from clock time, not from a count of frames. CaseMotion takes the
 * element's present place and scale as the target and fixes the curve, the fade window and the end
 * time; MotionMove then computes every value from those and the current time. CaseMotion must
 * therefore run first, and a late or skipped frame does not change the path.
 */
#include "ui/framework/EasyMotion.h"

#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace tez {

void EasyMotion::CaseMotion() {
    // motionTime must be above 0 here, because its square is a divisor in the scale curve.
    if (CaseMotionDone || !IsActiveAndEnabled() || motionTime <= 0 || motionRT == nullptr) return;
    CaseMotionDone = true;
    moveDone = false;
    endCoordinate = startCoordinate = motionRT->AnchoredPosition();
    const platform::Vector3 scale = motionRT->LocalScale();
    endScale = {scale.x, scale.y};
    nowCoordinate = endCoordinate + platform::Vector2{ToPixels(startX, 0), ToPixels(startY, 0)};
    startCoordinate = nowCoordinate;
    nowScale = {startScale.x * endScale.x, startScale.y * endScale.y};
    startTimeL = NowMilliseconds();
    const float peak = motionTime * 1000;
    endTimeL = startTimeL + static_cast<int64_t>(peak);
    mc = endScale.x * (springScale + 1) * 1000;
    a = (startScale.x * 1000 - mc) / (peak * peak);
    // The settle time after the peak; no number when the curve is flat.
    const float e = std::sqrt((endScale.x * 1000 - mc) / a);
    if (std::isfinite(e) && e > 1) endTimeL += static_cast<int64_t>(e);
    const float alpha = motionCG != nullptr ? motionCG->Alpha() : 1;
    if (alphaType == 0) {
        nowAlpha = endAlpha = alpha;
        nowCoordinate = motionRT->AnchoredPosition();
        nowScale = endScale;
    } else if (alphaType == 1) {
        startAlpha = nowAlpha = 0;
        endAlpha = alpha;
        startAlphaTime = startTimeL;
        endAlphaTime = startTimeL + static_cast<int64_t>(alphaTime * 1000);
    } else {
        startAlpha = nowAlpha = alpha;
        endAlpha = 0;
        // Counted back from the end, so endTimeL must already include the settle time: an end at
        // 500 ms and an alphaTime of 0.2 start the fade at 300 ms.
        startAlphaTime = endTimeL - static_cast<int64_t>(alphaTime * 1000);
        endAlphaTime = endTimeL;
    }
    SetMotionValue();
}

void EasyMotion::MotionMove() {
    nowTimeL = NowMilliseconds();
    // A stopped motion returns here, so its callback does not run.
    if (moveDone) return;
    if (nowTimeL >= endAlphaTime) {
        nowAlpha = endAlpha;
    } else if (nowTimeL >= startAlphaTime) {
        nowAlpha = startAlpha + static_cast<float>(nowTimeL - startAlphaTime) /
                                    static_cast<float>(endAlphaTime - startAlphaTime) *
                                    (endAlpha - startAlpha);
    }
    if (nowTimeL < endTimeL) {
        // Negative before the peak: 100 ms into a 300 ms motion t is -200.
        const float t = static_cast<float>(nowTimeL - startTimeL) - motionTime * 1000;
        const float s = (mc + a * t * t) / 1000;
        nowScale = {s, s};
        const float k = static_cast<float>(nowTimeL - startTimeL) / static_cast<float>(endTimeL - startTimeL);
        nowCoordinate = startCoordinate + (endCoordinate - startCoordinate) * k;
    } else {
        moveDone = true;
        nowCoordinate = endCoordinate;
        nowScale = endScale;
    }
    SetMotionValue();
    if (nowTimeL >= endTimeL && callBackFun) {
        // Moved out and cleared before the call, so the callback runs once and may set a new one.
        const std::function<void()> callback = std::move(callBackFun);
        callBackFun = nullptr;
        callback();
    }
}

void EasyMotion::ResetMotion(bool onPlayingReset) {
    // Compares with the planned end, not with moveDone, so a motion stopped halfway still waits
    // for it.
    if (!onPlayingReset && NowMilliseconds() < endTimeL) return;
    if (!CheckRect()) return;
    ApplyRestState();
}

void EasyMotion::MotionClear() {
    MotionBase::MotionClear();
    // A fade out ends at 0; startAlpha still holds the alpha from before it.
    if (FadesOut()) nowAlpha = startAlpha;
    SetMotionValue();
}

}  // namespace tez
