/*
 * Plays the background track, interface sounds and clicks, and keeps their volumes and switches in
 * the cookie store. BaseInit must run first, since the other methods use the players it makes.
 * Background requests go through bgId, the current track, and bg_id_last, the last one asked for;
 * the change itself runs in a short routine that fades the old track out before the new one
 * starts. A second routine repeats a segment of a track by watching its position every frame.
 * Routines and fade callbacks hold only a weak handle to the manager and look it up again after
 * waiting.
 */
#include "app/audio/AudioManager.h"

#include <algorithm>
#include <string>

#include "app/CookieUtils.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "core/state/ProgramState.h"
#include "platform/media/AudioSource.h"

namespace tez {

using TezJson::JsonData;

namespace {

// A JSON object; none or any other kind is no entry.
bool IsEntry(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}

// Seconds of fade at each end of a repeated segment.
constexpr float kSegmentFade = 1.8f;

// The store keeps the volume the player chose (0.4), not the float's binary neighbour.
double Stored(float volume) {
    // Widened directly, 0.4f would be stored as 0.4000000059604645; going through the text gives
    // 0.4.
    return std::stod(TextFormat::FloatToText(volume));
}

}  // namespace

JsonData& AudioManager::repSouCfgs() {
    // Entries made up by GetRepUICfg, keyed by the id as given. Shared by all managers and built
    // on first use.
    static ProgramState<JsonData> cfgs{"AudioManager.repSouCfgs", JsonData(TezJson::JsonType::Object)};
    return cfgs;
}

AudioPlayer* AudioManager::NewPlayer() {
    auto* source = Object()->AddComponent<platform::AudioSource>();
    source->SetPlayOnAwake(false);
    // The manager owns the player. The caller's raw pointer stays good when the vector grows,
    // because only the unique_ptr moves.
    extraPlayers_.push_back(std::make_unique<AudioPlayer>(source));
    return extraPlayers_.back().get();
}

void AudioManager::BaseInit() {
    InitBG();
    InitUI();
    InitSwitch();
}

void AudioManager::InitBG() {
    playerBG = std::make_unique<AudioPlayer>(Object()->AddComponent<platform::AudioSource>());
    SetBGVolume(static_cast<float>(CookieUtils::GetBaseDouble(COOKIE_KEY_BG_VOLUME, 0.4)));
}

void AudioManager::InitUI() {
    playerClick = std::make_unique<AudioPlayer>(Object()->AddComponent<platform::AudioSource>());
    playerUI = std::make_unique<AudioPlayer>(Object()->AddComponent<platform::AudioSource>());
    // Both players must exist by now: SetUIVolume uses them without a check.
    SetUIVolume(static_cast<float>(CookieUtils::GetBaseDouble(COOKIE_KEY_UI_VOLUME, 0.5)));
}

void AudioManager::InitSwitch() {
    // A missing value counts as on; a stored value other than 1 is off.
    _caseSou = CookieUtils::GetBaseInt("Audio_caseSou", 1) == 1;
    _caseBG = CookieUtils::GetBaseInt("Audio_caseBG", 1) == 1;
}

void AudioManager::SetBGVolume(float volume) {
    if (volume == _volume) return;
    _volume = volume;
    UpdateGBVolume();
    CookieUtils::SetBaseVal(COOKIE_KEY_BG_VOLUME, Stored(volume));
    CookieUtils::Flush(false);
}

void AudioManager::SetUIVolume(float volume) {
    if (volume == volumeUI) return;
    volumeUI = volume;
    playerClick->SetVolume(volume);
    playerUI->SetVolume(volume);
    CookieUtils::SetBaseVal(COOKIE_KEY_UI_VOLUME, Stored(volume));
    CookieUtils::Flush(false);
}

void AudioManager::UpdateGBVolume() {
    // Three factors: the player's setting, the temporary lowering and the segment fade. With 0.4
    // chosen, lowering gives 0.5 * 0.4 * 1 = 0.2.
    if (playerBG) playerBG->SetVolume(volumeBGDiscount * _volume * fadeoutVolume);
}

void AudioManager::SetBGVolumeLower(bool enable) {
    // Only the factor changes, so the chosen volume and its stored value are untouched.
    volumeBGDiscount = enable ? 0.5f : 1.0f;
    UpdateGBVolume();
}

void AudioManager::SetSouSwitch(bool on) {
    if (on == _caseSou) return;
    _caseSou = on;
    CookieUtils::SetBaseVal("Audio_caseSou", on ? 1 : 0);
}

void AudioManager::SetBGSwitch(bool on) {
    if (on == _caseBG) return;
    _caseBG = on;
    CookieUtils::SetBaseVal("Audio_caseBG", on ? 1 : 0);
    // Switching on again starts nothing by itself; a later PlayBG does.
    if (!on) StopBG();
}

// Gives a null value for an empty id, an unknown id, a missing table or an entry that is not an
// object, so callers need only one test.
JsonData AudioManager::GetAudioCfg(const std::string& id) {
    const JsonData table = GameCFG::GetConfig("audio");
    if (!IsEntry(table) || id.empty() || !table.ContainsKey(id)) return JsonData(nullptr);
    const JsonData entry = table[id];
    return IsEntry(entry) ? entry : JsonData(nullptr);
}

bool AudioManager::IsAudioExist(const std::string& id) {
    return !GetAudioCfg(id).IsNull();
}

void AudioManager::StopClipCor() {
    playClipCor.Stop();
}

void AudioManager::PlayBG(const std::string& id) {
    // An empty id means the last track asked for. If there was none, the empty id goes on and ends
    // in the logged error below.
    PlayBG(id.empty() ? bg_id_last.value_or("") : id, nullptr, 1, 2, true);
}

void AudioManager::StartTrack(const JsonData& entry, bool loop, float fadeInTime, float speed) {
    // Reads bgCallbackFun when the track starts, so a track that waited for a fade gets the
    // callback set last.
    playerBG->Play(entry, _volume * fadeoutVolume, loop, fadeInTime, bgCallbackFun, speed, 0);
}

platform::Routine AudioManager::ChangeBGIE(std::weak_ptr<AudioManager*> self, std::string id, JsonData entry,
                                           bool loop, float fadeInTime, float speed) {
    // PlayBG stops this routine when another track is asked for, so of several requests within
    // 0.05 s only the last gets through. bgId is set after the wait, so a replaced request never
    // becomes the current track.
    co_await platform::WaitSeconds(0.05);
    const auto owner = self.lock();
    if (owner == nullptr) co_return;
    AudioManager& m = **owner;
    m.bgId = id;
    // An earlier change may still be fading out, and the end of that fade would start its own,
    // older track.
    m.playerBG->KillTweens();
    if (!m.playerBG->isPlaying()) {
        m.StartTrack(entry, loop, fadeInTime, speed);
        co_return;
    }
    // The new track starts when the old one has faded to silence, one second later.
    m.playerBG->TweenVolume(0, 1, [self, entry, loop, fadeInTime, speed] {
        if (const auto o = self.lock()) (*o)->StartTrack(entry, loop, fadeInTime, speed);
    });
}

void AudioManager::PlayBG(const std::string& id, Callback callbackFun, float speed, float fadeInTime,
                          bool loop) {
    // Recorded before the switch is checked, so a track asked for while music is off can still be
    // started later with an empty id.
    bg_id_last = id;
    StopClipCor();
    bgCallbackFun = std::move(callbackFun);
    if (!_caseBG) return;
    if (id == bgId && !id.empty()) {
        if (!playerBG->isPlaying()) playerBG->Play(speed);
        if (bgCallbackFun) {
            // The callback is passed as a parameter because parameters live in the coroutine's own
            // frame, while a capture would die with the temporary lambda at the end of this
            // statement. It runs one frame later, not inside PlayBG.
            Callback call = bgCallbackFun;
            platform::RoutineHost::OnObject(Object())
                .Start([](Callback c) -> platform::Routine {
                    co_await platform::NextFrame();
                    c();
                }(std::move(call)))
                .Detach();
        }
        return;
    }
    const JsonData entry = GetAudioCfg(id);
    if (!IsEntry(entry)) {
        // The track now playing is left running.
        Logger::Error("Can't found audio config:" + id);
        return;
    }
    playBGCor.Stop();
    playBGCor = platform::RoutineHost::OnObject(Object()).Start(
        ChangeBGIE(self_, id, entry, loop, fadeInTime, speed));
}

platform::Routine AudioManager::PlayClipIE(std::weak_ptr<AudioManager*> self, float startTime,
                                           float endTime) {
    for (;;) {
        // Locked anew on every round; nothing touches the manager between the wait and the next
        // lock.
        const auto owner = self.lock();
        if (owner == nullptr) co_return;
        AudioManager& m = **owner;
        platform::AudioSource* source = m.playerBG->source;
        // A new track's clip is still on its way: wait for it rather than end the loop.
        if (source->clip() == nullptr || m.playerBG->isLoading) {
            // No clip and none being loaded: there is nothing to repeat, so the routine ends.
            if (!m.playerBG->isLoading) co_return;
            co_await platform::NextFrame();
            continue;
        }
        // An end of 0 means the whole clip.
        const float end = endTime == 0 ? source->clip()->length : endTime;
        const float t = source->time();
        float factor = 1;
        // For a segment from 10 to 20, position 10.9 gives 0.9 / 1.8 = 0.5, the middle gives 1,
        // and 19.1 gives 0.5 again. A position outside the segment gives a negative factor, which
        // is raised to 0.
        if (t - startTime < kSegmentFade) {
            factor = (t - startTime) / kSegmentFade;
        } else if (end - t <= kSegmentFade) {
            factor = (end - t) / kSegmentFade;
        }
        factor = std::max(factor, 0.0f);
        if (factor != m.fadeoutVolume) {
            m.fadeoutVolume = factor;
            m.playerBG->SetVolume(factor * m._volume);
        }
        // The jump back is what repeats the segment; the track itself is started without looping.
        if (t >= end) source->SetTime(startTime);
        co_await platform::NextFrame();
    }
}

void AudioManager::PlayBG(const std::string& id, float speed, float startTime, float endTime) {
    // A segment stopped in mid-fade leaves its factor behind, and the new track would start that
    // much quieter.
    fadeoutVolume = 1;
    StopClipCor();
    if (!_caseBG) return;
    const JsonData entry = GetAudioCfg(id);
    if (!IsEntry(entry)) {
        Logger::Error("Can't found audio config:" + id);
        return;
    }
    if (id != bgId) {
        bgId = id;
        playerBG->Play(entry, _volume * fadeoutVolume, false, 0, nullptr, speed, startTime);
    } else if (!playerBG->isPlaying()) {
        // Only a position before the segment is moved; a track paused further on resumes where it
        // stood.
        if (playerBG->source->time() < startTime) playerBG->source->SetTime(startTime);
        playerBG->Play(speed);
    }
    playClipCor = platform::RoutineHost::OnObject(Object()).Start(PlayClipIE(self_, startTime, endTime));
}

void AudioManager::LoadBG(const std::string& id, Callback callbackFun) {
    // In both cases callbackFun is dropped without being called.
    if (!_caseBG || id == bgId) return;
    const JsonData entry = GetAudioCfg(id);
    if (!IsEntry(entry)) {
        Logger::Error("Can't found audio config:" + id);
        return;
    }
    // Makes the loaded track the current one, so a later PlayBG with this id plays it directly,
    // without the routine's wait and fade.
    bgId = id;
    playerBG->Load(entry, std::move(callbackFun));
}

void AudioManager::PauseBG(float delayTime) {
    // The segment routine would otherwise go on setting the volume against the fade.
    StopClipCor();
    if (!_caseBG) return;
    if (delayTime <= 0) {
        playerBG->Pause();
        return;
    }
    playerBG->KillTweens();
    if (!playerBG->isPlaying()) return;
    std::weak_ptr<AudioManager*> self = self_;
    playerBG->TweenVolume(0, delayTime, [self] {
        if (const auto o = self.lock()) (*o)->playerBG->Pause();
    });
}

void AudioManager::ResumeBG() {
    if (!bgId.empty()) playerBG->Play(1);
}

void AudioManager::StopBG() {
    // With bgId empty, ResumeBG does nothing and the next PlayBG starts the track anew, even for
    // the same id.
    bgId.clear();
    StopClipCor();
    playerBG->Stop();
}

JsonData AudioManager::GetRepUICfg(const std::string& id) {
    JsonData& cfgs = repSouCfgs();
    if (cfgs.ContainsKey(id)) return cfgs[id];
    JsonData entry{TezJson::JsonType::Object};
    // "hit" becomes "hit.mp3", while "hit.mp3" stays as it is.
    entry.SetString("res", id.ends_with(".mp3") ? id : id + ".mp3");
    entry.SetInt("volume", 1);
    cfgs.SetJsonData(id, entry);
    return entry;
}

void AudioManager::PlayUI(const std::string& id, float volume) {
    if (!_caseSou) return;
    JsonData entry = GetAudioCfg(id);
    // An id without a config entry is taken as a file name, where Click logs an error instead.
    if (!IsEntry(entry)) entry = GetRepUICfg(id);
    playerUI->PlayUI(entry, volumeUI * volume);
}

void AudioManager::Click(const std::string& id) {
    if (!_caseSou) return;
    const JsonData entry = GetAudioCfg(id);
    if (!IsEntry(entry)) {
        Logger::Error("Can't found audio config:" + id);
        return;
    }
    playerClick->PlayUI(entry, volumeUI);
}

AudioPlayer* AudioManager::GetAudioPlayer() {
    return NewPlayer();
}

void AudioManager::PlayAudioPlayer(AudioPlayer* player, const std::string& id) {
    if (player == nullptr) return;
    // Uses the background volume as it is at this call; later volume changes go to playerBG only.
    player->Play(GetAudioCfg(id), _volume * fadeoutVolume, true, 2, nullptr, 1, 0);
}

void AudioManager::ResetForTests() {
    repSouCfgs() = JsonData{TezJson::JsonType::Object};
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"AudioManager.ResetForTests", [] { AudioManager::ResetForTests(); }};
}  // namespace

}  // namespace tez
