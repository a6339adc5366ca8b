// The engine's video player, as state: what it would play (URL and source kind), whether it is
// prepared, how far along it is (time, frame) and where its picture goes (a render target). No
// file is decoded: per URL a test sets the video's facts (size, length, frame rate) and after
// how many frames of preparation it is ready, and frames follow the time. Playback runs on
// unscaled time, as the engine's player does by default, so it goes on while the game is paused.
// Main thread only.
//
// Rules: the prepared and end events are called once each time they happen (the end once per
// pass through a looping video); a length or frame rate of 0 or less has defined results (the
// video ends at its first frame of playing; no frames), nothing divides by zero.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

class RenderTarget;

enum class VideoSource { VideoClip, Url };

// What a video file would tell the player once prepared.
struct VideoFacts {
    int width = 0;
    int height = 0;
    double length = 0;
    double frameRate = 30;
    // Frames of Update after Prepare (or Play) until it is prepared; kNever for a file that
    // never gets ready.
    int prepareFrames = 1;
    static constexpr int kNever = -1;
};

class VideoPlayer : public Component {
  public:
    // Templates carry the player on a video element; it has no template settings.
    template <class Table>
    static void BindJsonFields(Table&) {}

    // --- the files, set by tests; a URL without facts never gets prepared
    static void SetVideoFacts(const std::string& url, VideoFacts facts);

    const std::string& url() const { return url_; }
    // Another URL stops the player and drops what was prepared.
    void SetUrl(std::string url);
    VideoSource source() const { return source_; }
    void SetSource(VideoSource source) { source_ = source; }
    bool isLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts preparing the URL's video; nothing when it is prepared or preparing, or without URL.
    void Prepare();
    // Plays from the present time, preparing first when needed.
    void Play();
    void Pause() { playing_ = false; }
    // Not playing, not prepared, back at time 0.
    void Stop();
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }

    // --- what the prepared video says; 0 (frame -1) until prepared
    double length() const { return prepared_ ? facts_.length : 0; }
    int width() const { return prepared_ ? facts_.width : 0; }
    int height() const { return prepared_ ? facts_.height : 0; }
    float frameRate() const { return prepared_ ? static_cast<float>(facts_.frameRate) : 0.0f; }
    // Whole frames in the length.
    uint64_t frameCount() const;
    // The frame shown at the present time, at most frameCount() - 1.
    int64_t frame() const;
    double time() const { return time_; }
    // Kept within [0, length].
    void SetTime(double seconds);

    const std::shared_ptr<RenderTarget>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }
    // 1 for a track never set.
    float GetDirectAudioVolume(int track) const;
    void SetDirectAudioVolume(int track, float volume) { volumes_[track] = volume; }

    Hook AddPreparedListener(std::function<void(VideoPlayer&)> listener) {
        return preparedHooks_.Add(std::move(listener));
    }
    // Called when playback reaches the end.
    Hook AddLoopPointReachedListener(std::function<void(VideoPlayer&)> listener) {
        return endHooks_.Add(std::move(listener));
    }

    // One frame of `seconds`: preparation moves on, playback moves the time; Update does it with
    // the frame's unscaled time.
    void AdvanceTime(double seconds);
    void Update() override;

  protected:
    void Awake() override;

  private:
    std::string url_;
    VideoSource source_ = VideoSource::VideoClip;
    bool looping_ = false;
    bool playOnAwake_ = true;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    int prepareLeft_ = 0;
    VideoFacts facts_;
    double time_ = 0;
    std::shared_ptr<RenderTarget> target_;
    std::map<int, float> volumes_;
    HookList<VideoPlayer&> preparedHooks_{"video prepared listener"};
    HookList<VideoPlayer&> endHooks_{"video end listener"};

    static inline ProgramState<std::map<std::string, VideoFacts>> files_{"VideoPlayer.files_"};
};

}  // namespace tez::platform
