/*
 * Moves a source's position and volume ramp on with each frame and records the plays. Update feeds
 * the same unscaled seconds to both, but the ramp also runs while the source is stopped or the
 * listener paused. While `playing_` is true a clip is set: Play and UnPause check for one and
 * SetClip stops first, and AdvanceTime relies on that.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/Engine.h"

namespace tez::platform {

void AudioSource::Awake() {
    if (playOnAwake_ && clip_ != nullptr) Play();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through.
    if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isnan(pitch)) pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::RampVolume(float target, float seconds, std::function<void()> done) {
    ramp_.reset();
    // The negated test also catches NaN.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        SetVolume(target);
        if (done) done();
        return;
    }
    ramp_ = std::make_unique<Ramp>(Ramp{
        volume_, std::clamp(std::isnan(target) ? volume_ : target, 0.0f, 1.0f), seconds, 0, std::move(done)});
}

void AudioSource::AdvanceRamp(float seconds) {
    if (ramp_ == nullptr || !std::isfinite(seconds) || seconds < 0) return;
    ramp_->elapsed += seconds;
    const float t = std::min(ramp_->elapsed / ramp_->seconds, 1.0f);
    // Overwrites any SetVolume made during the ramp.
    SetVolume(ramp_->from + (ramp_->to - ramp_->from) * t);
    if (t < 1.0f) return;
    // The callback may start another ramp: take this one off first.
    const std::unique_ptr<Ramp> finished = std::move(ramp_);
    // `finished` keeps the function alive while it runs, even if it starts or cancels a ramp.
    if (finished->done) finished->done();
}

void AudioSource::Record(const AudioClip& clip, float volume, bool oneShot) {
    plays_.push_back({Object() != nullptr ? Object()->Name() : std::string(), clip.name, volume,
                      loop_ && !oneShot, oneShot});
}

void AudioSource::Play() {
    if (clip_ == nullptr) return;
    time_ = 0;
    playing_ = true;
    Record(*clip_, volume_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (clip != nullptr) Record(*clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), true);
}

void AudioSource::UnPause() {
    if (clip_ != nullptr && time_ < clip_->length) playing_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
}

void AudioSource::SetTime(float seconds) {
    // std::clamp needs an upper bound not below the lower one, hence the max.
    if (std::isfinite(seconds) && clip_ != nullptr)
        time_ = std::clamp(seconds, 0.0f, std::max(clip_->length, 0.0f));
}

void AudioSource::AdvanceTime(float seconds) {
    if (!playing_ || AudioListener::pause() || !std::isfinite(seconds) || seconds < 0) return;
    const float length = std::max(clip_->length, 0.0f);
    time_ += seconds * pitch_;
    if (time_ < length) return;
    // fmod by a length of 0 would give NaN. Otherwise the overshoot is kept: 2.5 s into a 2 s loop
    // is 0.5.
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::Update() {
    const auto seconds = static_cast<float>(Engine::UnscaledDeltaTime());
    AdvanceRamp(seconds);
    AdvanceTime(seconds);
}

}  // namespace tez::platform
