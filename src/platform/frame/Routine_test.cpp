/*
 * Exercises routines on a real engine stepped by hand, using frame numbers as the measure of time.
 * The tests cover when each kind of wait resumes, nesting, exceptions, handle ownership and the
 * ways a host ends its routines. Tracker objects inside the coroutine bodies show when frames are
 * really destroyed, and LogCapture counts the reports and warnings. Many bodies are lambdas that
 * capture test locals by reference, so a routine must end before those locals do; the handles or a
 * reset take care of that.
 */
#include "platform/frame/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/frame/FaultReport.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// 20 ms frames: one fixed step per frame.
struct FreshEngine : test::FreshEngine {
    // 50 frames a second make 1000 / 50 = 20 ms per frame, the figure behind the frame numbers
    // expected below.
    FreshEngine() : test::FreshEngine(50) {}
};

// Counts its destruction, to show that a routine's frame (and so its locals) is gone.
struct Tracker {
    explicit Tracker(int* destroyed) : destroyed_(destroyed) {}
    ~Tracker() { ++*destroyed_; }
    int* destroyed_;
};

// The awaiter is a parameter and so is kept in the coroutine's frame, where the runner's pointer
// to its wait stays valid during the suspension.
Routine WaitOnce(WaitAwaiter wait, int64_t* resumedAt) {
    co_await std::move(wait);
    *resumedAt = Engine::FrameCount();
}

