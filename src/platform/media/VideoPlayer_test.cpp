/*
 * Drives the player by hand through AdvanceTime, so that times and frames come out exactly, and
 * once through the engine's own frames. A table covers how playback ends for different lengths,
 * frame rates and preparation counts. The other tests follow one player through preparing,
 * seeking, stopping and changing its URL, and check playback with the game's time scale at 0.
 */
#include "platform/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include "platform/graphics/RenderTarget.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

// Counts events in the fixture, so a test can check how often listeners ran as well as the
// player's state. Player() replaces the stored hooks on each call, which means the counters follow
// the newest player. Members are destroyed in reverse order, so the hooks go before the engine.
class VideoPlayerTest : public ::testing::Test {
  protected:
    // A player of "file.mp4" that counts its events.
    VideoPlayer& Player(bool loop = false) {
        auto* player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
        // Without this the player could start by itself; here each test chooses when to call
        // Prepare or Play.
        player->SetPlayOnAwake(false);
        player->SetUrl("file.mp4");
        player->SetLooping(loop);
        prepared_ = player->AddPreparedListener([this](VideoPlayer&) { ++preparedCount; });
        ended_ = player->AddLoopPointReachedListener([this](VideoPlayer&) { ++endCount; });
        return *player;
    }

    test::FreshEngine engine_;
    Hook prepared_, ended_;
    int preparedCount = 0;
    int endCount = 0;
};

