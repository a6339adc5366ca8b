/*
 * Runs the scheduler on a fresh engine in 20 ms frames and checks when timers fire, when their
 * entries leave the queue, and how frame callbacks are shared, ordered and removed. The
 * scheduler's state is static, so the Scheduler fixture clears it on both sides of a case and
 * hooks Tick to the fixed step. Timer tests move time with RunMs and compare what the actions
 * recorded; some frame callback tests call Tick directly to get exactly one pass. Actions write to
 * locals through references or pointers, so those locals must live until the last step that can
 * run them.
 */
#include "app/TimeTaskManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using platform::Engine;

// The scheduler as the game drives it: Tick in every fixed step, 20 ms frames, one fixed step
// each, so the tick counter reads 20, 40, 60 ...
struct Scheduler : test::FreshEngine {
    // The base is built first, so the engine is already fresh when the reset runs and the hook is
    // added. The reset also puts ids back to 1, which the id tests count on.
    Scheduler() : test::FreshEngine(50) {
        TimeTaskManager::ResetForTests();
        tick = Engine::AddFixedStepHook(&TimeTaskManager::Tick);
    }
    // The hook goes first, so no fixed step can reach the scheduler once its state is cleared. The
    // base class is torn down after this body.
    ~Scheduler() {
        tick.Reset();
        TimeTaskManager::ResetForTests();
    }
    // Whole frames only: the division drops a remainder, so RunMs(50) would step 2 frames, and
    // anything below 20 steps none.
    static void RunMs(int ms) { Engine::Step(ms / 20); }

    // Keeps Tick registered; dropping this hook would stop the scheduler for the rest of the case.
    platform::Hook tick;
};

// One call of a timer action: the id it was handed and the tick counter at that moment.
struct Firing {
    uint32_t id;
    uint64_t counter;
    bool operator==(const Firing&) const = default;
};

std::vector<uint64_t> Counters(const std::vector<Firing>& firings) {
    std::vector<uint64_t> out;
    for (const Firing& f : firings) out.push_back(f.counter);
    return out;
}

