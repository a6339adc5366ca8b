// Audio as state: clips (a name and a length), sources that would play them and the listener's
// pause and volume. Nothing sounds. A source's time moves on by the unscaled frame time times its
// pitch while it plays and the listener is not paused; a clip without loop ends at its length, a
// looping one starts again. Volume ramps run on the unscaled frame time too, so a fade takes its
// seconds whatever the game's time scale. Every play is recorded (Plays) for tests. Main thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

struct AudioClip {
    std::string name;
    // Seconds; a clip of 0 or less ends at its first frame of playing.
    float length = 0;
};

// The listener's state, one for the whole application.
class AudioListener {
  public:
    static bool pause() { return pause_; }
    static void SetPause(bool pause) { pause_ = pause; }
    static float volume() { return volume_; }
    // Kept within [0, 1].
    static void SetVolume(float volume) { volume_ = volume > 1 ? 1 : (volume > 0 ? volume : 0); }

  private:
    static inline ProgramState<bool> pause_{"AudioListener.pause_", false};
    static inline ProgramState<float> volume_{"AudioListener.volume_", 1};
};

class AudioSource : public Component {
  public:
    // One play, as it started.
    struct PlayRecord {
        std::string object;
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool oneShot = false;
    };
    static const std::vector<PlayRecord>& Plays() { return plays_; }
    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests() { plays_.ResetForTests(); }

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Another clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // Kept within [0, 1].
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Playback speed; kept within [0, 3] (0 holds the position).
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // From the start of the clip; nothing without a clip.
    void Play();
    // The clip once beside what plays, at the volume times `volumeScale`; recorded only.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Pause() { playing_ = false; }
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    // The volume moves linearly from where it is to `target` over `seconds` (at once for 0 or
    // less), then `done` runs. A new ramp replaces a running one, which ends without its `done`.
    void RampVolume(float target, float seconds, std::function<void()> done = nullptr);
    // Stops a running ramp where it is, without its `done`.
    void CancelVolumeRamp() { ramp_.reset(); }
    bool IsRampingVolume() const { return ramp_ != nullptr; }

    // One frame of `seconds`; Update does it with the frame's unscaled time.
    void AdvanceTime(float seconds);
    void Update() override;

  protected:
    void Awake() override;

  private:
    void Record(const AudioClip& clip, float volume, bool oneShot);

    struct Ramp {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        std::function<void()> done;
    };
    void AdvanceRamp(float seconds);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    std::unique_ptr<Ramp> ramp_;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    float time_ = 0;

    static inline ProgramState<std::vector<PlayRecord>> plays_{"AudioSource.plays_"};
};

}  // namespace tez::platform
