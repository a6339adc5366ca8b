/*
 * Checks the particle system's clock, flags and particle count. Time is moved by hand through
 * AdvanceTime and Simulate in the first two tests, and by engine frames in the last. Effect builds
 * the system they share, so the expected counts follow from its 2 s duration, 1 s lifetime and
 * rate of 10.
 */
#include "platform/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

// 2 s of emission at 10 particles a second, each living 1 s: 10 alive while it emits.
ParticleSystem& Effect(const char* name = "effect", SceneObject* parent = nullptr) {
    auto* system = SceneObject::Create(name, parent)->AddComponent<ParticleSystem>();
    system->SetDuration(2);
    system->SetStartLifetime(1);
    system->SetRateOverTime(10);
    return *system;
}

// Each case plays a fresh system for some time, may then simulate and play again, and compares the
// resulting state. The delay case shows the arithmetic: at time 1.5 with delay 1, emission ran
// from 1 to 1.5, which makes 5 particles.
TEST(ParticleSystem, SimulateWithAndWithoutRestart) {
    test::FreshEngine engine;
    struct Case {
        const char* name;
        bool loop;
        float delay;
        bool emission;
        float speed;
        float played;    // seconds of frames after Play
        float simulate;  // seconds; negative: no Simulate
        bool restart;
        bool playAfter;
        float time;
        bool playing, paused;
        int count;
    };
    // The two cases without loop share an end at 3 s, duration plus lifetime. Simulating 5 s is
    // cut to 3 and stops the system, while 2.5 s stays paused with the particles emitted from 1.5
    // to 2 still counted.
    const Case cases[] = {
        {"restart: from 0 to the simulated time, paused", true, 0, true, 1, 1.5f, 0.5f, true, false, 0.5f,
         false, true, 5},
        {"no restart: goes on from where it was", true, 0, true, 1, 1.5f, 0.5f, false, false, 2, false, true,
         10},
        {"0 s with restart, then Play: from the start", true, 0, true, 1, 1.5f, 0, true, true, 0, true, false,
         0},
        {"without loop, past its end: stopped at the end", false, 0, true, 1, 0, 5, true, false, 3, false,
         false, 0},
        {"without loop, emission over, particles still alive", false, 0, true, 1, 0, 2.5f, true, false, 2.5f,
         false, true, 5},
        {"looping: keeps emitting", true, 0, true, 1, 0, 5, true, false, 5, false, true, 10},
        {"start delay: nothing emitted before it", true, 1, true, 1, 0, 1.5f, true, false, 1.5f, false, true,
         5},
        {"emission off: no particles", true, 0, false, 1, 0, 1, true, false, 1, false, true, 0},
        {"simulation speed 2 while playing", true, 0, true, 2, 0.25f, -1, false, false, 0.5f, true, false, 5},
        {"simulation speed 0 stands still", true, 0, true, 0, 1, -1, false, false, 0, true, false, 0},
        {"Simulate ignores the simulation speed", true, 0, true, 2, 0, 0.5f, true, false, 0.5f, false, true,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = Effect();
        system.SetLoop(c.loop);
        system.SetStartDelay(c.delay);
        system.SetEmissionEnabled(c.emission);
        system.SetSimulationSpeed(c.speed);
        // The system already plays from Awake, so this call changes nothing and time still counts
        // from 0.
        system.Play();
        system.AdvanceTime(c.played);
        if (c.simulate >= 0) system.Simulate(c.simulate, true, c.restart);
        // After Simulate the system is paused, so this resumes it without a rewind; the time of 0
        // in that case comes from the restart.
        if (c.playAfter) system.Play();
        EXPECT_NEAR(system.time(), c.time, 1e-5f);
        EXPECT_EQ(system.isPlaying(), c.playing);
        EXPECT_EQ(system.isPaused(), c.paused);
        EXPECT_EQ(system.particleCount(), c.count);
        // Each case gets its own object, so no time or flag carries over into the next.
        SceneObject::Destroy(system.Object());
    }
}

TEST(ParticleSystem, StopClearAndTheSystemsBelow) {
    test::FreshEngine engine;
    ParticleSystem& root = Effect("root");
    ParticleSystem& child = Effect("child", root.Object());
    // The child is inactive to show that calls with children reach it all the same.
    child.Object()->SetActive(false);
    root.Simulate(1.5f);
    EXPECT_TRUE(child.isPaused());
    // At time 1.5 the particles emitted from 0.5 to 1.5 are alive, 10 of them.
    EXPECT_EQ(child.particleCount(), 10);

    root.Clear(false);
    EXPECT_EQ(root.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 10);
    // Both systems are paused here, so they resume at 1.5 and the root keeps its clear mark. After
    // 0.3 s more, only what was emitted from 1.5 to 1.8 counts: 3 particles.
    root.Play();
    root.AdvanceTime(0.3f);
    EXPECT_EQ(root.particleCount(), 3);

    root.Stop();
    EXPECT_TRUE(root.isStopped());
    EXPECT_TRUE(child.isStopped());
    EXPECT_EQ(root.particleCount(), 0);
    // A stopped system plays again from its start.
    root.Play(false);
    EXPECT_EQ(root.time(), 0);
    // The call without children leaves the child stopped.
    EXPECT_TRUE(child.isStopped());

    // Speeds below 0 or no number are ignored.
    root.SetSimulationSpeed(-1);
    root.SetSimulationSpeed(NAN);
    EXPECT_EQ(root.simulationSpeed(), 1);

    // The renderer is looked up at each call, so one added later is found.
    EXPECT_EQ(root.Renderer(), nullptr);
    auto* renderer = root.Object()->AddComponent<ParticleSystemRenderer>();
    EXPECT_EQ(root.Renderer(), renderer);
    renderer->SetSortingOrder(606);
    renderer->SetEnabled(false);
    EXPECT_EQ(root.Renderer()->sortingOrder(), 606);
    // Disabling the renderer does not hide it from the lookup.
    EXPECT_FALSE(root.Renderer()->Enabled());
}

// No call to Play is made: the system starts in Awake, with the default setting.
TEST(ParticleSystem, PlaysOnAwakeOnGameTime) {
    test::FreshEngine engine(10);
    ParticleSystem& system = Effect();
    system.SetSimulationSpeed(0.5f);
    EXPECT_TRUE(system.isPlaying());
    Engine::Step(10);
    // Ten frames of 0.1 s make 1 s of game time, halved by the simulation speed.
    EXPECT_NEAR(system.time(), 0.5f, 1e-4f);
    Engine::SetTimeScale(0);
    Engine::Step(10);
    // With the time scale at 0 a frame lasts 0 s, which AdvanceTime ignores, so the system stands
    // still yet keeps playing.
    EXPECT_NEAR(system.time(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace tez::platform
