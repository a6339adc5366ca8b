/*
 * Checks which calls run and in which frame: a component writes its method name and the frame
 * count to a log, and the whole log is compared. With 20 ms frames and a time scale of 1, frame n
 * falls at n times 20 ms. The timing cases share one loop that starts calls in frame 0, changes
 * the scene before chosen frames and steps twelve of them. Two further tests cover name lookup
 * with questions about pending calls, and calls that throw or have no object.
 */
#include "platform/frame/TimedCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

using Log = std::vector<std::string>;

class Ticker : public Component {
  public:
    explicit Ticker(Log* log) : log_(log) {}
    void Tick() { Record("Tick"); }
    void Other() { Record("Other"); }
    virtual void Refresh() { Record("Refresh"); }
    std::function<void()> onTick;

    static void BindMethods(MethodTable<Ticker>& t) {
        // Refresh is bound as a virtual member, so calling it through the base's table reaches an
        // override in a subclass.
        t.Class("Ticker")
            .Method("Tick", &Ticker::Tick)
            .Method("Other", &Ticker::Other)
            .Method("Refresh", &Ticker::Refresh);
    }

  protected:
    void Record(const char* method) {
        log_->push_back(std::string(method) + " @" + std::to_string(Engine::FrameCount()));
        // The hook runs after the line is logged, so a hook that throws or starts another call
        // still leaves its line.
        if (onTick && std::string(method) == "Tick") onTick();
    }
    Log* log_;
};

// Takes its base's names and overrides one of them.
class LabelTicker : public Ticker {
  public:
    using Ticker::Ticker;
    void Refresh() override { Record("LabelTicker.Refresh"); }
    void Blink() { Record("Blink"); }
    static void BindMethods(MethodTable<LabelTicker>& t) {
        t.Class("LabelTicker").Inherit<Ticker>().Method("Blink", &LabelTicker::Blink);
    }
};

// Declares one name twice.
class Careless : public Component {
  public:
    void Go() {}
    static void BindMethods(MethodTable<Careless>& t) {
        t.Class("Careless").Method("Go", &Careless::Go).Method("Go", &Careless::Go);
    }
};

// 20 ms frames.
struct FreshEngine : test::FreshEngine {
    FreshEngine() : test::FreshEngine(50) {}
};

