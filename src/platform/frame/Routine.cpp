/*
 * Keeps started routines in three waiting lists and resumes them from the engine's passes. Start
 * runs a routine at once; at a co_await, await_suspend records the wait in the shared RoutineState
 * and queues that state, and a later RunPass takes it out and calls Resume. The lists own the
 * waiting states while handles hold weak pointers, so a detached routine lives on through its list
 * entry. Finished, stopped and hostless routines all go through End, whose frame destructors may
 * start or stop other routines; the loops here therefore work by index or on copies.
 */
#include "platform/frame/Routine.h"

#include <algorithm>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

namespace internal {
struct RoutineAccess {
    static std::coroutine_handle<Routine::promise_type> Frame(const Routine& r) { return r.handle_; }
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine routine;  // the outermost routine; owns the frames of the nested ones
    RoutineHost host = RoutineHost::Persistent();
    std::coroutine_handle<> leaf;  // the innermost routine, resumed after the wait
    // Points into the awaiter inside the suspended frame, so it holds only until that frame goes
    // on or is destroyed; End clears it before the frames go.
    internal::Wait* wait = nullptr;
    int64_t stamp = 0;           // the pass count when the wait began
    std::exception_ptr pending;  // thrown by a condition, handed to the routine
    bool running = false;
    bool stopAsked = false;
    bool ended = false;
};
}  // namespace internal

namespace {
using internal::RoutineState;
using StatePtr = std::shared_ptr<RoutineState>;

struct Lists {
    std::vector<StatePtr> fixedStep;
    std::vector<StatePtr> frame;  // next frame, seconds and conditions, in the order they began
    std::vector<StatePtr> endOfFrame;
    // Raw pointers suffice because the caller of Resume holds a StatePtr for as long as the entry
    // is here.
    std::vector<RoutineState*> running;  // resumed now, innermost last (a routine may start one)
    // Counted apart from frames: a wait begun during frame 5 must still be served at the end of
    // frame 5, which a stamp of 5 compared with frame number 5 would refuse.
    int64_t endOfFramePasses = 0;
    int passDepth = 0;
    size_t alive = 0;
};

Lists& L() {
    static ProgramState<Lists> lists{"Routine.lists"};
    // Made after the lists, so it runs first: the routines end in order, their destructors run.
    static StateReset end{"RoutineRunner.ResetForTests", [] { RoutineRunner::ResetForTests(); }};
    return lists;
}

void End(const StatePtr& st) {
    // The flag is set before any destructor runs, so a destructor that stops this same routine
    // returns here instead of ending it twice.
    if (st->ended) return;
    st->ended = true;
    st->wait = nullptr;
    --L().alive;
    // Destroying the frames runs the routine's destructors, which may start or stop routines.
    Routine frames = std::move(st->routine);
}

void Resume(const StatePtr& st) {
    st->running = true;
    L().running.push_back(st.get());
    // Returns when the routine reaches its next wait or the whole chain is done: a nested routine
    // that ends passes control straight to its outer one within this call.
    st->leaf.resume();
    L().running.pop_back();
    st->running = false;
    // By now the routine may have queued itself for another wait. That entry stays in its list,
    // marked as ended, until Compact drops it.
    if (st->stopAsked) {
        End(st);
        return;
    }
    auto top = internal::RoutineAccess::Frame(st->routine);
    if (top.done()) {
        if (top.promise().exception) FaultReport::Exception("routine", top.promise().exception);
        End(st);
    }
}

bool Ready(RoutineState& st) {
    const internal::Wait& w = *st.wait;
    switch (w.kind) {
        case internal::WaitKind::Seconds:
            return Engine::TimeNanoseconds() >= w.untilNs;
        case internal::WaitKind::RealSeconds:
            return Engine::UnscaledTimeNanoseconds() >= w.untilNs;
        case internal::WaitKind::Until:
            try {
                // A wait without a condition counts as met, so an empty std::function is not
                // called.
                return !w.condition || w.condition();
            } catch (...) {
                // Reporting the wait as ready resumes the routine, and await_resume then throws
                // this inside it, where the routine can catch it.
                st.pending = std::current_exception();
                return true;
            }
        default:
            return true;
    }
}

void Compact(std::vector<StatePtr>& list) {
    // A pass that is still running walks its list by index, so entries may not shift until the
    // outermost pass is over.
    if (L().passDepth > 0) return;
    std::erase_if(list, [](const StatePtr& st) { return !st || st->ended; });
}

// Resumes, in order, the routines that began waiting before pass `now` and are ready.
void RunPass(std::vector<StatePtr>& list, int64_t now) {
    ++L().passDepth;
    // Waits queued during the pass land behind this count and are left for a later pass.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        StatePtr st = list[i];
        if (!st || st->ended) continue;
        // Checked before the wait itself, so a routine 100 seconds from its time still ends in the
        // first pass after its host has gone.
        if (!st->host.Keeps()) {
            list[i] = nullptr;
            End(st);
            continue;
        }
        // A wait begun in frame 1 has stamp 1 and is refused by the pass of frame 1; the pass of
        // frame 2 is the first that may take it. This holds even for a wait of zero seconds.
        if (st->stamp >= now || !Ready(*st)) continue;
        // Emptied before resuming, because the routine may queue the same state again; otherwise
        // it would stand in the lists twice.
        list[i] = nullptr;
        Resume(st);
    }
    --L().passDepth;
    Compact(list);
}

