/*
 * Runs flights on simulated frames, with the pool calls replaced by hooks that record when each
 * particle is taken and where it is returned. Seed, canvas and screen height are set in SetUp, so
 * the bursts can be checked by exact counts and by times within a small tolerance.
 */
#include "ui/controls/FlyParticle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/frame/EngineRandom.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector2;

// Seconds in a simulated frame, also the least spread expected between the first and last particle
// of a burst.
constexpr double kFrame = 0.02;

struct FlyParticleTest : UiTestFixture {
    SceneObject* canvas = nullptr;
    std::vector<SceneObject*> created;
    std::vector<SceneObject*> returned;
    std::vector<Vector2> returnedAt;
    std::vector<double> createdAt;

    void SetUp() override {
        UiTestFixture::SetUp();
        platform::EngineRandom::InitState(7);
        canvas = Box("canvas", nullptr, 800, 600);
        UIClass::SetTopCanvas(canvas);
        TezSceneBase::screenHeight = 600;
        // Each request builds a new box, so a returned particle is not handed out again and the
        // counts stay simple.
        TezModBase::getUIComp_Buff.Install([this](const std::string&, SceneObject* parent) {
            SceneObject* o = Box("spark", parent, 8, 8);
            created.push_back(o);
            createdAt.push_back(Engine::RealtimeSinceStartup());
            return o;
        });
        TezModBase::disUIComp_Buff.Install([this](SceneObject* o) {
            returned.push_back(o);
            // The position is noted at the hand-back, when the flight has written it for the last
            // time.
            returnedAt.push_back(platform::RectTransform::Of(*o).AnchoredPosition());
        });
        // Moves the clock well above zero, which the check on the first creation time relies on.
        Engine::StepSeconds(10);
    }
    void TearDown() override {
        // The hooks capture this fixture, so they have to go before it does.
        TezModBase::getUIComp_Buff.ResetForTests();
        TezModBase::disUIComp_Buff.ResetForTests();
        UiTestFixture::TearDown();
    }
    static void Run(double seconds) {
        // The margin keeps rounding in the sum from adding a frame: 0.4 seconds make 20 steps of
        // 0.02.
        for (double t = 0; t < seconds - 1e-6; t += kFrame) Engine::StepSeconds(kFrame);
    }
    void Burst(int num) {
        SceneObject* from = Box("from", canvas, 20, 20);
        SceneObject* to = Box("to", canvas, 20, 20);
        // With the start at the origin the way is 500 long, so flights last 0.45 to 0.55 seconds,
        // after a delay of up to 0.3 and a scatter of up to 0.11.
        platform::RectTransform::Of(*to).SetAnchoredPosition({300, -400});
        FlyParticle::CreatFlyParticleByNum(
            from, to, "Prefab/Spark.prefab", 0.6f, num, 0.05f, 0, 0.3f, 10,
            [](SceneObject* o, const std::any& par) { o->SetName(std::any_cast<std::string>(par)); },
            std::string("dressed"));
    }
};

TEST_F(FlyParticleTest, BurstGoesBackToThePoolAtTheDestination) {
    Burst(5);
    EXPECT_TRUE(created.empty() || createdAt.front() >= 10);
    // Just beyond the longest delay of 0.3, so all five have been taken.
    Run(0.35);
    ASSERT_EQ(created.size(), 5u);
    for (SceneObject* o : created) EXPECT_EQ(o->Name(), "dressed");
    Run(2);
    ASSERT_EQ(returned.size(), 5u);
    // Scatter and flight time differ between the particles, yet the places match exactly because a
    // flight ends by writing the destination itself.
    for (size_t i = 1; i < returnedAt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(returnedAt[i].x, returnedAt[0].x);
        EXPECT_EQ(returnedAt[i].y, returnedAt[0].y);
    }
}

TEST_F(FlyParticleTest, SameSeedSameBurstAndNoneBelowOne) {
    Burst(0);
    Run(1);
    EXPECT_TRUE(created.empty());

    // The delays come from the engine's generator: the same seed takes the particles in the same
    // frames after the burst.
    auto offsets = [this] {
        created.clear();
        createdAt.clear();
        // Seeding again inside the lambda gives both runs the same draws; times are kept relative
        // to t0 because the second run starts later on the clock.
        platform::EngineRandom::InitState(7);
        const double t0 = Engine::RealtimeSinceStartup();
        Burst(5);
        Run(0.4);
        std::vector<double> out;
        for (double t : createdAt) out.push_back(t - t0);
        // Lets this burst land before the next one begins.
        Run(2);
        return out;
    };
    const std::vector<double> first = offsets();
    const std::vector<double> second = offsets();
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    // The tolerance covers rounding, as the same delays are subtracted at different clock
    // readings.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(first[i], second[i], 1e-6);
    // ...and spread over the delay range rather than all at once.
    EXPECT_GT(*std::max_element(first.begin(), first.end()) - *std::min_element(first.begin(), first.end()),
              kFrame);
}

TEST_F(FlyParticleTest, AFlightAcceleratesAndEndsExactlyAtTheDestination) {
    // Built without a parent, so that the flight has to move it under the top canvas.
    SceneObject* spark = Box("spark", nullptr, 8, 8);
    // A scatter of 0 leaves out the first leg, so the whole second belongs to the accelerating
    // one.
    FlyParticle::CreatFlyParticle({0, 0}, {100, -200}, spark, 1, 0);
    EXPECT_EQ(spark->Parent(), canvas);
    EXPECT_EQ(platform::RectTransform::Of(*spark).AnchorMin(), (Vector2{0, 1}));
    Engine::Step();  // the first frame only waits
    Engine::StepSeconds(0.5);
    const Vector2 half = platform::RectTransform::Of(*spark).AnchoredPosition();
    EXPECT_NEAR(half.x, 25, 1);  // (0.5)² of the way
    EXPECT_NEAR(half.y, -50, 2);
    // Together with the 0.5 above this passes the end at 1 second, with frames to spare for the
    // hand-back one frame after landing.
    Run(0.6);
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returnedAt[0].x, 100);
    EXPECT_EQ(returnedAt[0].y, -200);
}

}  // namespace
}  // namespace tez::test