// Calls are made at frame 0. A delay of 0.1 s is 100 ms, first reached in frame 5 at 5 x 20 ms; at
// half speed a frame adds 10 ms, so it takes ten. At time scale 0 the time stands still, so only a
// call that is already due can run.
TEST(TimedCalls, EachCallRunsInItsFrames) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<void(Ticker*)> start;
        // Before frame n (1 to 12) is stepped.
        std::function<void(int frame, SceneObject* parent, SceneObject* object, Ticker* t)> before;
        Log log;
    };
    auto nothing = [](int, SceneObject*, SceneObject*, Ticker*) {};
    // In the case that repeats on its own beat, frame 1 at 20 ms moves the due time from 0 to (20
    // / 100 + 1) x 100 = 100 ms in whole-number division. The next turn is therefore frame 5, not
    // 6, and the one after is frame 10.
    const Case cases[] = {
        {"once after 0.1 s of game time",
         1,
         [](Ticker* t) { TimedCalls::Invoke(t, "Tick", 0.1); },
         nothing,
         {"Tick @5"}},
        {"no delay: the next frame",
         1,
         [](Ticker* t) { TimedCalls::Invoke(t, "Tick", 0); },
         nothing,
         {"Tick @1"}},
        {"a negative delay: the next frame",
         1,
         [](Ticker* t) { TimedCalls::Invoke(t, "Tick", -3); },
         nothing,
         {"Tick @1"}},
        {"at half speed", 0.5f, [](Ticker* t) { TimedCalls::Invoke(t, "Tick", 0.1); }, nothing, {"Tick @10"}},
        {"a delay stands still while paused",
         0,
         [](Ticker* t) { TimedCalls::Invoke(t, "Tick", 0.1); },
         nothing,
         {}},
        {"no delay runs while paused",
         0,
         [](Ticker* t) { TimedCalls::Invoke(t, "Tick", 0); },
         nothing,
         {"Tick @1"}},
        {"repeating on its own beat",
         1,
         [](Ticker* t) { TimedCalls::InvokeRepeating(t, "Tick", 0, 0.1); },
         nothing,
         {"Tick @1", "Tick @5", "Tick @10"}},
        {"an interval shorter than a frame: once a frame",
         1,
         [](Ticker* t) { TimedCalls::InvokeRepeating(t, "Tick", 0.15, 0.005); },
         nothing,
         {"Tick @8", "Tick @9", "Tick @10", "Tick @11", "Tick @12"}},
        {"held while the object is inactive",
         1,
         [](Ticker* t) { TimedCalls::Invoke(t, "Tick", 0.1); },
         [](int frame, SceneObject*, SceneObject* o, Ticker*) {
             if (frame == 2) o->SetActive(false);
             // Due since frame 5, the call was skipped but kept; activating before the step lets
             // frame 8's own pass run it.
             if (frame == 8) o->SetActive(true);
         },
         {"Tick @8"}},
        {"held while the parent is inactive, then on the old beat",
         1,
         [](Ticker* t) { TimedCalls::InvokeRepeating(t, "Tick", 0, 0.1); },
         [](int frame, SceneObject* parent, SceneObject*, Ticker*) {
             if (frame == 3) parent->SetActive(false);
             // At 160 ms the turn due at 100 ms runs late and moves to 100 + (60 / 100 + 1) x 100
             // = 200 ms, which is frame 10.
             if (frame == 8) parent->SetActive(true);
         },
         {"Tick @1", "Tick @8", "Tick @10"}},
        {"a disabled component still gets it",
         1,
         [](Ticker* t) {
             TimedCalls::Invoke(t, "Tick", 0.1);
             t->SetEnabled(false);
         },
         nothing,
         {"Tick @5"}},
        {"dropped with its object",
         1,
         [](Ticker* t) { TimedCalls::InvokeRepeating(t, "Tick", 0, 0.02); },
         [](int frame, SceneObject*, SceneObject* o, Ticker*) {
             if (frame == 3) SceneObject::Destroy(o);
         },
         {"Tick @1", "Tick @2"}},
        {"dropped with its component",
         1,
         [](Ticker* t) { TimedCalls::Invoke(t, "Tick", 0.1); },
         [](int frame, SceneObject*, SceneObject* o, Ticker* t) {
             // The object lives on, but the pass no longer finds the component on it and drops the
             // call before it is due in frame 5. Later frames must leave t alone.
             if (frame == 2) o->RemoveComponent(t);
         },
         {}},
        {"one name cancelled",
         1,
         [](Ticker* t) {
             TimedCalls::Invoke(t, "Tick", 0.1);
             TimedCalls::InvokeRepeating(t, "Other", 0.1, 0.1);
         },
         [](int frame, SceneObject*, SceneObject*, Ticker* t) {
             if (frame == 2) TimedCalls::CancelInvoke(t, "Tick");
         },
         {"Other @5", "Other @10"}},
        {"all cancelled",
         1,
         [](Ticker* t) {
             TimedCalls::Invoke(t, "Tick", 0.1);
             TimedCalls::InvokeRepeating(t, "Other", 0.1, 0.1);
         },
         [](int frame, SceneObject*, SceneObject*, Ticker* t) {
             if (frame == 6) TimedCalls::CancelInvoke(t);
         },
         {"Tick @5", "Other @5"}},
        {"a call that makes itself again runs each next frame",
         1,
         [](Ticker* t) {
             TimedCalls::Invoke(t, "Tick", 0.2);
             // The new call is due at once, yet it carries the current frame number and a pass
             // takes only entries from earlier frames, so it waits for the next.
             t->onTick = [t] { TimedCalls::Invoke(t, "Tick", 0); };
         },
         nothing,
         {"Tick @10", "Tick @11", "Tick @12"}},
        {"due together: in the order they were made",
         1,
         [](Ticker* t) {
             TimedCalls::Invoke(t, "Other", 0.1);
             TimedCalls::Invoke(t, "Tick", 0.1);
             // Made last but due at 80 ms, so it runs first, in frame 4; Other and Tick, equal at
             // 100 ms, fall back on the order they were made.
             TimedCalls::Invoke(t, "Refresh", 0.08);
         },
         nothing,
         {"Refresh @4", "Other @5", "Tick @5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine fresh;
        Engine::SetTimeScale(c.timeScale);
        Log log;
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* object = SceneObject::Create("object", parent);
        Ticker* ticker = object->AddComponent<Ticker>(&log);
        c.start(ticker);
        for (int frame = 1; frame <= 12; ++frame) {
            // Runs ahead of the step, so a change made for frame n is already seen by the pass of
            // frame n.
            c.before(frame, parent, object, ticker);
            Engine::Step();
        }
        EXPECT_EQ(log, c.log);
    }
}

TEST(TimedCalls, NamesComeFromTheClassTable) {
    FreshEngine fresh;
    Log log;
    SceneObject* object = SceneObject::Create("object");
    Ticker* ticker = object->AddComponent<Ticker>(&log);
    LabelTicker* label = object->AddComponent<LabelTicker>(&log);

    // A name the class does not declare fails loudly, whatever is asked of it.
    try {
        TimedCalls::Invoke(ticker, "Tock", 1);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Ticker declares no method \"Tock\" in its method table");
    }
    EXPECT_THROW(TimedCalls::InvokeRepeating(ticker, "Tock", 0, 1), std::invalid_argument);
    EXPECT_THROW(TimedCalls::CancelInvoke(ticker, "Tock"), std::invalid_argument);
    EXPECT_THROW(TimedCalls::IsInvoking(ticker, "Tock"), std::invalid_argument);
    EXPECT_THROW(TimedCalls::Invoke(ticker, "Blink", 0), std::invalid_argument);  // the subclass's name
    EXPECT_THROW(TimedCalls::InvokeRepeating(ticker, "Tick", 0, 0), std::invalid_argument);
    EXPECT_THROW(TimedCalls::Invoke(object->AddComponent<Careless>(), "Go", 0), std::invalid_argument);
    // The failures above happen before Add is reached, so no half-made entry is left waiting.
    EXPECT_EQ(TimedCalls::Count(), 0u);
    EXPECT_EQ(MethodTable<LabelTicker>::Of().Names(),
              (std::vector<std::string>{"Tick", "Other", "Refresh", "Blink"}));

    // A base's name through the subclass runs the override; questions about pending calls.
    TimedCalls::Invoke(label, "Refresh", 0);
    // 50 ms falls between frame 2 (40 ms) and frame 3 (60 ms), so this runs in frame 3.
    TimedCalls::Invoke(label, "Blink", 0.05);
    EXPECT_TRUE(TimedCalls::IsInvoking(label, "Refresh"));
    EXPECT_FALSE(TimedCalls::IsInvoking(label, "Tick"));
    // The ticker sits on the same object, but calls are matched by component.
    EXPECT_FALSE(TimedCalls::IsInvoking(ticker));
    EXPECT_TRUE(TimedCalls::IsInvoking(label));
    Engine::Step();
    EXPECT_FALSE(TimedCalls::IsInvoking(label, "Refresh"));
    EXPECT_TRUE(TimedCalls::IsInvoking(label, "Blink"));
    Engine::Step(2);
    EXPECT_FALSE(TimedCalls::IsInvoking(label));
    EXPECT_EQ(log, (Log{"LabelTicker.Refresh @1", "Blink @3"}));
}

