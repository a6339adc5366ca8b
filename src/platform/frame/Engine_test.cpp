/*
 * Drives the engine frame by frame and compares what ran, in which order and at what time, with
 * expected lists and clock values. Each test opens with a FreshEngine, whose manual clock makes
 * the times exact; one test swaps in the real clock. Probe components, hooks, routines and timed
 * calls append text to a shared log, so a pass that is missing, repeated or out of order shows up
 * as a different list. The large table case by case changes the set of callbacks while a step is
 * under way and looks at that step and the next one.
 */
#include "platform/frame/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame/FaultReport.h"
#include "platform/frame/Routine.h"
#include "platform/frame/TimedCalls.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

using test::FreshEngine;

using Log = std::vector<std::string>;

// Probe that writes its name and the callback's name to a log it does not own, so the log has to
// outlive the component. The public function members let a test run code inside a callback. In
// each callback that has one, the entry is written first, so it is there even if the function
// throws or removes the component.
class Recorder : public Component {
  public:
    Recorder(Log* log, std::string name, bool logFixed = false)
        : log_(log), name_(std::move(name)), logFixed_(logFixed) {}
    std::function<void()> onUpdate;
    // Off by default, so the expected lists hold late entries only for recorders that ask for
    // them.
    bool logLate = false;
    std::function<void()> onLate;
    // Called by name (timed calls).
    void Ping() {
        log_->push_back(name_ + ".Ping");
        if (onPing) onPing();
    }
    std::function<void()> onPing;
    // Ties the text "Ping" to the method, which is how the timed calls below name it.
    static void BindMethods(MethodTable<Recorder>& t) { t.Class("Recorder").Method("Ping", &Recorder::Ping); }

