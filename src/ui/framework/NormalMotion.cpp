/*
 * Moves an element from its start values to the place the layout gave it, with position, scale and
 * rotation on one time span and the fade on another. CaseMotion takes the end state and the times
 * once per layout, MotionMove then applies the state for the present time, and ResetMotion puts
 * back the rest state so that CaseMotion can run again.
 */
#include "ui/framework/NormalMotion.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace tez {

float NormalMotion::EndTime() const {
    return std::max(endNormalMotionTime, endNormalMotionAlphaTime);
}

void NormalMotion::CaseMotion() {
    // The done flag is set only past this check, so an element that is inactive now can still
    // start at a later layout.
    if (CaseMotionDone || !IsActiveAndEnabled() || motionRT == nullptr) return;
    CaseMotionDone = true;
    // The end state must be read before MotionMove below overwrites the rectangle with the start
    // state.
    endCoordinate = motionRT->AnchoredPosition();
    const platform::Vector3 scale = motionRT->LocalScale();
    endScale = {scale.x, scale.y};
    endAlpha = motionCG != nullptr ? motionCG->Alpha() : 1;
    nowRotation = endRotation = motionRT->LocalEulerAngles();
    startRotation_ = nowRotation.z + startDiffRotation;
    startNormalMotionTime = NowSeconds();
    nearNormalMotionTime = startNormalMotionTime;
    endNormalMotionTime = startNormalMotionTime + delayTime + motionTime;
    endNormalMotionAlphaTime = startNormalMotionTime + alphaDelayTime + alphaMotionTime;
    startCoordinate = {ToPixels(startX, 0), ToPixels(startY, 1)};
    nowAlpha = startAlpha;
    nowRotation.z = startRotation_;
    nowCoordinate = startCoordinate;
    nowScale = startScale;
    MotionMove();
}

void NormalMotion::MotionMove() {
    const float end = EndTime();
    // Holds before the first CaseMotion, when all times are 0, and again after the last step, so
    // callBackFun is not called a second time.
    if (nearNormalMotionTime >= endNormalMotionTime && nearNormalMotionTime >= endNormalMotionAlphaTime)
        return;
    // Capped at the later end: a fade that outlasts the move still reaches its end.
    const float t = std::min(NowSeconds(), end);
    nearNormalMotionTime = t;
    const float moveStart = startNormalMotionTime + delayTime;
    if (t >= moveStart) {
        const float span = endNormalMotionTime - moveStart;
        // Past its end the move stays at 1 while a longer fade goes on; a move of no length goes
        // straight to 1 instead of dividing by zero.
        const float k = span > 0 ? std::min((t - moveStart) / span, 1.0F) : 1.0F;
        // speed bends the curve while both ends stay fixed: at k = 0.5, speed 0 gives 0.5, 1 gives
        // 0.25 and -1 gives 0.75, and k = 1 gives 1 for each.
        const float eased = k * (k * speed + 1 - speed);
        nowCoordinate = startCoordinate + (endCoordinate - startCoordinate) * eased;
        nowScale = startScale + (endScale - startScale) * eased;
        nowRotation.z = startRotation_ + eased * (endRotation.z - startRotation_);
    }
    const float fadeStart = startNormalMotionTime + alphaDelayTime;
    if (t >= fadeStart && endNormalMotionAlphaTime != fadeStart) {
        // Held at its end alpha once over, not carried past it.
        const float f = std::min((t - fadeStart) / (endNormalMotionAlphaTime - fadeStart), 1.0F);
        nowAlpha = startAlpha + f * (endAlpha - startAlpha);
    }
    SetMotionValue();
    if (t >= end && callBackFun) callBackFun();
}

void NormalMotion::ResetMotion(bool onPlayingReset) {
    const bool running =
        nearNormalMotionTime < endNormalMotionTime || nearNormalMotionTime < endNormalMotionAlphaTime;
    // Without onPlayingReset a motion still under way is left alone.
    if (!onPlayingReset && running) return;
    if (!CheckRect()) return;
    ApplyRestState();
}

void NormalMotion::MotionClear() {
    MotionBase::MotionClear();
    // The base just copies the end values into the current ones, so they are applied here.
    SetMotionValue();
}

}  // namespace tez