TEST(TimedCalls, AThrowingCallIsReportedAndRepeats) {
    FreshEngine fresh;
    test::LogCapture capture;
    Log log;
    Ticker* ticker = SceneObject::Create("object")->AddComponent<Ticker>(&log);
    ticker->onTick = [] { throw std::runtime_error("tick failed"); };
    // The interval equals one frame: due times of 0, 40 and 60 ms give a turn in frames 1, 2 and
    // 3. The next due time is set before the call is made, so the exception cannot upset it.
    TimedCalls::InvokeRepeating(ticker, "Tick", 0, 0.02);
    Engine::Step(3);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(capture.Count(LogType::Exception, "timed call Ticker.Tick: tick failed"), 3);

    // A component taken off its object gets nothing started.
    SceneObject* other = SceneObject::Create("other");
    Ticker* removed = other->AddComponent<Ticker>(&log);
    other->RemoveComponent(removed);
    TimedCalls::Invoke(removed, "Tick", 0);
    EXPECT_FALSE(TimedCalls::IsInvoking(removed));
    // The name is valid, so nothing is thrown: Add finds no object, logs the call's label and
    // queues nothing.
    EXPECT_EQ(capture.Count(LogType::Warning, "Not started: timed call Ticker.Tick"), 1);
}

}  // namespace
}  // namespace tez::platform
