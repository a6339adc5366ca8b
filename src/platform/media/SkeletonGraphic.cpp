/*
 * Runs one animation on track 0 of a skeleton. Initialize takes the assigned data over into built_
 * and may set the starting animation. SetAnimation takes names and durations from built_, not from
 * data_, and AdvanceTime moves the entry on and calls the listeners.
 */
#include "platform/media/SkeletonGraphic.h"

#include <cmath>

#include "platform/frame/Engine.h"

namespace tez::platform {

void SkeletonGraphic::Initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    Clear();
    if (data_ == nullptr) return;
    built_ = data_;
    // Must precede SetAnimation, which refuses an invalid graphic; valid_ also guarantees that
    // built_ is not null.
    valid_ = true;
    if (!startingAnimation_.empty()) SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonGraphic::Clear() {
    valid_ = hasTrack_ = false;
    built_.reset();
    track_ = {};
}

const TrackEntry* SkeletonGraphic::SetAnimation(int trackIndex, std::string_view animation, bool loop) {
    if (trackIndex != 0 || !valid_ || !built_->HasAnimation(animation)) return nullptr;
    track_ = {std::string(animation), loop, built_->Duration(animation), 0, 0};
    hasTrack_ = true;
    // Points at the member itself, so the next SetAnimation or Clear changes what the caller sees
    // through it.
    return &track_;
}

const TrackEntry* SkeletonGraphic::GetCurrent(int trackIndex) const {
    return trackIndex == 0 && hasTrack_ ? &track_ : nullptr;
}

void SkeletonGraphic::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

void SkeletonGraphic::AdvanceTime(float seconds) {
    if (!hasTrack_ || !std::isfinite(seconds) || seconds < 0) return;
    const float before = track_.trackTime;
    track_.trackTime += seconds * timeScale_;
    bool complete;
    if (track_.duration <= 0) {
        complete = track_.completions == 0;
    } else if (track_.loop) {
        // Compares whole rounds before and after the step: with 1 s, going from 0.75 to 1 turns 0
        // into 1. A step from 0 to 3.5 still counts once.
        complete = std::floor(track_.trackTime / track_.duration) > std::floor(before / track_.duration);
    } else {
        // The track time runs on past the end, so the count is what prevents a second completion.
        complete = track_.completions == 0 && track_.trackTime >= track_.duration;
    }
    if (!complete) return;
    ++track_.completions;
    // A copy: a listener may set another animation, which replaces the entry.
    const TrackEntry entry = track_;
    completeHooks_.Call(entry);
}

void SkeletonGraphic::Update() {
    AdvanceTime(static_cast<float>(Engine::DeltaTime()));
}

}  // namespace tez::platform