std::vector<StatePtr>& ListFor(internal::WaitKind kind) {
    switch (kind) {
        case internal::WaitKind::FixedStep:
            return L().fixedStep;
        case internal::WaitKind::EndOfFrame:
            return L().endOfFrame;
        default:
            return L().frame;
    }
}
}  // namespace

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // A nested routine got this pointer from its parent when it was awaited, so the whole chain
    // shares one state, and the leaf set below is whichever routine waits now.
    state_ = h.promise().state;
    RoutineState& st = *state_;
    st.leaf = h;
    st.wait = &wait_;
    switch (wait_.kind) {
        case internal::WaitKind::FixedStep:
            st.stamp = Engine::FixedStepCount();
            break;
        case internal::WaitKind::EndOfFrame:
            st.stamp = L().endOfFramePasses;
            break;
        case internal::WaitKind::Seconds:
            // The deadline is fixed here in scaled time: 0.1 s begun at 2.0 s is due at 2.1 s,
            // however many frames that takes.
            wait_.untilNs = Engine::TimeNanoseconds() + SecondsToNanoseconds(wait_.seconds);
            st.stamp = Engine::FrameCount();
            break;
        case internal::WaitKind::RealSeconds:
            wait_.untilNs = Engine::UnscaledTimeNanoseconds() + SecondsToNanoseconds(wait_.seconds);
            st.stamp = Engine::FrameCount();
            break;
        default:
            st.stamp = Engine::FrameCount();
            break;
    }
    ListFor(wait_.kind).push_back(st.shared_from_this());
}

void WaitAwaiter::await_resume() {
    if (state_ == nullptr || !state_->pending) return;
    // Cleared before throwing, so the stored exception is delivered once.
    std::exception_ptr error = std::exchange(state_->pending, nullptr);
    std::rethrow_exception(error);
}

RoutineHandle& RoutineHandle::operator=(RoutineHandle&& other) noexcept {
    if (this != &other) {
        Stop();
        state_ = std::move(other.state_);
        detached_ = std::exchange(other.detached_, false);
    }
    return *this;
}

namespace {
// A routine stopping itself ends at its next wait, as its frame is still running.
void StopState(const StatePtr& st) {
    if (!st || st->ended) return;
    st->stopAsked = true;
    if (!st->running) End(st);
}
}  // namespace

void RoutineHandle::Stop() {
    // The handle's members are cleared before the routine ends and are not touched afterwards,
    // since ending it runs destructors that may reach this handle.
    StatePtr st = state_.lock();
    state_.reset();
    detached_ = false;
    StopState(st);
}

void RoutineHandle::Detach() {
    // With the weak pointer gone, the destructor's Stop finds nothing to end, and IsRunning
    // answers false from here on although the routine continues.
    state_.reset();
    detached_ = true;
}

bool RoutineHandle::IsRunning() const {
    StatePtr st = state_.lock();
    // Asks the host too, so the answer turns false as soon as the host goes, before a pass or
    // Sweep has destroyed the frames.
    return st && !st->ended && !st->stopAsked && st->host.Keeps();
}

namespace {
// Rides on the host object and learns of its deactivation and destruction from the object's
// own hooks (OnDisable comes with both); each active period hands out a fresh life token.
class RoutineHostComponent final : public Component {
  public:
    std::weak_ptr<const void> Life() {
        // No token is made for an inactive object, so the host built from it gets an empty pointer
        // and keeps nothing.
        if (!life_ && IsActiveAndEnabled()) life_ = std::make_shared<char>(0);
        return life_;
    }