  protected:
    void Start() override { log_->push_back(name_ + ".Start"); }
    void Update() override {
        log_->push_back(name_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (logLate) log_->push_back(name_ + ".LateUpdate");
        if (onLate) onLate();
    }
    void FixedUpdate() override {
        if (logFixed_) log_->push_back(name_ + ".FixedUpdate");
    }

  private:
    Log* log_;
    std::string name_;
    bool logFixed_;
};

// At 50 frames a second each frame lasts 20 ms, so five frames make 100 ms and hold one fixed step
// of 0.02 s each.
TEST(Engine, StepAdvancesTimesAndRunsFixedSteps) {
    FreshEngine fresh;
    Engine::SetTargetFrameRate(50);
    int fixedCalls = 0;
    double fixedDelta = 0;
    Hook hook = Engine::AddFixedStepHook([&] {
        ++fixedCalls;
        fixedDelta = Engine::DeltaTime();
        // The flag is checked from inside the hook because it holds only while a fixed step runs;
        // after Step it must read false again.
        EXPECT_TRUE(Engine::InFixedStep());
    });

    Engine::Step(5);
    EXPECT_EQ(Engine::FrameCount(), 5);
    EXPECT_EQ(Engine::UnscaledTimeNanoseconds(), 100'000'000);
    EXPECT_EQ(Engine::TimeNanoseconds(), 100'000'000);
    EXPECT_DOUBLE_EQ(Engine::DeltaTime(), 0.02);
    EXPECT_EQ(fixedCalls, 5);
    EXPECT_DOUBLE_EQ(fixedDelta, 0.02);
    EXPECT_FALSE(Engine::InFixedStep());

    // A slower frame holds two fixed steps.
    Engine::SetTargetFrameRate(25);
    // At 25 frames a second the frame lasts 40 ms and holds two fixed steps. That makes 5 + 2 = 7
    // calls, and 7 * 0.02 s = 0.14 s of fixed time.
    Engine::Step();
    EXPECT_EQ(fixedCalls, 7);
    EXPECT_DOUBLE_EQ(Engine::FixedTime(), 0.14);
}

// Two frames of 20 ms bring both clocks to 40 ms. Ten more at scale 0 leave game time there and
// run no fixed step, while real time reaches 12 * 20 = 240 ms.
TEST(Engine, TimeScaleZeroStopsGameTimeButNotRealTime) {
    FreshEngine fresh;
    Engine::SetTargetFrameRate(50);
    int fixedCalls = 0;
    Hook hook = Engine::AddFixedStepHook([&] { ++fixedCalls; });
    Engine::Step(2);

    Engine::SetTimeScale(0);
    Engine::Step(10);
    EXPECT_EQ(Engine::TimeNanoseconds(), 40'000'000);
    EXPECT_EQ(Engine::DeltaTime(), 0);
    EXPECT_EQ(fixedCalls, 2);
    EXPECT_EQ(Engine::UnscaledTimeNanoseconds(), 240'000'000);
    EXPECT_NEAR(Engine::RealtimeSinceStartup(), 0.24, 1e-9);

    Engine::SetTimeScale(0.5f);
    // Half speed turns each 20 ms frame into 10 ms of game time. Four frames add 40 ms, which is
    // two more fixed steps.
    Engine::Step(4);
    EXPECT_EQ(Engine::TimeNanoseconds(), 80'000'000);
    EXPECT_EQ(fixedCalls, 4);

    // A negative scale is stored as zero, so game time cannot run backwards.
    Engine::SetTimeScale(-3);
    EXPECT_EQ(Engine::TimeScale(), 0.0f);
}

// One frame of 10 s counts in full as real time but adds only a third of a second of game time.
// That holds 16 whole fixed steps of 20 ms, 320 ms in all, and the rest is too short for a
// seventeenth.
TEST(Engine, LongFrameCountsAtMostMaximumDeltaTimeOfGameTime) {
    FreshEngine fresh;
    Engine::StepSeconds(10);
    EXPECT_EQ(Engine::UnscaledTimeNanoseconds(), 10'000'000'000);
    EXPECT_EQ(Engine::TimeNanoseconds(), 333'333'333);
    EXPECT_EQ(Engine::FixedStepCount(), 16);
    // RealtimeSinceStartup reads the clock at the call, between frames too.
    FreshEngine::Clock().AdvanceMilliseconds(500);
    EXPECT_NEAR(Engine::RealtimeSinceStartup(), 10.5, 1e-9);
}

TEST(Engine, FrameRateFollowsVSyncThenTargetThenDefault) {
    struct Case {
        int target;
        int vsync;
        int expected;
    };
    // A vsync count above zero wins over the target and divides 60: 1 gives 60, 2 gives 30, 4
    // gives 15. Without it a target of zero or less falls back to 30, and 5000 is held to 1000.
    const Case cases[] = {
        {-1, 0, 30}, {0, 0, 30},  {45, 0, 45}, {5, 0, 5},
        {45, 1, 60}, {45, 2, 30}, {-1, 4, 15}, {5000, 0, 1000},
    };
    FreshEngine fresh;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " vsync " << c.vsync);
        Engine::SetTargetFrameRate(c.target);
        Engine::SetVSyncCount(c.vsync);
        // The getter returns the target as it was set, even 5000 or -1; only FrameRate shows the
        // rate that results.
        EXPECT_EQ(Engine::TargetFrameRate(), c.target);
        EXPECT_EQ(Engine::VSyncCount(), c.vsync);
        EXPECT_EQ(Engine::FrameRate(), c.expected);
    }
}