TEST(TimeTaskManager, TimersFireWhenDueAtMostOncePerTick) {
    struct Case {
        const char* name;
        uint32_t start, interval, loops;
        int runMs;
        std::vector<uint64_t> firedAt;  // tick counter at each firing
    };
    // The next due time counts from the previous due time, not from the tick that fired. Start 30
    // with interval 25 is due at 30 and 55, so it fires at 40 and 60; counted from the firing at
    // 40 it would be due at 65 and fire at 80. Likewise 0, 50, 100 fire at 20, 60, 100. With
    // interval 0 the entry is due again at once, yet still waits for the next tick.
    const Case cases[] = {
        {"one second, endless", 1000, 1000, 0, 3500, {1000, 2000, 3000}},
        {"three firings, the first on the next tick", 0, 50, 3, 400, {20, 60, 100}},
        {"interval 0 fires on every tick", 0, 0, 0, 100, {20, 40, 60, 80, 100}},
        {"a due time between ticks fires on the tick after it", 30, 25, 2, 200, {40, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        std::vector<Firing> firings;
        // The action reads the counter while Tick is running, so it sees the value that made the
        // timer due.
        const uint32_t id = TimeTaskManager::AddTimer(c.start, c.interval, c.loops, [&](uint32_t got) {
            firings.push_back({got, TimeTaskManager::TickCounter()});
        });
        Scheduler::RunMs(c.runMs);
        EXPECT_EQ(Counters(firings), c.firedAt);
        for (const Firing& f : firings) EXPECT_EQ(f.id, id);
        // A counted timer leaves the queue on the tick after its last firing.
        EXPECT_EQ(TimeTaskManager::QueueLength(), c.loops == 0 ? 1u : 0u);
    }
}

// The timer is due at 0 and 20. The tick at 20 fires it once although the second due time has been
// reached too, the tick at 40 fires it again, and the tick at 60 finds it used up and drops it.
TEST(TimeTaskManager, CountedTimerLeavesTheQueueOneTickAfterItsLastFiring) {
    Scheduler s;
    int fired = 0;
    (void)TimeTaskManager::AddTimer(0, 20, 2, [&](uint32_t) { ++fired; });
    Scheduler::RunMs(40);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(TimeTaskManager::QueueLength(), 1u);
    Scheduler::RunMs(20);
    EXPECT_EQ(TimeTaskManager::QueueLength(), 0u);
}

TEST(TimeTaskManager, IdsStartAtOneAndDeletingStopsATimer) {
    Scheduler s;
    std::vector<uint32_t> fired;
    auto record = [&](uint32_t id) { fired.push_back(id); };
    const uint32_t a = TimeTaskManager::AddTimer(0, 20, 0, record);
    const uint32_t b = TimeTaskManager::AddTimer(0, 20, 0, record);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    // No timer has id 0 or 99 here, so both calls must leave a and b running.
    TimeTaskManager::DelTimer(0);
    TimeTaskManager::DelTimer(99);
    Scheduler::RunMs(20);
    // Due in the same tick: the walk goes from the end of the queue.
    EXPECT_EQ(fired, (std::vector<uint32_t>{b, a}));

    // Deleting only disables the entry, so the length stays 2 until the next tick walks over it.
    TimeTaskManager::DelTimer(a);
    EXPECT_EQ(TimeTaskManager::QueueLength(), 2u);
    Scheduler::RunMs(20);
    EXPECT_EQ(fired, (std::vector<uint32_t>{b, a, b}));
    EXPECT_EQ(TimeTaskManager::QueueLength(), 1u);
    // An id is not handed out again: entry 1 has left the queue, yet the new timer gets 3.
    EXPECT_EQ(TimeTaskManager::AddTimer(0, 0, 1, record), 3u);
}

// The walk runs from the last entry to the first, which decides each case. An entry disabled
// before the walk gets to it is dropped in that same tick, leaving 1; one disabled after its turn
// stays until the next tick, leaving 2. A new entry goes behind the position the walk has already
// passed, so it first runs one tick later, ahead of the older ones.
TEST(TimeTaskManager, QueueChangedDuringATick) {
    struct Case {
        const char* name;
        // Timers "early" (added first) and "late"; the walk reaches "late" first.
        std::string lateDoes;   // "delete early", "delete self", "add"
        std::string earlyDoes;  // "delete late"
        std::vector<std::string> firstTick;
        std::vector<std::string> secondTick;
        size_t queueAfterFirst;
    };
    const Case cases[] = {
        {"a timer deleted ahead of the walk does not fire", "delete early", "", {"late"}, {"late"}, 1},
        {"a timer deleted behind the walk fired and goes next tick",
         "",
         "delete late",
         {"late", "early"},
         {"early"},
         2},
        {"a timer deleting itself goes next tick", "delete self", "", {"late", "early"}, {"early"}, 2},
        {"a timer added by an action waits for the next tick",
         "add",
         "",
         {"late", "early"},
         {"added", "late", "early"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        std::vector<std::string> log;
        // Both ids are captured by reference because each action may need the other's id, and late
        // gets its value only after early's action is built. The actions run no sooner than the
        // first tick, when both are set.
        uint32_t early = 0, late = 0;
        bool done = false;
        early = TimeTaskManager::AddTimer(0, 0, 0, [&](uint32_t) {
            log.push_back("early");
            if (c.earlyDoes == "delete late") TimeTaskManager::DelTimer(late);
        });
        late = TimeTaskManager::AddTimer(0, 0, 0, [&](uint32_t self) {
            log.push_back("late");
            // Late changes the queue on its first call only; otherwise the "add" case would queue
            // one more timer on every tick.
            if (done) return;
            done = true;
            if (c.lateDoes == "delete early") TimeTaskManager::DelTimer(early);
            if (c.lateDoes == "delete self") TimeTaskManager::DelTimer(self);
            if (c.lateDoes == "add")
                (void)TimeTaskManager::AddTimer(0, 0, 0, [&](uint32_t) { log.push_back("added"); });
        });
        Scheduler::RunMs(20);
        EXPECT_EQ(log, c.firstTick);
        EXPECT_EQ(TimeTaskManager::QueueLength(), c.queueAfterFirst);
        log.clear();
        Scheduler::RunMs(20);
        EXPECT_EQ(log, c.secondTick);
    }
}

// The queue stands empty for 60,000 ms before the second timer is added. Were its delay counted
// from a counter that had stood still that long, it would be overdue on the very next tick;
// instead it must stay silent for 980 ms and fire at 1000.
TEST(TimeTaskManager, TimerAddedToAnIdleQueueCountsItsDelayFromNow) {
    Scheduler s;
    // A timer that ran once and left the queue leaves the counter behind.
    (void)TimeTaskManager::AddTimer(0, 0, 1, [](uint32_t) {});
    Scheduler::RunMs(40);
    ASSERT_EQ(TimeTaskManager::QueueLength(), 0u);
    Scheduler::RunMs(60'000);

    int fired = 0;
    (void)TimeTaskManager::AddTimer(1000, 1000, 0, [&](uint32_t) { ++fired; });
    Scheduler::RunMs(980);
    EXPECT_EQ(fired, 0);
    Scheduler::RunMs(20);
    EXPECT_EQ(fired, 1);
    Scheduler::RunMs(2000);
    EXPECT_EQ(fired, 3);
}

// The timer fires at 1000 and 2000, then 10,000 ms pass without a tick. The first tick after the
// pause takes the counter to 12,020, so the due times 3000 to 12,000 are all overdue: ten firings,
// one in each of the next ten frames. The 20 ticks run here end at 12,400, before the next due
// time of 13,000, so there is no eleventh.
TEST(TimeTaskManager, AfterAPauseOverdueTimersCatchUpOneFiringPerTick) {
    Scheduler s;
    std::vector<int64_t> firedInFrame;
    (void)TimeTaskManager::AddTimer(1000, 1000, 0,
                                    [&](uint32_t) { firedInFrame.push_back(Engine::FrameCount()); });
    Scheduler::RunMs(2000);
    ASSERT_EQ(firedInFrame.size(), 2u);

    // Paused: no fixed step, no tick; the stopwatch runs on.
    Engine::SetTimeScale(0);
    Scheduler::RunMs(10'000);
    EXPECT_EQ(firedInFrame.size(), 2u);
    Engine::SetTimeScale(1);

    firedInFrame.clear();
    // Taken before stepping, so the first frame after the pause is resumed + 1.
    const int64_t resumed = Engine::FrameCount();
    Scheduler::RunMs(400);
    ASSERT_EQ(firedInFrame.size(), 10u);
    for (size_t i = 0; i < firedInFrame.size(); ++i) EXPECT_EQ(firedInFrame[i], resumed + 1 + int64_t(i));
}

TEST(TimeTaskManager, ThrowingTimerActionIsLoggedAndTheOthersStillRun) {
    Scheduler s;
    test::LogCapture capture;
    int others = 0;
    int throwing = 0;
    (void)TimeTaskManager::AddTimer(0, 0, 0, [&](uint32_t) { ++others; });
    // Added second, so the walk reaches it first; the other timer can count to 5 only if the walk
    // goes on after the throw.
    const uint32_t bad = TimeTaskManager::AddTimer(0, 0, 2, [&](uint32_t) {
        ++throwing;
        throw std::runtime_error("timer broke");
    });
    Scheduler::RunMs(100);
    EXPECT_EQ(others, 5);
    // Counted even when it throws: two firings, then gone.
    EXPECT_EQ(throwing, 2);
    EXPECT_EQ(capture.Count(platform::LogType::Error,
                            "Timer " + std::to_string(bad) + " action failed: timer broke"),
              2);
    EXPECT_EQ(TimeTaskManager::QueueLength(), 1u);
}

// Records its name on each pass. The callback made from it holds its address, so a Listener must
// stay in place while it is registered.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnFrame() { log->push_back(name); }
};

// A plain function captures nothing, so FreeFrame finds the log here. It must be set before any
// tick that runs FreeFrame.
std::vector<std::string>* gLog = nullptr;
void FreeFrame() {
    gLog->push_back("free");
}
void ThrowingFrame() {
    throw std::runtime_error("frame broke");
}

TEST(TimeTaskManager, FrameCallbacksAreKeptOnceAndRunEveryTick) {
    Scheduler s;
    test::LogCapture capture;
    std::vector<std::string> log;
    gLog = &log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    const auto cbA = ActionCallback::Of<&Listener::OnFrame>(&a);

    // Holds every returned Hook; a discarded one would take its callback out again at once.
    std::vector<platform::Hook> hooks;
    hooks.push_back(TimeTaskManager::AddFrameEvent(cbA));
    // A second callback built for the same object and method equals cbA, so "a" still runs once
    // per tick.
    hooks.push_back(TimeTaskManager::AddFrameEvent(ActionCallback::Of<&Listener::OnFrame>(&a)));
    hooks.push_back(TimeTaskManager::AddFrameEvent(ActionCallback::Of<&Listener::OnFrame>(&b)));
    hooks.push_back(TimeTaskManager::AddFrameEvent(&FreeFrame));
    hooks.push_back(TimeTaskManager::AddFrameEvent(&ThrowingFrame));
    hooks.push_back(TimeTaskManager::AddFrameEvent(ActionCallback::Of<&Listener::OnFrame>(&c)));
    EXPECT_TRUE(TimeTaskManager::HasFrameEvent(cbA));
    EXPECT_FALSE(TimeTaskManager::HasFrameEvent(ActionCallback()));
    Scheduler::RunMs(40);
    // No timer: the frame callbacks run on every tick all the same.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "free", "c", "a", "b", "free", "c"}));
    EXPECT_EQ(
        capture.Count(platform::LogType::Error, "循环功能出现了问题==== 注意查看，具体信息：frame broke"), 2);

    // Removing one moves the last callback into its place.
    log.clear();
    // Takes the callback out although two hooks still share it. The list a, b, free, throwing, c
    // becomes c, b, free, throwing; the second call finds nothing, and removing the throwing one,
    // now last, moves nothing.
    TimeTaskManager::RemoveFrameEvent(cbA);
    TimeTaskManager::RemoveFrameEvent(cbA);
    TimeTaskManager::RemoveFrameEvent(&ThrowingFrame);
    EXPECT_FALSE(TimeTaskManager::HasFrameEvent(cbA));
    Scheduler::RunMs(20);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "free"}));
    gLog = nullptr;
}

// A frame callback that can change the callback list from inside the pass: it registers the
// callback in added, or removes itself, once each.
struct SelfRemover {
    SelfRemover(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    std::vector<std::string>* log;
    std::string name;
    bool removeSelf = false;
    ActionCallback added;
    // Keeps the callback registered in OnFrame alive after that call returns.
    platform::Hook addedHook;
    void OnFrame() {
        log->push_back(name);
        if (added) {
            addedHook = TimeTaskManager::AddFrameEvent(added);
            added = ActionCallback();
        }
        if (removeSelf) {
            removeSelf = false;
            TimeTaskManager::RemoveFrameEvent(ActionCallback::Of<&SelfRemover::OnFrame>(this));
        }
    }
};

TEST(TimeTaskManager, FrameCallbacksChangedDuringThePass) {
    Scheduler s;
    std::vector<std::string> log;
    SelfRemover first{&log, "first"}, second{&log, "second"}, last{&log, "last"}, late{&log, "late"};
    std::vector<platform::Hook> hooks;
    for (SelfRemover* r : {&first, &second, &last})
        hooks.push_back(TimeTaskManager::AddFrameEvent(ActionCallback::Of<&SelfRemover::OnFrame>(r)));

    // Registered during the pass, it runs in the same pass.
    first.added = ActionCallback::Of<&SelfRemover::OnFrame>(&late);
    TimeTaskManager::Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "last", "late"}));

    // Unregistering itself moves the last one into its slot, skipped for this pass.
    log.clear();
    second.removeSelf = true;
    // The list is first, second, last, late. When second goes, late moves from index 3 to index 1
    // and the pass continues at index 2, so last runs and late misses this pass but keeps its new
    // place in the next.
    TimeTaskManager::Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "last"}));
    log.clear();
    TimeTaskManager::Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late", "last"}));
}