  protected:
    void OnDisable() override { life_.reset(); }

  private:
    std::shared_ptr<const void> life_;
};
}  // namespace

RoutineHost RoutineHost::OnObject(SceneObject* object) {
    if (object == nullptr || object->IsDestroyed()) return Of(std::weak_ptr<const void>());
    auto* holder = object->GetComponent<RoutineHostComponent>();
    if (holder == nullptr) holder = object->AddComponent<RoutineHostComponent>();
    if (holder == nullptr) return Of(std::weak_ptr<const void>());
    return Of(holder->Life());
}

RoutineHost RoutineHost::Of(std::weak_ptr<const void> life, std::function<bool()> active) {
    RoutineHost host;
    host.persistent_ = false;
    host.life_ = std::move(life);
    host.active_ = std::move(active);
    return host;
}

bool RoutineHost::Keeps() const {
    if (persistent_) return true;
    if (life_.expired()) return false;
    if (!active_) return true;
    bool active = false;
    // An `active` check that throws is reported and leaves false, which ends the routine as if its
    // host were inactive.
    FaultReport::Guard("routine host check", [&] { active = active_(); });
    return active;
}

bool RoutineHost::SameAs(const RoutineHost& other) const {
    if (persistent_ || other.persistent_) return persistent_ == other.persistent_;
    // Compares the control blocks, so copies of one host match, and two active periods of one
    // object differ because each has its own token.
    return !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
}

void RoutineHost::StopAll() const {
    if (!Keeps()) return;  // its routines are ending already
    // Collected first, because stopping a routine can run destructors that change the lists being
    // walked.
    std::vector<StatePtr> mine;
    for (auto* list : {&L().fixedStep, &L().frame, &L().endOfFrame}) {
        for (const StatePtr& st : *list)
            if (st && !st->ended && st->host.SameAs(*this)) mine.push_back(st);
    }
    // A routine that is being resumed has left its waiting list, so it is found only here.
    for (RoutineState* st : L().running)
        if (st->host.SameAs(*this)) mine.push_back(st->shared_from_this());
    for (const StatePtr& st : mine) StopState(st);
}

RoutineHandle RoutineHost::Start(Routine routine) const {
    if (!routine) return RoutineHandle();
    if (!Keeps()) {
        EngineLog::LogWarning("Routine not started: its host is destroyed or inactive.");
        return RoutineHandle();
    }
    auto st = std::make_shared<RoutineState>();
    st->routine = std::move(routine);
    st->host = *this;
    auto top = internal::RoutineAccess::Frame(st->routine);
    st->leaf = top;
    top.promise().state = st.get();
    ++L().alive;
    // Made before the first run, after which the routine may have ended already; the handle then
    // simply answers that it is not running.
    RoutineHandle handle{std::weak_ptr<RoutineState>(st)};
    Resume(st);
    return handle;
}

void RoutineRunner::RunFixedStepPass() {
    RunPass(L().fixedStep, Engine::FixedStepCount());
}

void RoutineRunner::RunFramePass() {
    RunPass(L().frame, Engine::FrameCount());
}

void RoutineRunner::RunEndOfFramePass() {
    // The count goes up before the pass, so waits queued earlier have a smaller stamp and run,
    // while those queued within it have an equal one and wait for the next.
    RunPass(L().endOfFrame, ++L().endOfFramePasses);
}

void RoutineRunner::Sweep() {
    for (auto* list : {&L().fixedStep, &L().frame, &L().endOfFrame}) {
        // The size is read anew each time round, as ending a routine may queue others and move the
        // storage; `st` is a copy for the same reason.
        for (size_t i = 0; i < list->size(); ++i) {
            StatePtr st = (*list)[i];
            if (st && !st->ended && !st->host.Keeps()) End(st);
        }
        Compact(*list);
    }
}

size_t RoutineRunner::RunningCount() {
    return L().alive;
}

void RoutineRunner::ResetForTests() {
    Lists& l = L();
    std::vector<StatePtr> all;
    for (auto* list : {&l.fixedStep, &l.frame, &l.endOfFrame}) {
        // The states move into `all` and the lists are emptied before anything ends, so
        // destructors do not alter a list under iteration.
        all.insert(all.end(), list->begin(), list->end());
        list->clear();
    }
    for (const StatePtr& st : all)
        if (st) End(st);
    l.endOfFramePasses = 0;
    l.alive = 0;
    l.running.clear();
}

}  // namespace tez::platform
