/*
 * Checks a source's position, play records and volume ramps. Some tests step the source directly
 * with AdvanceTime, others run engine frames at 10 a second with the time scale at 0, which shows
 * that audio follows unscaled time. The play records and the listener's pause are shared by all
 * sources, so what one source does can show in another's checks.
 */
#include "platform/media/AudioSource.h"

#include <gtest/gtest.h>

#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

// googletest builds a new fixture object for each test, and with it a new engine.
class AudioSourceTest : public ::testing::Test {
  protected:
    test::FreshEngine engine_;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOrLoops) {
    struct Case {
        const char* name;
        float length;
        bool loop;
        bool listenerPaused;
        float step;
        int steps;
        bool playing;
        float time;
    };
    // Reaching the length counts as the end: four steps of 0.5 make 2 s, so the source stops and
    // its time returns to 0. With loop, five steps make 2.5 s and leave 0.5.
    const Case cases[] = {
        {"2 s clip after 1.5 s", 2, false, false, 0.5f, 3, true, 1.5f},
        {"2 s clip at its end: stopped", 2, false, false, 0.5f, 4, false, 0},
        {"looping 2 s clip after 2.5 s", 2, true, false, 0.5f, 5, true, 0.5f},
        {"clip of 0 s ends at once", 0, false, false, 0.5f, 1, false, 0},
        {"looping clip of 0 s ends at once", 0, true, false, 0.5f, 1, false, 0},
        {"the listener paused: time stands", 2, false, true, 0.5f, 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pause is the listener's, not the source's, so each case sets it, also back to false.
        // Under a pause the source still counts as playing.
        AudioListener::SetPause(c.listenerPaused);
        auto* source = SceneObject::Create("sound")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>(AudioClip{"click", c.length}));
        source->SetLoop(c.loop);
        source->Play();
        for (int i = 0; i < c.steps; ++i) source->AdvanceTime(c.step);
        EXPECT_EQ(source->isPlaying(), c.playing);
        EXPECT_NEAR(source->time(), c.time, 1e-5f);
        SceneObject::Destroy(source->Object());
    }
}

TEST_F(AudioSourceTest, RecordsEveryPlay) {
    auto bgm = std::make_shared<AudioClip>(AudioClip{"bgm_main", 60});
    auto click = std::make_shared<AudioClip>(AudioClip{"click", 0.2f});
    SceneObject* object = SceneObject::Create("music");
    // The object stays inactive until the clip, loop and volume are set. Awake on an active object
    // would find no clip yet and play nothing.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(bgm);
    source->SetLoop(true);
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1);
    source->SetVolume(0.5f);
    // Play on awake, when the object first becomes active.
    object->SetActive(true);
    // Recorded at 0.5 * 0.5 = 0.25. It leaves the source's own position and loop flag alone.
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(nullptr);
    // No clip: nothing plays and nothing is recorded.
    SceneObject::Create("silent")->AddComponent<AudioSource>()->Play();
    // An ASSERT, because the records are indexed below. The null one-shot and the source without a
    // clip added none.
    ASSERT_EQ(AudioSource::Plays().size(), 2u);
    const AudioSource::PlayRecord& first = AudioSource::Plays()[0];
    EXPECT_EQ(first.object, "music");
    EXPECT_EQ(first.clip, "bgm_main");
    EXPECT_EQ(first.volume, 0.5f);
    EXPECT_TRUE(first.loop);
    EXPECT_FALSE(first.oneShot);
    const AudioSource::PlayRecord& shot = AudioSource::Plays()[1];
    EXPECT_EQ(shot.clip, "click");
    EXPECT_EQ(shot.volume, 0.25f);
    EXPECT_TRUE(shot.oneShot);
    EXPECT_FALSE(shot.loop);

    // Frames move it on unscaled time; pause keeps the place, stop goes back to the start.
    Engine::SetTargetFrameRate(10);
    Engine::SetTimeScale(0);
    // Five frames of 0.1 s move the clip to 0.5 s although game time stands still.
    Engine::Step(5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->Pause();
    // These frames pass while paused, so the time is still 0.5 after UnPause.
    Engine::Step(5);
    source->UnPause();
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(source->time(), 0);
    // Another clip stops the source.
    source->Play();
    source->SetClip(click);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchScalesHowFastTheClipMoves) {
    struct Case {
        const char* name;
        float pitch;
        float kept;
        float time;
    };
    // The clip lasts 10 s, so even at the highest pitch of 3 one second stays clear of its end and
    // the time equals the pitch kept.
    const Case cases[] = {
        {"normal", 1, 1, 1},
        {"double", 2, 2, 2},
        {"held at 0", 0, 0, 0},
        {"above 3 kept at 3", 5, 3, 3},
        {"below 0 kept at 0", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* source = SceneObject::Create("bgm")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>(AudioClip{"map0", 10}));
        source->SetPitch(c.pitch);
        EXPECT_EQ(source->pitch(), c.kept);
        source->Play();
        source->AdvanceTime(1);
        EXPECT_NEAR(source->time(), c.time, 1e-5f);
        SceneObject::Destroy(source->Object());
    }
}

TEST_F(AudioSourceTest, VolumeRampsAreLinearOnUnscaledTimeAndCancel) {
    Engine::SetTargetFrameRate(10);
    Engine::SetTimeScale(0);
    auto* source = SceneObject::Create("bgm")->AddComponent<AudioSource>();
    source->SetVolume(0.8f);
    int done = 0;
    source->RampVolume(0, 1, [&done] { ++done; });
    EXPECT_TRUE(source->IsRampingVolume());
    // Half of the one second: 0.8 falls to 0.4, and the callback has yet to run.
    Engine::Step(5);
    EXPECT_NEAR(source->volume(), 0.4f, 1e-5f);
    EXPECT_EQ(done, 0);
    Engine::Step(5);
    EXPECT_NEAR(source->volume(), 0, 1e-5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(source->IsRampingVolume());

    // A new ramp replaces the running one without its callback; cancel stops where it is.
    source->RampVolume(1, 1, [&done] { done += 10; });
    Engine::Step(2);
    source->RampVolume(0.5f, 2);
    Engine::Step(10);
    // Two frames brought the volume to 0.2. The new ramp starts from there, and after 1 s of its 2
    // s it has covered half of the 0.3 up to 0.5, giving 0.35.
    EXPECT_NEAR(source->volume(), 0.2f + 0.3f * 0.5f, 1e-5f);
    source->CancelVolumeRamp();
    // Twenty frames are 2 s, enough to finish the ramp had it not been cancelled.
    Engine::Step(20);
    EXPECT_NEAR(source->volume(), 0.35f, 1e-5f);
    EXPECT_EQ(done, 1);

    // No time: the volume is set at once and the callback runs.
    source->RampVolume(0.9f, 0, [&done] { ++done; });
    EXPECT_EQ(source->volume(), 0.9f);
    EXPECT_EQ(done, 2);
    // A callback that starts the next ramp keeps it.
    source->RampVolume(0, 0.1f, [source] { source->RampVolume(1, 0.1f); });
    Engine::Step(1);
    EXPECT_TRUE(source->IsRampingVolume());
    Engine::Step(1);
    EXPECT_NEAR(source->volume(), 1, 1e-5f);
}

}  // namespace
}  // namespace tez::platform
