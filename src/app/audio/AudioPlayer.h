// One audio channel over one engine audio source: plays table entries ({"res", "volume"}) by
// loading their clips through ResManager, keeps its own cache of UI clips, and ramps its volume.
// A clip that arrives after the channel was asked for another file is given back, never played
// over the newer request. Main thread only; the source lives on the audio manager's object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/json/JsonData.h"
#include "platform/assets/AssetObject.h"
#include "platform/media/AudioSource.h"

namespace tez {

class AudioPlayer {
  public:
    static inline const std::string RES_ROOT = "Audio/";
    using Callback = std::function<void()>;

    struct AudioClipData {
        std::shared_ptr<platform::AudioClipAsset> clip;
        // Real seconds since start-up of its last use.
        float nearUseTime = 0;
    };

    explicit AudioPlayer(platform::AudioSource* source) : source(source) {}
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    // Gives nothing back: players live as long as the manager, and at the program's end the
    // catalogue may be gone before them. Clear gives the clip back.
    ~AudioPlayer() = default;

    // The value last set; the source plays at resVolume × it, muted exactly at 0.
    float volume() const { return _volume; }
    void SetVolume(float value);
    void SetTimeScale(float speed) { source->SetPitch(speed); }

    void Play(const TezJson::JsonData& audioCfg, float volume, bool loop, float fadeInTime,
              Callback callbackFun, float speed, float startTime);
    void Load(const TezJson::JsonData& audioCfg, Callback callbackFun);
    void PlayUI(const TezJson::JsonData& audioCfg, float volume);
    // Resumes (or starts) the clip on the source at `speed`; nothing without a clip.
    void Play(float speed);
    void Pause() { source->Pause(); }
    void Stop();
    // Gives back the source's clip and destroys the source.
    void Clear();
    // Gives back every cached clip idle for at least its length plus 1 s.
    void ClearBuffAudioClip();

    // Ramps the player's volume (see SetVolume) to `target`; `done` at the end.
    void TweenVolume(float target, float seconds, Callback done = nullptr);
    void KillTweens() { source->CancelVolumeRamp(); }

    bool isPlaying() const { return source->isPlaying(); }

    platform::AudioSource* source;
    float resVolume = 1;
    std::string resPath;
    bool isLoading = false;
    int priority = 0;
    float _volume = 1;
    std::unordered_map<std::string, AudioClipData> buffAudioClip;

  private:
    // The asked path, or "" when the table entry is unusable; logs a missing file.
    std::string Prepare(const TezJson::JsonData& audioCfg, float volume, bool loop);
    // Asks for the file: false, with the engine error, when the catalogue has no such clip.
    bool Ask(const std::string& path);
    // A clip that arrives for a path no longer asked for is given back.
    bool Stale(const std::string& path, const std::shared_ptr<platform::AudioClipAsset>& clip) const;
    void PutClip(const std::shared_ptr<platform::AudioClipAsset>& clip);
    void LoadClip(
        const std::string& path,
        std::function<void(AudioPlayer&, const std::shared_ptr<platform::AudioClipAsset>&)> arrived);

    // The clip on the source, whose use this player holds.
    std::shared_ptr<platform::AudioClipAsset> clipAsset_;
    // Dropped with the player, so a late clip finds no one and is given back.
    std::shared_ptr<AudioPlayer*> self_ = std::make_shared<AudioPlayer*>(this);
};

}  // namespace tez
