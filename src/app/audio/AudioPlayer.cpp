/*
 * Turns a table entry into sound on one source: the entry gives a path and a relative volume, the
 * clip is loaded asynchronously, and a callback puts it to use if it is still wanted. Play and
 * Load share resPath, isLoading and clipAsset_ and hold one clip at a time. PlayUI keeps its clips
 * in buffAudioClip and plays them as one-shots. A delivered clip carries a use, given back through
 * ResManager::Release when the clip is replaced, dropped from the cache or arrives too late.
 */
#include "app/audio/AudioPlayer.h"

#include "app/ResManager.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"

namespace tez {

using platform::AssetType;
using platform::AudioClipAsset;
using TezJson::JsonData;

namespace {

// A JSON object; none or any other kind is no entry.
bool IsEntry(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}

std::string Res(const JsonData& cfg) {
    return IsEntry(cfg) && cfg.ContainsKey("res") ? TezJson::JsonReads::TextForm(cfg["res"]) : std::string();
}

// A missing, null or non-numeric volume counts as full: {"volume": "0.8"} gives 1, {"volume": 0.8}
// gives 0.8.
float EntryVolume(const JsonData& cfg) {
    if (!IsEntry(cfg) || !cfg.ContainsKey("volume")) return 1;
    const JsonData v = cfg["volume"];
    if (v.IsNull()) return 1;
    return v.IsInt() || v.IsLong() || v.IsDouble() ? v.ToFloat() : 1;
}

float Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

}  // namespace

// With resVolume 0.5, a value of 0.5 puts the source at 0.25, while volume() still reports 0.5.
void AudioPlayer::SetVolume(float value) {
    _volume = value;
    const float v = resVolume * value;
    source->SetVolume(v);
    source->SetMute(v == 0);
}

void AudioPlayer::TweenVolume(float target, float seconds, Callback done) {
    // volume() reports the target from the start of the ramp, not the level reached so far.
    _volume = target;
    const float v = resVolume * target;
    // A source muted at 0 must be opened before the ramp, or the rise would stay silent until its
    // end. A ramp down to 0 mutes only when it is done.
    if (v > 0) source->SetMute(false);
    std::weak_ptr<AudioPlayer*> self = self_;
    source->RampVolume(v, seconds, [self, v, done = std::move(done)] {
        const auto owner = self.lock();
        if (owner == nullptr) return;
        (*owner)->source->SetMute(v == 0);
        if (done) done();
    });
}

void AudioPlayer::PutClip(const std::shared_ptr<AudioClipAsset>& clip) {
    if (clipAsset_ != nullptr && clipAsset_ != clip) ResManager::Release(clipAsset_);
    clipAsset_ = clip;
    source->SetClip(clip->clip);
}

void AudioPlayer::LoadClip(
    const std::string& path,
    std::function<void(AudioPlayer&, const std::shared_ptr<AudioClipAsset>&)> arrived) {
    std::weak_ptr<AudioPlayer*> self = self_;
    ResManager::LoadAssetAsync(path, AssetType::AudioClip,
                               [self, arrived = std::move(arrived)](const ResManager::Asset& a) {
                                   const auto clip = platform::AssetAs<AudioClipAsset>(a);
                                   const auto owner = self.lock();
                                   if (owner == nullptr) {
                                       if (clip != nullptr) ResManager::Release(clip);
                                       return;
                                   }
                                   // A failed load is passed on as null, so each handler has to
                                   // check the clip.
                                   arrived(**owner, clip);
                               });
}

std::string AudioPlayer::Prepare(const JsonData& audioCfg, float volume, bool loop) {
    // Only a looping sound is cut off here; one that plays once is left alone.
    if (source->isPlaying() && source->loop()) source->Stop();
    source->SetLoop(loop);
    // Must come before SetVolume, which multiplies by it; otherwise the previous entry's volume
    // would scale this clip.
    resVolume = EntryVolume(audioCfg);
    SetVolume(volume);
    return RES_ROOT + Res(audioCfg);
}

bool AudioPlayer::Ask(const std::string& path) {
    // Recorded before the file check, so even a request for a missing file makes a clip still on
    // its way stale.
    resPath = path;
    isLoading = true;
    if (ResManager::CaseResExist(path, AssetType::AudioClip)) return true;
    platform::EngineLog::LogError("Audio is not exists :" + path);
    return false;
}

bool AudioPlayer::Stale(const std::string& path, const std::shared_ptr<AudioClipAsset>& clip) const {
    // Another file was asked for meanwhile: that request owns the channel.
    if (resPath == path) return false;
    if (clip != nullptr) ResManager::Release(clip);
    return true;
}

void AudioPlayer::Play(const JsonData& audioCfg, float volume, bool loop, float fadeInTime,
                       Callback callbackFun, float speed, float startTime) {
    if (!IsEntry(audioCfg)) return;
    const std::string path = Prepare(audioCfg, volume, loop);
    // A path already asked for is replayed without a load, and callbackFun runs before Play
    // returns; after a load it runs only once the clip is there.
    if (path == resPath) {
        source->SetPitch(speed);
        source->Play();
        source->SetTime(startTime);
        if (callbackFun) callbackFun();
        return;
    }
    if (!Ask(path)) return;
    LoadClip(path, [path, volume, fadeInTime, callbackFun, speed, startTime](
                       AudioPlayer& p, const std::shared_ptr<AudioClipAsset>& clip) {
        // This check comes before isLoading is touched, because after a newer request the flag
        // belongs to that one.
        if (p.Stale(path, clip)) return;
        const bool wasLoading = p.isLoading;
        p.isLoading = false;
        if (clip == nullptr) return;
        p.PutClip(clip);
        // Stop clears isLoading, so a clip that arrives after it is kept on the source but not
        // started.
        if (wasLoading) {
            p.source->SetPitch(speed);
            p.source->Play();
            p.source->SetTime(startTime);
            if (callbackFun) callbackFun();
        }
        // Drops to 0 first, so that the ramp rises from silence to the volume given in the call.
        if (fadeInTime > 0) {
            p.SetVolume(0);
            p.TweenVolume(volume, fadeInTime);
        }
    });
}

void AudioPlayer::Load(const JsonData& audioCfg, Callback callbackFun) {
    if (!IsEntry(audioCfg)) return;
    // Passing the current volume and loop flag leaves both as they are; only the relative volume
    // follows the new entry.
    const std::string path = Prepare(audioCfg, _volume, source->loop());
    if (path == resPath) {
        if (callbackFun) callbackFun();
        return;
    }
    if (!Ask(path)) return;
    LoadClip(path, [path, callbackFun](AudioPlayer& p, const std::shared_ptr<AudioClipAsset>& clip) {
        if (p.Stale(path, clip)) return;
        p.isLoading = false;
        if (clip == nullptr) return;
        p.PutClip(clip);
        if (callbackFun) callbackFun();
    });
}

void AudioPlayer::PlayUI(const JsonData& audioCfg, float volume) {
    if (!IsEntry(audioCfg)) return;
    const std::string file = Res(audioCfg);
    source->SetLoop(false);
    // The entry's volume goes to PlayOneShot instead and must not count here too: volume 0.5 and
    // entry volume 0.8 make 0.5 × 1 × 0.8 = 0.4.
    resVolume = 1;
    SetVolume(volume);
    if (const auto cached = buffAudioClip.find(file); cached != buffAudioClip.end()) {
        // Refreshed before the clean-up below, so the clip just started has been idle for 0 s and
        // stays cached.
        cached->second.nearUseTime = Now();
        source->SetClip(cached->second.clip->clip);
        source->PlayOneShot(cached->second.clip->clip, EntryVolume(audioCfg));
        ClearBuffAudioClip();
        return;
    }
    const std::string path = RES_ROOT + file;
    if (!ResManager::CaseResExist(path, AssetType::AudioClip)) return;
    LoadClip(path, [file, audioCfg, volume](AudioPlayer& p, const std::shared_ptr<AudioClipAsset>& clip) {
        if (clip == nullptr) return;
        // Two requests for the same uncached file both load it; the second to arrive returns its
        // extra use and plays the cached clip.
        if (p.buffAudioClip.contains(file)) {
            ResManager::Release(clip);
        } else {
            p.buffAudioClip.emplace(file, AudioClipData{clip, Now()});
        }
        // This time the file is found in the cache and played; the volume is set again in case it
        // changed during the load.
        p.PlayUI(audioCfg, volume);
    });
}

void AudioPlayer::Play(float speed) {
    if (source->clip() == nullptr) return;
    source->SetPitch(speed);
    // A position past 0 means the clip was paused under way and goes on from there; at 0 there is
    // nothing to resume.
    if (source->time() > 0) {
        source->UnPause();
    } else {
        source->Play();
    }
}

void AudioPlayer::Stop() {
    source->Stop();
    isLoading = false;
}

void AudioPlayer::Clear() {
    if (clipAsset_ != nullptr) ResManager::Release(clipAsset_);
    clipAsset_.reset();
    source->SetClip(nullptr);
    // Playback and volume calls work through the source, so the player must not be used after
    // this.
    source->Object()->RemoveComponent(source);
}

void AudioPlayer::ClearBuffAudioClip() {
    const float now = Now();
    std::erase_if(buffAudioClip, [now](const auto& entry) {
        const AudioClipData& data = entry.second;
        // Idle time counts from the start of the last play, so the length is added to let the
        // sound finish: a 2 s clip is kept until 3 s have passed.
        if (now - data.nearUseTime < data.clip->clip->length + 1) return false;
        ResManager::Release(data.clip);
        return true;
    });
}

}  // namespace tez