// Puts one callback of every kind into a single frame and fixes their order. The rate of 50 gives
// that frame exactly one fixed step, so each fixed entry appears once.
TEST(Engine, OneFrameRunsItsPassesInOrder) {
    FreshEngine fresh;
    Engine::SetTargetFrameRate(50);
    Log log;
    SceneObject* root = SceneObject::Create("root");
    root->AddComponent<Recorder>(&log, "root", true)->logLate = true;
    SceneObject::Create("child", root)->AddComponent<Recorder>(&log, "child", true)->logLate = true;
    Hook fixedHook = Engine::AddFixedStepHook([&] { log.push_back("fixed hook"); });
    Hook frameHook = Engine::AddFrameHook([&] { log.push_back("frame hook"); });
    Hook lateHook = Engine::AddLateFrameHook([&] { log.push_back("late hook"); });
    // Kept as a named local because a coroutine lambda reads its captures through the closure
    // object, which has to live until the last resume.
    auto waits = [&]() -> Routine {
        co_await NextFixedStep();
        log.push_back("fixed routine");
    };
    auto frames = [&]() -> Routine {
        co_await NextFrame();
        log.push_back("frame routine");
        // The routine is resumed a second time in the same frame, after the late hooks.
        co_await EndOfFrame();
        log.push_back("end-of-frame routine");
    };
    RoutineHandle a = RoutineHost::Persistent().Start(waits());
    RoutineHandle b = RoutineHost::Persistent().Start(frames());
    // A delay of zero makes the call due in this frame, yet it waits for its own place after the
    // updates, the frame hook and the routine.
    TimedCalls::Invoke(root->GetComponent<Recorder>(), "Ping", 0);
    // One load frame lets the load finish inside the single step, so its entry can be expected
    // first.
    Scenes::SetLoadFrames(1);
    Scenes::Register("Beside", [&] { log.push_back("scene built"); });
    const auto load = Scenes::LoadAsync("Beside", LoadSceneMode::Additive);

    Engine::Step();
    const Log expected = {"scene built",       "root.Start",       "child.Start",   "root.FixedUpdate",
                          "child.FixedUpdate", "fixed hook",       "fixed routine", "root.Update",
                          "child.Update",      "frame hook",       "frame routine", "root.Ping",
                          "root.LateUpdate",   "child.LateUpdate", "late hook",     "end-of-frame routine"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(load->IsDone());
}

// What is added during a step runs from the next step; what is removed or destroyed during a
// step is not called again, also later in the same step.
TEST(Engine, HooksAndComponentsChangedDuringAStep) {
    // What one case works on. Hooks and components point at the log in here, so they are let go
    // before the object leaves scope.
    struct World {
        Log log;
        std::vector<Hook> hooks;
        std::vector<SceneObject*> objects;
        // A recorder that also logs its late pass.
        Recorder* LateRecorder(SceneObject* o, const std::string& name) {
            Recorder* r = o->AddComponent<Recorder>(&log, name);
            r->logLate = true;
            return r;
        }
        // Logs the name before running the extra function, so a hook that removes itself or throws
        // still leaves its entry.
        Hook Named(const std::string& name, std::function<void()> extra = {}) {
            return Engine::AddFrameHook([this, name, extra] {
                log.push_back(name);
                if (extra) extra();
            });
        }
    };
    struct Case {
        const char* name;
        std::function<void(World&)> setUp;
        Log firstStep;
        Log secondStep;
    };
    const Case cases[] = {
        {"a hook added by a hook runs from the next step",
         [](World& w) {
             w.hooks.push_back(w.Named("A", [&w] {
                 // The size is 1 only during the first step; once B is in the list the guard stops
                 // A from adding another in the second step.
                 if (w.hooks.size() == 1) w.hooks.push_back(w.Named("B"));
             }));
         },
         {"A"},
         {"A", "B"}},
        {"a hook that removes itself runs no more",
         [](World& w) {
             w.hooks.push_back(w.Named("A", [&w] { w.hooks[0].Reset(); }));
             w.hooks.push_back(w.Named("B"));
         },
         {"A", "B"},
         {"B"}},
        {"a hook removed by an earlier one is skipped in the same step",
         [](World& w) {
             // The index is looked up when A runs, not when the lambda is made, so B is already in
             // place at 1.
             w.hooks.push_back(w.Named("A", [&w] { w.hooks[1].Reset(); }));
             w.hooks.push_back(w.Named("B"));
         },
         {"A"},
         {"A"}},
        {"a hook removed by a later one ran in this step only",
         [](World& w) {
             w.hooks.push_back(w.Named("A"));
             // A has run by the time B removes it, so its entry stays in the first list and is
             // missing from the second.
             w.hooks.push_back(w.Named("B", [&w] { w.hooks[0].Reset(); }));
         },
         {"A", "B"},
         {"B"}},
        {"a hook whose owner is destroyed mid-step is skipped",
         [](World& w) {
             auto owner = std::make_shared<Hook>();
             // The local pointer ends with setUp, which leaves B's Hook owned through A's
             // callback. Dropping it there has to silence B in the same step, though nothing
             // called Reset. The lambda is mutable because it changes its captured pointer.
             w.hooks.push_back(w.Named("A", [owner]() mutable { owner.reset(); }));
             *owner = w.Named("B");
         },
         {"A"},
         {"A"}},
        {"a throwing hook is reported and the step goes on",
         [](World& w) {
             // A appears in both lists: throwing neither stops B nor removes the hook that threw.
             w.hooks.push_back(w.Named("A", [] { throw std::runtime_error("bad hook"); }));
             w.hooks.push_back(w.Named("B"));
         },
         {"A", "B"},
         {"A", "B"}},
        {"an object destroyed by an earlier component is skipped",
         [](World& w) {
             // Both objects start before the first update, so b.Start is logged although b is
             // destroyed before its own update.
             SceneObject* a = SceneObject::Create("a");
             SceneObject* b = SceneObject::Create("b");
             // Held weakly: after the first step the object is gone.
             a->AddComponent<Recorder>(&w.log, "a")->onUpdate = [weak = b->Handle()] {
                 if (auto o = weak.lock()) SceneObject::Destroy(o.get());
             };
             b->AddComponent<Recorder>(&w.log, "b");
         },
         {"a.Start", "b.Start", "a.Update"},
         {"a.Update"}},
        {"an object deactivated by an earlier component is skipped",
         [](World& w) {
             SceneObject* a = SceneObject::Create("a");
             SceneObject* b = SceneObject::Create("b");
             SceneObject* c = SceneObject::Create("c", b);
             // The recorder sits on a child, so this also covers a parent's state reaching its
             // children. The first step turns b off and the second turns it on again, and c is
             // missing from both lists: an object shown in the middle of a step is not picked up
             // by that step.
             a->AddComponent<Recorder>(&w.log, "a")->onUpdate = [b] { b->SetActive(!b->ActiveSelf()); };
             c->AddComponent<Recorder>(&w.log, "c");
         },
         {"a.Start", "c.Start", "a.Update"},
         {"a.Update"}},
        {"a late hook added by a late hook runs from the next step",
         [](World& w) {
             w.hooks.push_back(Engine::AddLateFrameHook([&w] {
                 w.log.push_back("late A");
                 // After setUp the list holds one hook, so only the first run gets past this line
                 // and adds B.
                 if (w.hooks.size() > 1) return;
                 w.hooks.push_back(Engine::AddLateFrameHook([&w] { w.log.push_back("late B"); }));
             }));
         },
         {"late A"},
         {"late A", "late B"}},
        {"an object destroyed in the late pass by an earlier component is skipped",
         [](World& w) {
             SceneObject* a = SceneObject::Create("a");
             SceneObject* b = SceneObject::Create("b");
             // Both updates are already logged when this runs, so only the late entry of b is
             // missing.
             w.LateRecorder(a, "a")->onLate = [weak = b->Handle()] {
                 if (auto o = weak.lock()) SceneObject::Destroy(o.get());
             };
             w.LateRecorder(b, "b");
         },
         {"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate"},
         {"a.Update", "a.LateUpdate"}},
        {"a component removed by an earlier one is called no more, also in the late pass",
         [](World& w) {
             SceneObject* a = SceneObject::Create("a");
             SceneObject* b = SceneObject::Create("b");
             // Attached before the recorder on a, yet a is expected first: the passes follow the
             // order of the objects, not the order in which the components were added.
             Recorder* rb = w.LateRecorder(b, "b");
             w.LateRecorder(a, "a")->onUpdate = [b, rb] { b->RemoveComponent(rb); };
         },
         {"a.Start", "b.Start", "a.Update", "a.LateUpdate"},
         {"a.Update", "a.LateUpdate"}},
        {"a component that removes itself finishes its call",
         [](World& w) {
             SceneObject* a = SceneObject::Create("a");
             Recorder* ra = w.LateRecorder(a, "a");
             ra->onUpdate = [&w, a, ra] {
                 a->RemoveComponent(ra);
                 // Reads the component and the lambda's own captures after the removal, so both
                 // must survive until the call returns. The component no longer has an object by
                 // then, and its late pass in the same step is left out.
                 w.log.push_back(ra->Object() == nullptr ? "removed" : "still there");
             };
         },
         {"a.Start", "a.Update", "removed"},
         {}},
        {"an object created in Update has its first late pass in the next step",
         [](World& w) {
             SceneObject* a = SceneObject::Create("a");
             a->AddComponent<Recorder>(&w.log, "a")->onUpdate = [&w] {
                 // Makes sure only one object is created, since this update runs again in the
                 // second step.
                 if (!w.objects.empty()) return;
                 w.objects.push_back(SceneObject::Create("n"));
                 w.LateRecorder(w.objects.back(), "n");
             };
         },
         {"a.Start", "a.Update"},
         {"n.Start", "a.Update", "n.Update", "n.LateUpdate"}},
        {"a timed call made by a timed call runs from the next step",
         [](World& w) {
             Recorder* r = SceneObject::Create("a")->AddComponent<Recorder>(&w.log, "a");
             // Asks for itself again with no delay. If such a call were taken up in the same step,
             // the step would not end.
             r->onPing = [r] { TimedCalls::Invoke(r, "Ping", 0); };
             TimedCalls::Invoke(r, "Ping", 0);
         },
         {"a.Start", "a.Update", "a.Ping"},
         {"a.Update", "a.Ping"}},
        {"a timed call cancelled by an earlier one is skipped in the same step",
         [](World& w) {
             Recorder* a = SceneObject::Create("a")->AddComponent<Recorder>(&w.log, "a");
             Recorder* b = SceneObject::Create("b")->AddComponent<Recorder>(&w.log, "b");
             a->onPing = [b] { TimedCalls::CancelInvoke(b, "Ping"); };
             TimedCalls::Invoke(a, "Ping", 0);
             // Repeating, so a cancel that only skipped the current call would show up as b.Ping
             // in the second step. The call on a is made once, which is why a.Ping is missing
             // there too.
             TimedCalls::InvokeRepeating(b, "Ping", 0, 0.01);
         },
         {"a.Start", "b.Start", "a.Update", "b.Update", "a.Ping"},
         {"a.Update", "b.Update"}},
        {"a timed call whose object an earlier one destroyed is skipped",
         [](World& w) {
             Recorder* a = SceneObject::Create("a")->AddComponent<Recorder>(&w.log, "a");
             SceneObject* b = SceneObject::Create("b");
             Recorder* rb = b->AddComponent<Recorder>(&w.log, "b");
             a->onPing = [weak = b->Handle()] {
                 if (auto o = weak.lock()) SceneObject::Destroy(o.get());
             };
             TimedCalls::Invoke(a, "Ping", 0);
             // No cancel is asked for here: destroying the object has to end its repeating call.
             TimedCalls::InvokeRepeating(rb, "Ping", 0, 0.01);
         },
         {"a.Start", "b.Start", "a.Update", "b.Update", "a.Ping"},
         {"a.Update"}},
        {"a timed call of a component removed in Update is dropped",
         [](World& w) {
             SceneObject* a = SceneObject::Create("a");
             Recorder* ra = a->AddComponent<Recorder>(&w.log, "a");
             ra->onUpdate = [a, ra] { a->RemoveComponent(ra); };
             // Due at once, but updates run before timed calls, so the component is already
             // removed when its turn comes.
             TimedCalls::InvokeRepeating(ra, "Ping", 0, 0.01);
         },
         {"a.Start", "a.Update"},
         {}},
        {"an object created by a component is first called in the next step",
         [](World& w) {
             SceneObject* a = SceneObject::Create("a");
             a->AddComponent<Recorder>(&w.log, "a")->onUpdate = [&w] {
                 // Same guard as for the late pass above; this recorder leaves late logging off,
                 // so only Start and Update are expected.
                 if (!w.objects.empty()) return;
                 w.objects.push_back(SceneObject::Create("n"));
                 w.objects.back()->AddComponent<Recorder>(&w.log, "n");
             };
         },
         {"a.Start", "a.Update"},
         {"n.Start", "a.Update", "n.Update"}},
    };
    // Every case gets its own engine, capture and world, so hooks or objects of one cannot reach
    // the next. The log is emptied between the steps so that the second list shows that step
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine fresh;
        test::LogCapture capture;
        World w;
        c.setUp(w);
        Engine::Step();
        EXPECT_EQ(w.log, c.firstStep);
        w.log.clear();
        Engine::Step();
        EXPECT_EQ(w.log, c.secondStep);
        // The hooks go first, then the scene objects, while the log they write to still exists.
        w.hooks.clear();
        SceneObject::ResetForTests();
    }
}

