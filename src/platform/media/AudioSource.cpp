#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/Engine.h"

namespace tez::platform {

void AudioSource::Awake() {
    if (playOnAwake_ && clip_ != nullptr) Play();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Record(const AudioClip& clip, float volume, bool oneShot) {
    plays_.push_back({Object() != nullptr ? Object()->Name() : std::string(), clip.name, volume, loop_ && !oneShot,
                      oneShot});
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
    if (std::isfinite(seconds) && clip_ != nullptr) time_ = std::clamp(seconds, 0.0f, std::max(clip_->length, 0.0f));
}

void AudioSource::AdvanceTime(float seconds) {
    if (!playing_ || AudioListener::pause() || !std::isfinite(seconds) || seconds < 0) return;
    const float length = std::max(clip_->length, 0.0f);
    time_ += seconds;
    if (time_ < length) return;
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::Update() { AdvanceTime(static_cast<float>(Engine::UnscaledDeltaTime())); }

}  // namespace tez::platform
