/*
 * Checks how a skeleton graphic is built, which animations it accepts and when it reports their
 * completion. Hero supplies the data, with one animation for each kind of duration: positive, zero
 * and absent. The first two tests move time on by hand with AdvanceTime; the last runs engine
 * frames, so it also covers Update.
 */
#include "platform/media/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

std::shared_ptr<SkeletonData> Hero() {
    auto data = std::make_shared<SkeletonData>();
    data->width = 320;
    data->height = 480;
    data->animations = {"idle", "attack", "flash", "pose"};
    data->durations = {1, 0.5f, 0};  // "pose" has none: 0 s
    return data;
}

// No starting animation is set, so the graphic is valid but track 0 stays empty until a test calls
// SetAnimation.
SkeletonGraphic& Graphic() {
    auto* graphic = SceneObject::Create("spine")->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(Hero());
    graphic->Initialize(true);
    return *graphic;
}

// Runs each animation in equal steps and compares the listener calls with the expected
// completions. Looping and single animations, both zero-length forms and the time scale each have
// a case.
TEST(SkeletonGraphic, CompletesOncePerLoopAndOnceOtherwise) {
    test::FreshEngine engine;
    struct Case {
        const char* name;
        const char* animation;
        bool loop;
        float timeScale;
        float step;
        int steps;
        int completions;
    };
    // The steps are binary fractions, so their sums are exact and land right on the ends. Fourteen
    // steps of 0.25 reach 3.5 and pass 1, 2 and 3, which makes three completions; eight steps at
    // time scale 2 reach 4 and make four. Three steps of 0.125 stop at 0.375, short of 0.5.
    const Case cases[] = {
        {"1 s looping, 3.5 s in quarter seconds", "idle", true, 1, 0.25f, 14, 3},
        {"1 s looping, 3.5 s in one update: once", "idle", true, 1, 3.5f, 1, 1},
        {"0.5 s once, run past its end", "attack", false, 1, 0.25f, 8, 1},
        {"0.5 s once, just before its end", "attack", false, 1, 0.125f, 3, 0},
        {"0 s looping: once", "flash", true, 1, 0.25f, 5, 1},
        {"without a duration, once", "pose", false, 1, 0.25f, 5, 1},
        {"time scale 2 doubles the rounds", "idle", true, 2, 0.25f, 8, 4},
        {"time scale 0 stands still", "idle", true, 0, 0.25f, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonGraphic& graphic = Graphic();
        graphic.SetTimeScale(c.timeScale);
        std::vector<std::string> heard;
        Hook hook =
            graphic.AddCompleteListener([&heard](const TrackEntry& e) { heard.push_back(e.animation); });
        // The listener is added before the animation is set, so no completion can be missed.
        ASSERT_NE(graphic.SetAnimation(0, c.animation, c.loop), nullptr);
        for (int i = 0; i < c.steps; ++i) graphic.AdvanceTime(c.step);
        EXPECT_EQ(static_cast<int>(heard.size()), c.completions);
        // The entry's own count must agree with the number of listener calls.
        EXPECT_EQ(graphic.GetCurrent(0)->completions, c.completions);
        for (const std::string& name : heard) EXPECT_EQ(name, c.animation);
        SceneObject::Destroy(graphic.Object());
    }
}

TEST(SkeletonGraphic, BuildsFromItsDataAndRefusesWhatItLacks) {
    test::FreshEngine engine;
    auto* graphic = SceneObject::Create("spine")->AddComponent<SkeletonGraphic>();
    // Without data nothing is built and nothing plays.
    graphic->Initialize(true);
    EXPECT_FALSE(graphic->IsValid());
    EXPECT_EQ(graphic->SetAnimation(0, "idle", true), nullptr);

    graphic->SetSkeletonDataAsset(Hero());
    graphic->SetStartingAnimation("idle");
    graphic->SetStartingLoop(true);
    // Nothing is built yet, so this builds even without overwrite.
    graphic->Initialize(false);
    ASSERT_TRUE(graphic->IsValid());
    ASSERT_NE(graphic->GetCurrent(0), nullptr);
    EXPECT_EQ(graphic->GetCurrent(0)->animation, "idle");
    EXPECT_TRUE(graphic->GetCurrent(0)->loop);
    EXPECT_EQ(graphic->GetCurrent(0)->duration, 1);
    graphic->AdvanceTime(0.5f);
    // Without overwrite a built skeleton stays as it is.
    graphic->Initialize(false);
    // A rebuild would have set the starting animation again and put the track time back to 0.
    EXPECT_EQ(graphic->GetCurrent(0)->trackTime, 0.5f);

    // Hero has no "run", and track 1 is refused even for an animation it does have. Neither
    // refusal disturbs what plays on track 0.
    EXPECT_EQ(graphic->SetAnimation(0, "run", true), nullptr);
    EXPECT_EQ(graphic->SetAnimation(1, "attack", true), nullptr);
    EXPECT_EQ(graphic->GetCurrent(1), nullptr);
    EXPECT_EQ(graphic->GetCurrent(0)->animation, "idle");

    // A listener may set the next animation; the new one starts from 0.
    Hook chain = graphic->AddCompleteListener([graphic](const TrackEntry& e) {
        if (e.animation == "attack") graphic->SetAnimation(0, "idle", true);
    });
    graphic->SetAnimation(0, "attack", false);
    // Passes the 0.5 s end, so the listener swaps in "idle" during this call. The 0.1 s left over
    // is not carried into it, as the time was added to the old entry before the listener ran.
    graphic->AdvanceTime(0.6f);
    EXPECT_EQ(graphic->GetCurrent(0)->animation, "idle");
    EXPECT_EQ(graphic->GetCurrent(0)->trackTime, 0);

    // A negative scale is kept here, whereas the time scale below refuses one.
    graphic->SetSkeletonScaleX(-graphic->skeletonScaleX());
    EXPECT_EQ(graphic->skeletonScaleX(), -1);
    graphic->SetTimeScale(-1);
    EXPECT_EQ(graphic->timeScale(), 1);
    Shader::Register("Test/Skeleton", {});
    auto material = Material::Create("Test/Skeleton");
    graphic->SetMaterial(material);
    EXPECT_EQ(graphic->materialForRendering(), material);

    graphic->Clear();
    EXPECT_FALSE(graphic->IsValid());
    EXPECT_EQ(graphic->GetCurrent(0), nullptr);
    // Clear drops only what was built, so a later Initialize can build again from the same data.
    EXPECT_NE(graphic->skeletonDataAsset(), nullptr);
}

// Frames last 0.1 s here, so four reach 0.4, short of the 0.5 s end, and two more reach 0.6.
// Neither check falls on the end itself, where rounding of the summed frame times could decide the
// result.
TEST(SkeletonGraphic, FramesMoveItByTheScaledTime) {
    test::FreshEngine engine(10);
    SkeletonGraphic& graphic = Graphic();
    int completions = 0;
    Hook hook = graphic.AddCompleteListener([&completions](const TrackEntry&) { ++completions; });
    graphic.SetAnimation(0, "attack", false);
    Engine::Step(4);
    EXPECT_EQ(completions, 0);
    Engine::Step(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tez::platform
