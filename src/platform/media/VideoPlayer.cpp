/*
 * Runs a video as a small state machine with no decoding. Prepare copies the facts set for the URL
 * and starts a countdown; AdvanceTime finishes the countdown, then moves the time on later calls.
 * A Play that comes too early is remembered until the countdown ends. Later changes to a URL's
 * facts reach the player only through Stop and a new Prepare.
 */
#include "platform/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/frame/Engine.h"

namespace tez::platform {

void VideoPlayer::SetVideoFacts(const std::string& url, VideoFacts facts) {
    files_[url] = facts;
}

void VideoPlayer::Awake() {
    if (playOnAwake_ && !url_.empty()) Play();
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    Stop();
    url_ = std::move(url);
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_ || url_.empty()) return;
    const auto it = files_.find(url_);
    facts_ = it != files_.end() ? it->second : VideoFacts{0, 0, 0, 0, VideoFacts::kNever};
    preparing_ = true;
    prepareLeft_ = facts_.prepareFrames;
}

void VideoPlayer::Play() {
    if (url_.empty()) return;
    if (prepared_) {
        playing_ = true;
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Stop() {
    playing_ = prepared_ = preparing_ = playWhenPrepared_ = false;
    time_ = 0;
}

uint64_t VideoPlayer::frameCount() const {
    if (!prepared_ || !(facts_.length > 0) || !(facts_.frameRate > 0)) return 0;
    // The small addend keeps rounding from losing a frame: 0.29 s at 100 fps multiplies to just
    // under 29.
    return static_cast<uint64_t>(std::floor(facts_.length * facts_.frameRate + 1e-9));
}

int64_t VideoPlayer::frame() const {
    if (!prepared_) return -1;
    const uint64_t count = frameCount();
    if (count == 0) return 0;
    const auto at = static_cast<int64_t>(std::floor(time_ * facts_.frameRate + 1e-9));
    // At the very end of 2 s at 30 fps the product is 60, and the last frame is 59.
    return std::clamp<int64_t>(at, 0, static_cast<int64_t>(count) - 1);
}

void VideoPlayer::SetTime(double seconds) {
    // Before preparation length() is 0, so a finite value leaves the time at 0.
    if (std::isfinite(seconds)) time_ = std::clamp(seconds, 0.0, std::max(length(), 0.0));
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    const auto it = volumes_.find(track);
    return it == volumes_.end() ? 1.0f : it->second;
}

void VideoPlayer::AdvanceTime(double seconds) {
    if (preparing_) {
        // kNever is tested before the decrement, since -2 would count as ready. A count of 3 goes
        // 2, 1, 0 and is ready on the third call.
        if (prepareLeft_ == VideoFacts::kNever || --prepareLeft_ > 0) return;
        preparing_ = false;
        prepared_ = true;
        time_ = 0;
        if (std::exchange(playWhenPrepared_, false)) playing_ = true;
        preparedHooks_.Call(*this);
        // Playback starts on the next frame, as a freshly prepared picture shows its first frame.
        return;
    }
    if (!playing_ || !std::isfinite(seconds) || seconds < 0) return;
    const double length = std::max(facts_.length, 0.0);
    time_ += seconds;
    if (time_ < length) return;
    // A length of 0 must not reach fmod, which would give NaN.
    if (looping_ && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    endHooks_.Call(*this);
}

void VideoPlayer::Update() {
    AdvanceTime(Engine::UnscaledDeltaTime());
}

}  // namespace tez::platform
