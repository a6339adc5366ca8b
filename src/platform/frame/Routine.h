// Routines: work spread over frames, written as C++20 coroutines that return Routine and wait
// with `co_await`:
//     Routine FadeIE(std::weak_ptr<Panel> panel) {
//         co_await WaitSeconds(0.5);
//         if (auto p = panel.lock()) p->Hide();
//     }
//     RoutineHandle fade = RoutineHost::Persistent().Start(FadeIE(panel));
// Starting runs the routine at once up to its first wait; the engine resumes it in the pass of
// its frame that Engine.h names. Awaiting another Routine runs it nested: the outer one goes on
// when it ends, and an exception it ends with is thrown at the outer `co_await`. An exception
// that leaves the outermost routine ends that routine alone and is reported (FaultReport).
// A routine runs on a host: the persistent host keeps it for the whole run; an object host ends
// it once the object is gone or inactive. The handle owns the routine: dropping it stops it,
// unless it was detached. A routine resumed after a wait holds no `this`: it captures weak
// pointers and checks them. Main thread only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tez::platform {

class RoutineHost;
class RoutineHandle;
class RoutineRunner;
class SceneObject;

namespace internal {
struct RoutineState;
struct RoutineAccess;

enum class WaitKind { FixedStep, Frame, Seconds, RealSeconds, Until, EndOfFrame };

struct Wait {
    explicit Wait(WaitKind k, double s = 0, std::function<bool()> c = {})
        : kind(k), seconds(s), condition(std::move(c)) {}

    WaitKind kind;
    double seconds;                   // Seconds, RealSeconds: length of the wait
    std::function<bool()> condition;  // Until
    int64_t untilNs = 0;              // Seconds, RealSeconds: set when the wait begins
};
}  // namespace internal

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        internal::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto next = h.promise().continuation) return next;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting runs this routine nested in the awaiting one.
    struct NestedAwaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    // The awaiter borrows the frame; this Routine, a temporary of the co_await, owns it till then.
    NestedAwaiter operator co_await() const& noexcept { return NestedAwaiter{handle_}; }

  private:
    friend struct internal::RoutineAccess;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

// What `co_await` takes to wait; made by the functions below.
class [[nodiscard]] WaitAwaiter {
  public:
    explicit WaitAwaiter(internal::Wait wait) : wait_(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    // Throws what a condition threw, so the routine can catch it.
    void await_resume();

  private:
    internal::Wait wait_;
    internal::RoutineState* state_ = nullptr;
};

// Resumes in the next frame, after the per-frame hooks.
inline WaitAwaiter NextFrame() {
    return WaitAwaiter(internal::Wait(internal::WaitKind::Frame));
}
// Resumes at the end of this frame (of the next one when already at the end).
inline WaitAwaiter EndOfFrame() {
    return WaitAwaiter(internal::Wait(internal::WaitKind::EndOfFrame));
}
// Resumes after the fixed-step hooks of the next fixed step.
inline WaitAwaiter NextFixedStep() {
    return WaitAwaiter(internal::Wait(internal::WaitKind::FixedStep));
}
// Resumes in the first frame whose scaled time is `seconds` past the start of the wait (stands
// still while the time scale is 0); always at least one frame.
inline WaitAwaiter WaitSeconds(double seconds) {
    return WaitAwaiter(internal::Wait(internal::WaitKind::Seconds, seconds));
}
// As WaitSeconds on unscaled time, which runs while the game is paused.
inline WaitAwaiter WaitRealSeconds(double seconds) {
    return WaitAwaiter(internal::Wait(internal::WaitKind::RealSeconds, seconds));
}
// Checked once per frame from the next frame on; resumes once the condition is true. A
// condition that throws resumes the routine with that exception.
// Trap: GCC 12 destroys a capturing lambda written inside a co_await expression twice. Build
// the condition first: `auto done = [request] { return request->IsDone(); };
// co_await WaitUntil(done);`.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return WaitAwaiter(internal::Wait(internal::WaitKind::Until, 0, std::move(condition)));
}

// The owned handle of a started routine.
class [[nodiscard]] RoutineHandle {
  public:
    RoutineHandle() = default;
    RoutineHandle(RoutineHandle&& other) noexcept
        : state_(std::move(other.state_)), detached_(std::exchange(other.detached_, false)) {}
    RoutineHandle& operator=(RoutineHandle&& other) noexcept;
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;
    ~RoutineHandle() { Stop(); }

    // Ends the routine (at its next wait when it stops itself); nothing when it has ended.
    void Stop();
    // True until the routine ends, is stopped or loses its host.
    bool IsRunning() const;
    // Lets the routine run on without this handle, until it ends or its host goes.
    void Detach();

  private:
    friend class RoutineHost;
    explicit RoutineHandle(std::weak_ptr<internal::RoutineState> state) : state_(std::move(state)) {}

    std::weak_ptr<internal::RoutineState> state_;
    bool detached_ = false;
};

// What a routine runs on, and what ends it with the host.
class RoutineHost {
  public:
    // Lives for the whole run, across scene loads.
    static RoutineHost Persistent() { return RoutineHost(); }
    // Keeps its routines while `life` is alive and `active` (when given) answers true: an object
    // that is destroyed or deactivated ends them.
    static RoutineHost Of(std::weak_ptr<const void> life, std::function<bool()> active = {});
    // A scene object: its routines end when it is destroyed or stops being active in the
    // hierarchy, and do not come back when it is activated again. Null gives a host that keeps
    // nothing.
    static RoutineHost OnObject(SceneObject* object);

    // True while routines may run on it.
    bool Keeps() const;
    // Runs the routine up to its first wait. An empty routine, or a host that no longer keeps
    // routines, gives a handle that is not running (the latter with a warning).
    RoutineHandle Start(Routine routine) const;
    // Stops every routine started on this host (on this object, in its present active period);
    // one that calls it on its own host ends at its next wait. Later starts run as usual.
    void StopAll() const;

  private:
    RoutineHost() = default;
    bool SameAs(const RoutineHost& other) const;

    bool persistent_ = true;
    std::weak_ptr<const void> life_;
    std::function<bool()> active_;
};

// The engine's routine passes (Engine.h gives their place in a frame).
class RoutineRunner {
  public:
    static void RunFixedStepPass();
    static void RunFramePass();
    static void RunEndOfFramePass();
    // Ends the routines whose host has gone, wherever they wait.
    static void Sweep();
    // Routines started and not yet ended.
    static size_t RunningCount();
    // Ends every routine; also after each test.
    static void ResetForTests();
};

}  // namespace tez::platform