TEST(Routine, EachWaitResumesInItsFrame) {
    struct Case {
        const char* name;
        std::function<WaitAwaiter()> wait;
        float timeScale;
        int64_t resumedAt;  // frame number, -1 for not within 20 frames
    };
    // At 20 ms a frame, 0.1 s is due after 100 / 20 = 5 frames. At half speed a frame adds only 10
    // ms of game time, which makes 10 frames; at scale 0 it adds nothing, so the wait is not over
    // within the 20 steps and -1 remains.
    const Case cases[] = {
        {"next frame", [] { return NextFrame(); }, 1, 1},
        {"end of frame", [] { return EndOfFrame(); }, 1, 1},
        {"next fixed step", [] { return NextFixedStep(); }, 1, 1},
        {"0.1 s of game time", [] { return WaitSeconds(0.1); }, 1, 5},
        {"0.1 s at half speed", [] { return WaitSeconds(0.1); }, 0.5f, 10},
        {"no time still waits a frame", [] { return WaitSeconds(0); }, 1, 1},
        {"game time stands still while paused", [] { return WaitSeconds(0.1); }, 0, -1},
        {"fixed steps stand still while paused", [] { return NextFixedStep(); }, 0, -1},
        {"real time runs while paused", [] { return WaitRealSeconds(0.1); }, 0, 5},
        {"frames run while paused", [] { return NextFrame(); }, 0, 1},
        {"a condition", [] { return WaitUntil([] { return Engine::FrameCount() >= 3; }); }, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine fresh;
        Engine::SetTimeScale(c.timeScale);
        int64_t resumedAt = -1;
        RoutineHandle h = RoutineHost::Persistent().Start(WaitOnce(c.wait(), &resumedAt));
        EXPECT_TRUE(h.IsRunning());
        // Stops at the first resumption; the limit of 20 ends the cases that are expected to keep
        // waiting.
        for (int i = 0; i < 20 && resumedAt < 0; ++i) Engine::Step();
        EXPECT_EQ(resumedAt, c.resumedAt);
        // WaitOnce has nothing left to do after its wait, so the handle is still running only in
        // the cases that expect -1.
        EXPECT_EQ(h.IsRunning(), c.resumedAt < 0);
    }
}

TEST(Routine, StartRunsToTheFirstWaitAndLaterWaitsRunFromTheNextPass) {
    FreshEngine fresh;
    std::vector<std::string> log;
    // `name` is copied into the frame, but `log` is reached through the lambda object, which a
    // coroutine lambda does not copy. `body` is therefore declared before `handles`, so that it
    // outlives the routines.
    auto body = [&](std::string name) -> Routine {
        log.push_back(name + " start @" + std::to_string(Engine::FrameCount()));
        co_await NextFrame();
        log.push_back(name + " frame @" + std::to_string(Engine::FrameCount()));
        co_await EndOfFrame();
        log.push_back(name + " end @" + std::to_string(Engine::FrameCount()));
        co_await EndOfFrame();
        log.push_back(name + " end again @" + std::to_string(Engine::FrameCount()));
    };
    std::vector<RoutineHandle> handles;
    // Frame hooks run before the routine pass of the same frame. "late" thus begins its wait in
    // frame 1 ahead of that pass, and must not be resumed by it.
    Hook hook = Engine::AddFrameHook([&] {
        if (Engine::FrameCount() == 1) handles.push_back(RoutineHost::Persistent().Start(body("late")));
    });
    handles.push_back(RoutineHost::Persistent().Start(body("early")));
    Engine::Step(3);
    // In frame 2 "early end again" comes before "late end" because "early" queued its second
    // end-of-frame wait during frame 1, while "late" queued its first one only in the frame pass
    // of frame 2.
    const std::vector<std::string> expected = {
        "early start @0", "late start @1",      "early frame @1", "early end @1",
        "late frame @2",  "early end again @2", "late end @2",    "late end again @3",
    };
    EXPECT_EQ(log, expected);
    // Both routines ran to their end, so none is alive although the handles still exist.
    EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

// Two waits put the end of the child at frame 2 when it starts in frame 0. With `fail` set, the
// exception leaves the child there and is stored in its promise until the parent's co_await throws
// it.
Routine Child(std::vector<std::string>* log, bool fail) {
    log->push_back("child @" + std::to_string(Engine::FrameCount()));
    co_await NextFrame();
    co_await NextFrame();
    if (fail) throw std::runtime_error("child failed");
    log->push_back("child done @" + std::to_string(Engine::FrameCount()));
}

Routine Parent(std::vector<std::string>* log, bool childFails, bool catchIt) {
    log->push_back("parent @" + std::to_string(Engine::FrameCount()));
    if (catchIt) {
        try {
            co_await Child(log, childFails);
        } catch (const std::exception& e) {
            log->push_back(std::string("caught ") + e.what());
        }
    } else {
        co_await Child(log, childFails);
    }
    log->push_back("parent goes on @" + std::to_string(Engine::FrameCount()));
}

// The parent's next line carries the same frame number as the child's last one, since the child's
// end resumes the parent directly without going through a waiting list.
TEST(Routine, NestedRoutineRunsInsideTheOuterOne) {
    struct Case {
        const char* name;
        bool childFails;
        bool catchIt;
        std::vector<std::string> log;
        int reports;
    };
    const Case cases[] = {
        {"the outer one goes on in the frame the inner one ends",
         false,
         false,
         {"parent @0", "child @0", "child done @2", "parent goes on @2"},
         0},
        {"the inner one's exception reaches the outer co_await",
         true,
         true,
         {"parent @0", "child @0", "caught child failed", "parent goes on @2"},
         0},
        {"uncaught, it ends the outer routine and is reported once",
         true,
         false,
         {"parent @0", "child @0"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine fresh;
        test::LogCapture capture;
        std::vector<std::string> log;
        RoutineHandle h = RoutineHost::Persistent().Start(Parent(&log, c.childFails, c.catchIt));
        Engine::Step(3);
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(h.IsRunning());
        // Only the outermost routine's exception is reported. The child's own copy is not, which
        // keeps the uncaught case at one report instead of two.
        EXPECT_EQ(capture.Count(LogType::Exception, "routine: child failed"), c.reports);
    }
}

TEST(Routine, AnExceptionEndsOnlyItsRoutine) {
    FreshEngine fresh;
    test::LogCapture capture;
    int ticks = 0;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    };
    auto counting = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    auto throwingCondition = []() -> Routine {
        // This condition captures nothing, so it may stand inside the co_await; the trap described
        // at WaitUntil concerns capturing lambdas.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    };
    bool conditionCaught = false;
    auto catchingCondition = [&]() -> Routine {
        try {
            co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
        } catch (const std::runtime_error&) {
            conditionCaught = true;
        }
    };
    RoutineHandle a = RoutineHost::Persistent().Start(failing());
    RoutineHandle b = RoutineHost::Persistent().Start(counting());
    RoutineHandle c = RoutineHost::Persistent().Start(throwingCondition());
    RoutineHandle d = RoutineHost::Persistent().Start(catchingCondition());
    // The first step is enough for both failures: "failing" throws after its wait, and the
    // conditions are called for the first time in frame 1.
    Engine::Step(3);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    // One tick during Start and one in each of the three frames: 1 + 3 = 4.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(capture.Count(LogType::Exception, "routine: broken routine"), 1);
    // Two conditions threw this text, but the routine that caught it ended normally, so a single
    // report remains.
    EXPECT_EQ(capture.Count(LogType::Exception, "routine: bad condition"), 1);
    EXPECT_TRUE(conditionCaught);
    // Only the counting routine is left.
    EXPECT_EQ(RoutineRunner::RunningCount(), 1u);
}

TEST(Routine, TheHandleOwnsTheRoutine) {
    FreshEngine fresh;
    int destroyed = 0;
    int steps = 0;
    // The loop has no end, so a Tracker destructor can run only when the frame is destroyed from
    // outside.
    auto forever = [&]() -> Routine {
        Tracker t(&destroyed);
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };

    RoutineHandle stopped = RoutineHost::Persistent().Start(forever());
    Engine::Step();
    stopped.Stop();
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_EQ(destroyed, 1);
    stopped.Stop();  // twice is harmless

    { RoutineHandle dropped = RoutineHost::Persistent().Start(forever()); }
    EXPECT_EQ(destroyed, 2);

    steps = 0;
    // The temporary handle is destroyed at the end of this statement; without Detach that would
    // stop the routine after its first step.
    RoutineHost::Persistent().Start(forever()).Detach();
    Engine::Step(2);
    // One step during Start and one in each of the two frames.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(RoutineRunner::RunningCount(), 1u);

    // Moving a handle onto a running one stops the one it held.
    RoutineHandle first = RoutineHost::Persistent().Start(forever());
    RoutineHandle second = RoutineHost::Persistent().Start(forever());
    first = std::move(second);
    // The two routines stopped before, plus the one `first` held. The routine from `second` now
    // belongs to `first` and goes on.
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(first.IsRunning());
    // The detached one captures this test's locals: end it while they live.
    RoutineRunner::ResetForTests();
    // The reset ends the detached routine and the one held by `first`: 3 + 2 = 5.
    EXPECT_EQ(destroyed, 5);
}

TEST(Routine, StoppingItselfEndsAtItsNextWait) {
    FreshEngine fresh;
    std::vector<std::string> log;
    RoutineHandle self;
    auto body = [&]() -> Routine {
        // This wait is needed: the code before it runs inside Start, when `self` has not yet been
        // assigned and stopping it would do nothing.
        co_await NextFrame();
        self.Stop();
        log.push_back("after stop");
        // The frame is destroyed once this wait has been queued, so the line below is not reached.
        co_await NextFrame();
        log.push_back("never");
    };
    self = RoutineHost::Persistent().Start(body());
    Engine::Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

TEST(Routine, AnObjectHostEndsItsRoutinesWithTheObject) {
    struct Case {
        const char* name;
        std::function<void(SceneObject* parent, SceneObject* host)> change;
        // False only for a change that leaves the host active, which shows that routines are not
        // ended by just any change in the hierarchy.
        bool endsIt;
    };
    const Case cases[] = {
        {"object destroyed", [](SceneObject*, SceneObject* host) { SceneObject::Destroy(host); }, true},
        {"object deactivated", [](SceneObject*, SceneObject* host) { host->SetActive(false); }, true},
        {"parent deactivated", [](SceneObject* parent, SceneObject*) { parent->SetActive(false); }, true},
        {"parent destroyed", [](SceneObject* parent, SceneObject*) { SceneObject::Destroy(parent); }, true},
        {"deactivated and activated again",
         [](SceneObject*, SceneObject* host) {
             // Deactivation drops the token that the routine's host watches. Activating again does
             // not bring that token back, so the routine still ends.
             host->SetActive(false);
             host->SetActive(true);
         },
         true},
        {"moved under an inactive parent",
         [](SceneObject*, SceneObject* host) {
             SceneObject* inactive = SceneObject::Create("inactive");
             inactive->SetActive(false);
             host->SetParent(inactive);
         },
         true},
        {"a sibling added", [](SceneObject* parent, SceneObject*) { SceneObject::Create("s", parent); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine fresh;
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* host = SceneObject::Create("host", parent);
        int destroyed = 0;
        int steps = 0;
        auto body = [&]() -> Routine {
            Tracker t(&destroyed);
            for (;;) {
                // 100 s are 5000 frames here, far beyond the two steps made, so any ending must
                // come from the host and `steps` stays 0.
                co_await WaitSeconds(100);
                ++steps;
            }
        };
        RoutineHandle h = RoutineHost::OnObject(host).Start(body());
        Engine::Step();
        c.change(parent, host);
        // Asked before the next step: the handle notices the lost host at once, while the frames
        // themselves are destroyed only by the engine's next frame.
        EXPECT_EQ(h.IsRunning(), !c.endsIt);
        Engine::Step();
        // Gone by the end of the frame, though its wait was far from over.
        EXPECT_EQ(destroyed, c.endsIt ? 1 : 0);
        EXPECT_EQ(steps, 0);
    }
}

TEST(Routine, StopAllEndsEveryRoutineOfOneHost) {
    struct Case {
        const char* name;
        // From its own routine, "a" stops all in frame 1 before "b" has had its turn in that pass,
        // which is why that case's log has no "b 1".
        bool fromOwnRoutine;  // else from outside, between frames
        bool persistentHost;  // else the object's
        std::vector<std::string> log;
    };
    // "a" and "b" run on the host asked to stop, "other" on another one; each logs its frames.
    const Case cases[] = {
        {"an object host, from outside", false, false, {"a 1", "b 1", "other 1", "other 2"}},
        {"an object host, from its own routine",
         true,
         false,
         {"a 1", "a stops all", "a goes on to its wait", "other 1", "other 2"}},
        {"the persistent host", false, true, {"a 1", "b 1", "other 1", "other 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine fresh;
        SceneObject* object = SceneObject::Create("object");
        SceneObject* elsewhere = SceneObject::Create("elsewhere");
        // Both routines start on this one host object and so share a life token; StopAll
        // recognises them by it, or by the persistent flag in the other case.
        const RoutineHost host = c.persistentHost ? RoutineHost::Persistent() : RoutineHost::OnObject(object);
        const RoutineHost otherHost = RoutineHost::OnObject(elsewhere);
        std::vector<std::string> log;
        int destroyed = 0;
        auto ticking = [&](std::string name, bool stopsAll) -> Routine {
            Tracker t(&destroyed);
            for (int frame = 1;; ++frame) {
                co_await NextFrame();
                log.push_back(name + " " + std::to_string(frame));
                if (stopsAll && frame == 1) {
                    host.StopAll();
                    log.push_back(name + " stops all");
                    log.push_back(name + " goes on to its wait");
                }
            }
        };
        // The outer routine only awaits the inner one, which holds the Tracker. Stopping "b" must
        // therefore destroy the inner frame along with the outer.
        auto nested = [&](std::string name) -> Routine { co_await ticking(name, false); };
        RoutineHandle a = host.Start(ticking("a", c.fromOwnRoutine));
        RoutineHandle b = host.Start(nested("b"));
        RoutineHandle other = otherHost.Start(ticking("other", false));
        Engine::Step();
        if (!c.fromOwnRoutine) host.StopAll();
        EXPECT_FALSE(a.IsRunning());
        EXPECT_FALSE(b.IsRunning());
        // Also true when "a" made the call itself: its next wait came within the same step, and it
        // ended there.
        EXPECT_EQ(destroyed, 2);
        Engine::Step();
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(other.IsRunning());

        // The host takes new routines afterwards.
        RoutineHandle later = host.Start(ticking("later", false));
        Engine::Step();
        EXPECT_TRUE(later.IsRunning());
    }
}

TEST(Routine, ARoutineWhoseHostGoesMidFrameIsNotResumed) {
    FreshEngine fresh;
    SceneObject* host = SceneObject::Create("host");
    int resumed = 0;
    auto body = [&]() -> Routine {
        co_await NextFrame();
        ++resumed;
    };
    // The hook runs before the routine pass of the frame. The wait would be over in that very
    // pass, so only the host check made ahead of resuming keeps `resumed` at 0.
    Hook destroyer = Engine::AddFrameHook([&] { SceneObject::Destroy(host); });
    RoutineHandle h = RoutineHost::OnObject(host).Start(body());
    Engine::Step();
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

TEST(Routine, NoRoutineStartsOnAGoneOrInactiveHost) {
    FreshEngine fresh;
    test::LogCapture capture;
    int started = 0;
    auto body = [&]() -> Routine {
        ++started;
        co_await NextFrame();
    };
    SceneObject* inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    auto life = std::make_shared<int>(0);
    // The host holds only a weak pointer, so resetting `life` below makes it a host whose object
    // has gone.
    RoutineHost gone = RoutineHost::Of(life);
    life.reset();

    RoutineHandle a = RoutineHost::OnObject(inactive).Start(body());
    RoutineHandle b = gone.Start(body());
    RoutineHandle c = RoutineHost::OnObject(nullptr).Start(body());
    RoutineHandle d = RoutineHost::Persistent().Start(Routine());
    // Calling body() creates a frame suspended before its first line; a refused Start destroys
    // that frame unrun, so the counter does not move.
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(a.IsRunning() || b.IsRunning() || c.IsRunning() || d.IsRunning());
    // The destroyed, inactive and null hosts each warn. The empty Routine is turned away before
    // its host is checked, without a warning.
    EXPECT_EQ(capture.Count(LogType::Warning, "Routine not started"), 3);

    // Active again, the object hosts new routines.
    inactive->SetActive(true);
    // OnObject must be called again: a host made while the object was inactive has an empty token
    // and stays unusable.
    RoutineHandle e = RoutineHost::OnObject(inactive).Start(body());
    EXPECT_TRUE(e.IsRunning());
}

}  // namespace
}  // namespace tez::platform