// Kinds for the frame driver's choice of whom to call: an update of a class's own that goes on
// to the empty one it overrides, a late pass inherited from a class between, and none at all.
class UpdatesThenBase : public Component {
  public:
    explicit UpdatesThenBase(Log* log) : log_(log) {}

  protected:
    void Update() override {
        log_->push_back("own.Update");
        Component::Update();
    }

  private:
    Log* log_;
};
class LatePass : public Component {
  public:
    explicit LatePass(Log* log) : log_(log) {}

  protected:
    void LateUpdate() override { log_->push_back(name_ + ".LateUpdate"); }
    std::string name_ = "late";

  private:
    Log* log_;
};
// Overrides no callback itself and only changes the name, so its log entry shows that an inherited
// late pass counts as the class's own.
class InheritsLatePass : public LatePass {
  public:
    explicit InheritsLatePass(Log* log) : LatePass(log) { name_ = "inherited"; }
};
class NoFrameHooks : public Component {};

// Checks first which passes each class is listed for, then that three steps call exactly those.
TEST(Engine, EachFramePassCallsTheComponentsWhoseClassHasThatHook) {
    FreshEngine engine;
    Log log;
    SceneObject* o = SceneObject::Create("o");
    Component* own = o->AddComponent<UpdatesThenBase>(&log);
    Component* late = o->AddComponent<InheritsLatePass>(&log);
    Component* none = o->AddComponent<NoFrameHooks>();
    EXPECT_TRUE(own->HasOwn(Component::kUpdate));
    EXPECT_FALSE(own->HasOwn(Component::kLateUpdate));
    EXPECT_TRUE(late->HasOwn(Component::kLateUpdate));
    EXPECT_FALSE(late->HasOwn(Component::kUpdate));
    EXPECT_FALSE(none->HasOwn(Component::kUpdate) || none->HasOwn(Component::kLateUpdate) ||
                 none->HasOwn(Component::kFixedUpdate));
    // An update that goes on to the empty one is still its class's own, frame after frame.
    Engine::Step(3);
    EXPECT_EQ(log, (Log{"own.Update", "inherited.LateUpdate", "own.Update", "inherited.LateUpdate",
                        "own.Update", "inherited.LateUpdate"}));
    // Hidden and shown between frames, the lists follow.
    log.clear();
    // Hiding the object silences both components. After it is shown again with the late one
    // disabled, only the update is left, so the two switches work separately.
    o->SetActive(false);
    Engine::Step();
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    late->SetEnabled(false);
    Engine::Step();
    EXPECT_EQ(log, (Log{"own.Update"}));
}