// A frame callback goes with its last hook; one taken away by RemoveFrameEvent and added again
// is not taken by the old hook; a released free function stays.
TEST(TimeTaskManager, AFrameCallbackLastsAsLongAsItsHooks) {
    Scheduler s;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    const auto cbA = ActionCallback::Of<&Listener::OnFrame>(&a);
    { platform::Hook gone = TimeTaskManager::AddFrameEvent(cbA); }
    EXPECT_FALSE(TimeTaskManager::HasFrameEvent(cbA));

    platform::Hook first = TimeTaskManager::AddFrameEvent(cbA);
    { platform::Hook shared = TimeTaskManager::AddFrameEvent(cbA); }
    // The inner hook shared this callback, so its end only lowered the count; first still holds
    // it.
    EXPECT_TRUE(first.Active());

    TimeTaskManager::RemoveFrameEvent(cbA);
    platform::Hook again = TimeTaskManager::AddFrameEvent(cbA);
    platform::Hook other = TimeTaskManager::AddFrameEvent(ActionCallback::Of<&Listener::OnFrame>(&b));
    // This hook belongs to the registration that RemoveFrameEvent ended. The new one has its own
    // id, so resetting the old hook must not touch it.
    first.Reset();
    EXPECT_TRUE(again.Active());
    other.Reset();
    TimeTaskManager::AddFrameEvent(&FreeFrame).Release();
    gLog = &log;
    TimeTaskManager::Tick();
    gLog = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"a", "free"}));
    // After Release no hook is left to take the function out, so it is removed by name.
    TimeTaskManager::RemoveFrameEvent(&FreeFrame);
}

}  // namespace
}  // namespace tez
