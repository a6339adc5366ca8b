#include "app/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "app/audio/AudioTestFixture.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"

namespace tez {
namespace {

using platform::AssetCatalogue;
using platform::AssetType;
using platform::AudioSource;
using platform::Engine;
using platform::LogType;

class AudioManagerTest : public test::AudioTest {
  protected:
    static AudioManager& M() { return *AudioManager::instance(); }
    static AudioSource& Music() { return *M().playerBG->source; }
    static std::string MusicClip() { return Music().clip() ? Music().clip()->name : ""; }
};

TEST_F(AudioManagerTest, AFreshInstallStartsAtItsDefaultsAndStoresTheMusicVolumeAtTheNextTick) {
    AudioManager& m = M();
    EXPECT_FLOAT_EQ(m.GetBGVolume(), 0.4f);
    EXPECT_FLOAT_EQ(m.GetUIVolume(), 0.5f);
    EXPECT_TRUE(m.CaseBG());
    EXPECT_TRUE(m.CaseSou());
    EXPECT_FLOAT_EQ(Music().volume(), 0.7f * 0.4f);
    EXPECT_EQ(DeviceFile().find("AudioBGVolume"), std::string::npos);
    TimeTaskManager::Tick();
    EXPECT_NE(DeviceFile().find(R"("AudioBGVolume":0.4)"), std::string::npos) << DeviceFile();
    // The sound volume is its default already: nothing is written for it.
    EXPECT_EQ(DeviceFile().find("AudioUIVolume"), std::string::npos) << DeviceFile();

    // The same value again writes nothing; switches are stored as 1 or 0.
    CookieUtils::flush = false;
    m.SetBGVolume(0.4f);
    EXPECT_FALSE(CookieUtils::flush);
    m.SetSouSwitch(false);
    m.SetBGSwitch(false);
    EXPECT_EQ(CookieUtils::GetBaseInt("Audio_caseSou", 1), 0);
    EXPECT_EQ(CookieUtils::GetBaseInt("Audio_caseBG", 1), 0);

    // A later start reads what was stored.
    m.SetUIVolume(0.25f);
    AudioManager::ResetForTests();
    platform::SceneObject::Destroy(m.Object());
    AudioManager& again = M();
    EXPECT_FLOAT_EQ(again.GetUIVolume(), 0.25f);
    EXPECT_FALSE(again.CaseBG());
    EXPECT_FALSE(again.CaseSou());
}

TEST_F(AudioManagerTest, UnknownIdsAreLoggedOnlyWhileTheirSwitchIsOn) {
    struct Case {
        const char* name;
        bool musicOn;
        bool soundOn;
        int logged;
    };
    const Case cases[] = {{"both on", true, true, 3},
                          {"music off", false, true, 1},
                          {"sound off", true, false, 2},
                          {"both off", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        M().SetBGSwitch(c.musicOn);
        M().SetSouSwitch(c.soundOn);
        M().PlayBG("nope");
        M().PlayBG("nope", 1, 0, 0);
        M().Click("nope");
        EXPECT_EQ(log_.Count(LogType::Error, "Can't found audio config:nope"), c.logged);
    }
    // A table entry whose file is missing: the engine error, once per ask.
    M().SetBGSwitch(true);
    M().PlayBG("lost");
    Engine::Step(2);
    EXPECT_EQ(log_.Count(LogType::Error, "Audio is not exists :Audio/lost.mp3"), 1);
}

TEST_F(AudioManagerTest, TracksChangeWithACrossFadeOnTheSteppedClock) {
    AudioManager& m = M();
    m.SetBGVolume(0.5f);
    int started = 0;
    m.PlayBG(
        "map0", [&started] { ++started; }, 1, 2, true);
    // 0.05 s of game time, then the clip's load: playing two frames later, fading in over 2 s.
    Engine::Step(2);
    EXPECT_EQ(m.bgId, "map0");
    EXPECT_EQ(MusicClip(), "map0");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(started, 1);
    struct Step {
        int frames;
        float volume;
    };
    for (const Step& s : {Step{10, 0.25f}, Step{10, 0.5f}, Step{5, 0.5f}}) {
        Engine::Step(s.frames);
        EXPECT_NEAR(Music().volume(), s.volume, 1e-4f);
    }

    // Another track: 1 s down to 0, then the new one from 0 up to the volume.
    m.PlayBG("map1");
    Engine::Step(1);
    EXPECT_EQ(m.bgId, "map1");
    Engine::Step(5);
    EXPECT_NEAR(Music().volume(), 0.25f, 1e-4f);
    EXPECT_EQ(MusicClip(), "map0");
    EXPECT_TRUE(Music().isPlaying());
    // Down at 0 the old track stops and the new clip is asked for.
    Engine::Step(5);
    EXPECT_FALSE(Music().isPlaying());
    Engine::Step(1);
    EXPECT_EQ(MusicClip(), "map1");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(Music().volume(), 0);
    Engine::Step(10);
    EXPECT_NEAR(Music().volume(), 0.25f, 1e-4f);
    // The old clip was given back, the new one is held once.
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/map0.mp3", AssetType::AudioClip), 0);
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/map1.mp3", AssetType::AudioClip), 1);

    // Replaying the track that plays: no restart, the callback one frame later.
    const auto plays = AudioSource::Plays().size();
    int replayed = 0;
    m.PlayBG(
        "map1", [&replayed] { ++replayed; }, 1, 2, true);
    EXPECT_EQ(replayed, 0);
    Engine::Step(1);
    EXPECT_EQ(replayed, 1);
    EXPECT_EQ(AudioSource::Plays().size(), plays);

    // Switching music off stops it and forgets the track; an empty id replays the last asked.
    m.SetBGSwitch(false);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(m.bgId, "");
    m.SetBGSwitch(true);
    m.PlayBG("");
    Engine::Step(2);
    EXPECT_EQ(m.bgId, "map1");
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(AudioManagerTest, DampingAppliesAtOnceAndNotAgainWhenATrackStarts) {
    AudioManager& m = M();
    EXPECT_EQ(m.volumeBGDiscount, 0.7f);
    m.SetBGVolumeLower(true);
    EXPECT_EQ(m.volumeBGDiscount, 0.5f);
    EXPECT_NEAR(Music().volume(), 0.5f * 0.4f, 1e-6f);
    m.PlayBG("login", nullptr, 1, 0, true);
    Engine::Step(2);
    EXPECT_NEAR(Music().volume(), 0.4f, 1e-6f);
    m.SetBGVolumeLower(false);
    EXPECT_NEAR(Music().volume(), 0.4f, 1e-6f);

    // The logout fade: 1 s down, then paused.
    m.PauseBG(1);
    Engine::Step(5);
    EXPECT_NEAR(Music().volume(), 0.2f, 1e-4f);
    EXPECT_TRUE(Music().isPlaying());
    Engine::Step(5);
    EXPECT_FALSE(Music().isPlaying());
}

TEST_F(AudioManagerTest, ASegmentLoopsWithFadesAtBothEnds) {
    AudioManager& m = M();
    m.SetBGVolume(0.5f);
    // "song" is 10 s long; loop [2, 6).
    m.PlayBG("song", 1, 2, 6);
    Engine::Step(1);
    ASSERT_EQ(MusicClip(), "song");
    EXPECT_NEAR(Music().time(), 2, 1e-4f);
    struct Step {
        int frames;
        float time;
        float factor;
    };
    // Each frame the routine reads the position the source has reached in that frame.
    const Step steps[] = {
        {9, 2.9f, 0.5f},         // fading in: (2.9 - 2) / 1.8
        {12, 4.1f, 1.0f},        // full
        {9, 5.0f, 1.0f / 1.8f},  // fading out: (6 - 5) / 1.8
        {11, 2.0f, 0.0f},        // past the end: silent, back at the start
    };
    for (const Step& s : steps) {
        Engine::Step(s.frames);
        SCOPED_TRACE(s.time);
        EXPECT_NEAR(Music().time(), s.time, 1e-3f);
        EXPECT_NEAR(m.fadeoutVolume, s.factor, 1e-3f);
        // The entry's relative volume 0.5 scales the channel.
        EXPECT_NEAR(Music().volume(), 0.5f * s.factor * 0.5f, 1e-3f);
    }
    m.StopBG();
    EXPECT_FALSE(m.playClipCor.IsRunning());
}

TEST_F(AudioManagerTest, UISoundsPlayByIdOrFileNameFromTheClipCache) {
    AudioManager& m = M();
    m.PlayUI("ding", 1);
    Engine::Step(1);
    ASSERT_FALSE(AudioSource::Plays().empty());
    const AudioSource::PlayRecord shot = AudioSource::Plays().back();
    EXPECT_EQ(shot.clip, "ding");
    EXPECT_TRUE(shot.oneShot);
    EXPECT_FLOAT_EQ(shot.volume, 0.5f);
    EXPECT_EQ(AudioManager::GetRepUICfg("ding").ToJson(), R"({"res":"ding.mp3","volume":1})");
    EXPECT_EQ(AudioManager::GetRepUICfg("ding.mp3").ToJson(), R"({"res":"ding.mp3","volume":1})");

    // A click by table id, scaled by its entry's volume; again from the cache in the same call.
    m.Click("click");
    Engine::Step(1);
    m.Click("click");
    ASSERT_EQ(AudioSource::Plays().size(), 3u);
    EXPECT_FLOAT_EQ(AudioSource::Plays().back().volume, 0.5f * 0.8f);
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/click.mp3", AssetType::AudioClip), 1);

    // A clip idle for at least its length plus 1 s leaves the channel's cache at the channel's
    // next cached play; the one played stays.
    m.PlayUI("click", 1);
    Engine::Step(1);
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/click.mp3", AssetType::AudioClip), 2);
    Engine::StepSeconds(2.5);
    m.PlayUI("ding", 1);  // click idle 2.5 s >= 1 + 1: dropped from the UI channel
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/click.mp3", AssetType::AudioClip), 1);
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/ding.mp3", AssetType::AudioClip), 1);
    EXPECT_EQ(m.playerUI->buffAudioClip.size(), 1u);

    // Names from data stay inside the sound folder; sound off plays nothing.
    const auto plays = AudioSource::Plays().size();
    m.PlayUI("../labels", 1);
    m.PlayUI("/etc/passwd", 1);
    m.SetSouSwitch(false);
    m.PlayUI("ding", 1);
    Engine::Step(2);
    EXPECT_EQ(AudioSource::Plays().size(), plays);
}

TEST_F(AudioManagerTest, AClipArrivingAfterANewerRequestIsGivenBack) {
    AudioPlayer* player = M().GetAudioPlayer();
    AssetCatalogue::SetLoadDelay("Audio/map0.mp3", 3);
    M().PlayAudioPlayer(player, "map0");
    M().PlayAudioPlayer(player, "map1");
    Engine::Step(1);
    EXPECT_EQ(player->source->clip()->name, "map1");
    Engine::Step(3);
    EXPECT_EQ(player->source->clip()->name, "map1");
    EXPECT_TRUE(player->source->isPlaying());
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/map0.mp3", AssetType::AudioClip), 0);
    M().StopAudioPlayer(player);
    EXPECT_FALSE(player->source->isPlaying());
}

TEST_F(AudioManagerTest, LoadingPausingAndResumingTheMusic) {
    AudioManager& m = M();
    int loaded = 0;
    m.LoadBG("login", [&loaded] { ++loaded; });
    Engine::Step(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(MusicClip(), "login");
    EXPECT_FALSE(Music().isPlaying());
    // The loaded id again: nothing.
    m.LoadBG("login", [&loaded] { ++loaded; });
    EXPECT_EQ(loaded, 1);
    m.ResumeBG();
    EXPECT_TRUE(Music().isPlaying());
    Engine::Step(5);
    m.PauseBG(0);
    EXPECT_FALSE(Music().isPlaying());
    const float at = Music().time();
    m.ResumeBG();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_NEAR(Music().time(), at, 1e-5f);
    m.StopBG();
    m.ResumeBG();
    EXPECT_FALSE(Music().isPlaying());

    // An extra channel gives its clip back when cleared.
    AudioPlayer* extra = m.GetAudioPlayer();
    m.PlayAudioPlayer(extra, "map2");
    Engine::Step(1);
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/map2.mp3", AssetType::AudioClip), 1);
    extra->Clear();
    EXPECT_EQ(AssetCatalogue::UseCount("Audio/map2.mp3", AssetType::AudioClip), 0);
}

}  // namespace
}  // namespace tez