// Throws from an update, a pause listener and a frame hook. Two steps give two reports each for
// the update and the hook, and the single pause gives one.
TEST(Engine, ThrowingCallbacksAreReportedAndTheRunGoesOn) {
    FreshEngine fresh;
    test::LogCapture capture;
    SceneObject* o = SceneObject::Create("o");
    Log log;
    o->AddComponent<Recorder>(&log, "o")->onUpdate = [] { throw std::runtime_error("update failed"); };
    Hook pause = Engine::AddPauseListener([](bool) { throw std::logic_error("pause failed"); });
    bool secondHeard = false;
    // Added after the listener that throws, so hearing the pause proves that the notification went
    // on past it.
    Hook pause2 = Engine::AddPauseListener([&](bool paused) { secondHeard = paused; });
    // Not derived from std::exception, so there is no message to quote and the report says
    // "unknown exception".
    Hook frame = Engine::AddFrameHook([] { throw 42; });

    Engine::Step(2);
    Engine::NotifyApplicationPause(true);
    EXPECT_EQ(Engine::FrameCount(), 2);
    EXPECT_TRUE(secondHeard);
    EXPECT_EQ(capture.Count(LogType::Exception, "Update: update failed"), 2);
    EXPECT_EQ(capture.Count(LogType::Exception, "frame hook: unknown exception"), 2);
    EXPECT_EQ(capture.Count(LogType::Exception, "pause listener: pause failed"), 1);

    // The game's sink takes the reports once installed.
    std::vector<std::string> sunk;
    FaultReport::SetSink([&](const std::string& text) { sunk.push_back(text); });
    Engine::Step();
    // The update's report comes first because component updates run before the frame hooks.
    EXPECT_EQ(sunk, (std::vector<std::string>{"Update: update failed", "frame hook: unknown exception"}));
}