TEST_F(VideoPlayerTest, EndsByLengthAndFrameCountWithOneEndEvent) {
    struct Case {
        const char* name;
        VideoFacts facts;
        bool loop;
        double step;  // seconds per frame of playing
        int steps;
        int prepared, ends;
        bool playing;
        double time;
        int64_t frame;
        uint64_t frameCount;
    };
    // In the first case four steps of 0.5 reach 2 s and stop playback, and the other six change
    // nothing. In the looping case ten steps of 0.25 add up to 2.5 s: the end is passed at steps 4
    // and 8, and 0.5 s remains, which is frame 15. The step 0.03125 is 1/32 and exact in binary,
    // so 31 steps give exactly 0.96875 and the 32nd lands on the end.
    const Case cases[] = {
        {"2 s at 30 fps, ends by its length", {640, 360, 2, 30, 1}, false, 0.5, 10, 1, 1, false, 2, 59, 60},
        {"1 s at 32 fps in frame steps: the last frame, then the end",
         {640, 360, 1, 32, 1},
         false,
         0.03125,
         31,
         1,
         0,
         true,
         0.96875,
         31,
         32},
        {"1 s at 32 fps one frame further", {640, 360, 1, 32, 1}, false, 0.03125, 32, 1, 1, false, 1, 31, 32},
        {"looping: one end per pass", {640, 360, 1, 30, 1}, true, 0.25, 10, 1, 2, true, 0.5, 15, 30},
        {"prepared after three frames", {640, 360, 1, 30, 3}, false, 0.5, 1, 1, 0, true, 0.5, 15, 30},
        {"length 0 ends on its first frame of playing",
         {640, 360, 0, 30, 1},
         false,
         0.5,
         3,
         1,
         1,
         false,
         0,
         0,
         0},
        {"looping length 0 ends once", {640, 360, 0, 30, 1}, true, 0.5, 3, 1, 1, false, 0, 0, 0},
        {"frame rate 0: no frames, the length still ends it",
         {640, 360, 1, 0, 1},
         false,
         0.5,
         2,
         1,
         1,
         false,
         1,
         0,
         0},
        {"never prepared: no frames, no end",
         {640, 360, 1, 30, VideoFacts::kNever},
         false,
         0.5,
         10,
         0,
         0,
         false,
         0,
         -1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters outlive a single case, so each case starts them from zero.
        preparedCount = endCount = 0;
        VideoPlayer::SetVideoFacts("file.mp4", c.facts);
        VideoPlayer& player = Player(c.loop);
        player.Play();
        // Preparation takes its frames, then each frame of playing moves the time.
        for (int i = 0; i < c.facts.prepareFrames; ++i) player.AdvanceTime(c.step);
        // For kNever, which is -1, the loop above makes no call, so these ten calls are what shows
        // that the player never gets ready.
        for (int i = 0; i < c.steps; ++i) player.AdvanceTime(c.step);
        EXPECT_EQ(preparedCount, c.prepared);
        EXPECT_EQ(endCount, c.ends);
        EXPECT_EQ(player.isPlaying(), c.playing);
        EXPECT_NEAR(player.time(), c.time, 1e-9);
        EXPECT_EQ(player.frame(), c.frame);
        EXPECT_EQ(player.frameCount(), c.frameCount);
        // Each case makes its own object; the old one is removed before the next player is built.
        SceneObject::Destroy(player.Object());
    }
}

TEST_F(VideoPlayerTest, KeepsWhatItWasGivenAndForgetsOnStop) {
    VideoPlayer::SetVideoFacts("file.mp4", {1280, 720, 10, 30, 2});
    VideoPlayer& player = Player();
    // The facts are already set, but they stay hidden until preparation is done.
    EXPECT_EQ(player.width(), 0);
    EXPECT_EQ(player.length(), 0);
    player.Prepare();
    // Two frames of preparation: this call takes the count from 2 to 1, the next one to 0.
    player.AdvanceTime(0.1);
    EXPECT_FALSE(player.isPrepared());
    player.AdvanceTime(0.1);
    ASSERT_TRUE(player.isPrepared());
    // Prepared without Play: it does not start.
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.width(), 1280);
    EXPECT_EQ(player.height(), 720);
    EXPECT_EQ(player.length(), 10);
    player.Play();
    player.AdvanceTime(4);
    // 4 s at 30 fps is frame 120.
    EXPECT_EQ(player.frame(), 120);
    player.SetTime(99);
    EXPECT_EQ(player.time(), 10);
    player.SetTime(-1);
    EXPECT_EQ(player.time(), 0);

    EXPECT_EQ(player.GetDirectAudioVolume(0), 1);
    player.SetDirectAudioVolume(0, 0.25f);
    EXPECT_EQ(player.GetDirectAudioVolume(0), 0.25f);
    auto target = RenderTarget::Create(64, 36, 24);
    player.SetTargetTexture(target);
    EXPECT_EQ(player.targetTexture(), target);

    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.isPrepared());
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(player.frame(), -1);
    // Another URL drops what was prepared; without facts it never gets ready.
    player.Play();
    // Stop dropped the preparation, so Play needs the full two frames again.
    player.AdvanceTime(0.1);
    player.AdvanceTime(0.1);
    ASSERT_TRUE(player.isPrepared());
    player.SetUrl("other.mp4");
    EXPECT_FALSE(player.isPrepared());
    player.Play();
    for (int i = 0; i < 10; ++i) player.AdvanceTime(0.1);
    EXPECT_FALSE(player.isPrepared());
    // One event came from the Prepare and one from the Play after Stop; the other URL added none.
    EXPECT_EQ(preparedCount, 2);
}

TEST_F(VideoPlayerTest, PlaysOnAwakeAndRunsOnUnscaledTime) {
    VideoPlayer::SetVideoFacts("intro.mp4", {640, 360, 10, 30, 1});
    SceneObject* object = SceneObject::Create("video");
    // The URL is set while the object is inactive, because Awake starts playback only when a URL
    // is there.
    object->SetActive(false);
    auto* player = object->AddComponent<VideoPlayer>();
    player->SetUrl("intro.mp4");
    object->SetActive(true);
    Engine::SetTargetFrameRate(10);
    Engine::SetTimeScale(0);
    // At 10 frames per second a step is 0.1 s. The first frame finishes preparation and the other
    // ten move the time to 1.0, although the time scale is 0.
    Engine::Step(11);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 1.0, 1e-6);
}

}  // namespace
}  // namespace tez::platform
