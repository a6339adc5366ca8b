// The game's music and sound effects: three channels (music, clicks, UI sounds) over audio sources
// on the manager's own object, more on request. Sounds are named by id in the "audio" table
// ({"res": file under "Audio/", "volume"}); the switches and volumes live in the device scope of
// the settings store, shared by every account on the device. A component singleton: the first
// access creates it and reads the store. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/audio/AudioPlayer.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"

namespace tez {

class AudioManager : public SingletonComponent<AudioManager> {
  public:
    static constexpr std::string_view ClassName = "AudioManager";
    using Callback = std::function<void()>;

    // Made-up table entries for UI sound ids that the table lacks.
    static TezJson::JsonData& repSouCfgs();
    static inline const std::string COOKIE_KEY_BG_VOLUME = "AudioBGVolume";
    static inline const std::string COOKIE_KEY_UI_VOLUME = "AudioUIVolume";

    void BaseInit() override;
    void InitBG();
    void InitUI();
    void InitSwitch();

    void SetBGVolume(float volume);
    void SetUIVolume(float volume);
    void UpdateGBVolume();
    void SetBGVolumeLower(bool enable);
    float GetBGVolume() const { return _volume * fadeoutVolume; }
    float volumeBG() const { return GetBGVolume(); }
    // Sets the chosen volume only: nothing is applied or stored.
    void SetVolumeBG(float volume) { _volume = volume; }
    float GetUIVolume() const { return volumeUI; }
    bool CaseSou() const { return _caseSou; }
    bool CaseBG() const { return _caseBG; }
    void SetSouSwitch(bool on);
    void SetBGSwitch(bool on);

    // An empty id replays the last one asked for.
    void PlayBG(const std::string& id);
    void PlayBG(const std::string& id, Callback callbackFun, float speed, float fadeInTime, bool loop);
    // Loops [startTime, endTime) of a track (endTime 0: to its end), fading 1.8 s at both ends.
    void PlayBG(const std::string& id, float speed, float startTime, float endTime);
    void LoadBG(const std::string& id, Callback callbackFun);
    void PauseBG(float delayTime);
    void ResumeBG();
    void StopBG();
    static bool IsAudioExist(const std::string& id);

    void PlayUI(const std::string& id, float volume);
    void Click(const std::string& id);
    void StopUI() { playerUI->Stop(); }
    static TezJson::JsonData GetRepUICfg(const std::string& id);

    AudioPlayer* GetAudioPlayer();
    void PlayAudioPlayer(AudioPlayer* player, const std::string& id);
    void PauseAudioPlayer(AudioPlayer* player) { player->Pause(); }
    void StopAudioPlayer(AudioPlayer* player) { player->Stop(); }

    // The table entry of the id, or none.
    static TezJson::JsonData GetAudioCfg(const std::string& id);

    float _volume = 0.35f;
    float fadeoutVolume = 1.0f;
    std::string bgId;
    std::unique_ptr<AudioPlayer> playerBG;
    float volumeBGDiscount = 0.7f;
    platform::RoutineHandle playClipCor;
    Callback bgCallbackFun;
    platform::RoutineHandle playBGCor;
    std::optional<std::string> bg_id_last;
    float volumeUI = 0.5f;
    std::unique_ptr<AudioPlayer> playerClick;
    std::unique_ptr<AudioPlayer> playerUI;
    bool _caseSou = true;
    bool _caseBG = true;

    static void ResetForTests();

  private:
    AudioPlayer* NewPlayer();
    void StopClipCor();
    void StartTrack(const TezJson::JsonData& entry, bool loop, float fadeInTime, float speed);
    static platform::Routine ChangeBGIE(std::weak_ptr<AudioManager*> self, std::string id,
                                        TezJson::JsonData entry, bool loop, float fadeInTime, float speed);
    static platform::Routine PlayClipIE(std::weak_ptr<AudioManager*> self, float startTime, float endTime);

    std::vector<std::unique_ptr<AudioPlayer>> extraPlayers_;
    std::shared_ptr<AudioManager*> self_ = std::make_shared<AudioManager*>(this);
};

}  // namespace tez