TEST(Engine, NotificationsReachTheirListenersWhileHeld) {
    FreshEngine fresh;
    Log log;
    Hook pause = Engine::AddPauseListener([&](bool p) { log.push_back(p ? "paused" : "resumed"); });
    Hook focus = Engine::AddFocusListener([&](bool f) { log.push_back(f ? "focus" : "blur"); });
    Hook memory = Engine::AddLowMemoryListener([&] { log.push_back("low memory"); });

    Engine::NotifyApplicationPause(true);
    EXPECT_TRUE(Engine::ApplicationPaused());
    Engine::NotifyApplicationFocus(false);
    EXPECT_FALSE(Engine::ApplicationFocused());
    Engine::NotifyLowMemory();
    pause.Reset();
    EXPECT_FALSE(pause.Active());
    EXPECT_TRUE(focus.Active());
    // The paused state still changes when no listener is left; the log merely gets no "resumed"
    // entry.
    Engine::NotifyApplicationPause(false);
    EXPECT_FALSE(Engine::ApplicationPaused());
    EXPECT_EQ(log, (Log{"paused", "blur", "low memory"}));
}

// Asking to quit inside a frame only marks it. The later hook still logs "frame 3", IsQuitting
// stays false until the frame is over, and two requests reach the listener once.
TEST(Engine, QuitAskedInAFrameEndsItThenRunReturns) {
    FreshEngine fresh;
    Engine::SetTargetFrameRate(100);
    Log log;
    int quits = 0;
    Hook quit = Engine::AddQuitListener([&] { ++quits; });
    Hook first = Engine::AddFrameHook([&] {
        if (Engine::FrameCount() == 3) {
            Engine::Quit();
            Engine::Quit();
            EXPECT_FALSE(Engine::IsQuitting());
        }
    });
    Hook second =
        Engine::AddFrameHook([&] { log.push_back("frame " + std::to_string(Engine::FrameCount())); });

    Engine::Run();
    EXPECT_EQ(log, (Log{"frame 1", "frame 2", "frame 3"}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Engine::IsQuitting());
    // The manual clock slept the frame intervals.
    EXPECT_EQ(Engine::UnscaledTimeNanoseconds(), 20'000'000);

    // Outside a frame a quit is carried out at once, and only once.
    FreshEngine::Reset();
    Hook again = Engine::AddQuitListener([&] { ++quits; });
    Engine::Quit();
    Engine::Quit();
    // Goes from 1 to 2: the new listener is called once for two requests, and the one held from
    // before the reset is not called.
    EXPECT_EQ(quits, 2);
}

TEST(Engine, RunKeepsTheFrameRateOnTheRealClock) {
    FreshEngine fresh;
    // Replaces the manual clock, so Run really waits; the checks on time are therefore lower
    // bounds only.
    Engine::SetClock(std::make_shared<SteadyClock>());
    Engine::SetTargetFrameRate(200);
    Hook quitter = Engine::AddFrameHook([] {
        if (Engine::FrameCount() == 5) Engine::Quit();
    });
    Engine::Run();
    EXPECT_EQ(Engine::FrameCount(), 5);
    // Four waits of 5 ms lie between the first frame and the fifth.
    EXPECT_GE(Engine::UnscaledTime(), 0.019);
    // The frame's time stands still while the other is read from the clock at the call, so it can
    // only be equal or later.
    EXPECT_GE(Engine::RealtimeSinceStartup(), Engine::UnscaledTime());
}

}  // namespace
}  // namespace tez::platform
