#include "platform/frame/Engine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/frame/Routine.h"
#include "platform/frame/TimedCalls.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/EventSystem.h"

namespace tez::platform {

namespace {

// The components of the loaded objects active in the hierarchy, in scene order, as the tree was
// at one count of its changes: those not started yet, and for each frame hook those whose class
// has one of its own. Made afresh once the tree has changed; what is created during a pass is
// first called in the next one.
struct PassLists {
    uint64_t tree = 0;
    std::vector<Component*> unstarted;
    std::vector<Component*> hooked[3];
};

constexpr Component::FrameHook kHooks[3] = {Component::kUpdate, Component::kLateUpdate,
                                            Component::kFixedUpdate};

// Passes under way (a hook may run a frame of its own).
int passesRunning = 0;  // kept: counts the passes of this call stack only

std::shared_ptr<PassLists> Lists() {
    static std::shared_ptr<PassLists> lists;  // kept: made afresh whenever the tree's count moves
    if (lists != nullptr && lists->tree == SceneObject::TreeChanges()) return lists;
    auto made = std::make_shared<PassLists>();
    made->tree = SceneObject::TreeChanges();
    std::vector<SceneObject*> stack;
    for (auto it = SceneObject::LoadedRoots().rbegin(); it != SceneObject::LoadedRoots().rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->IsDestroyed() || !o->ActiveSelf()) continue;
        for (const auto& c : o->Components()) {
            if (!c->Started()) made->unstarted.push_back(c.get());
            for (int i = 0; i < 3; ++i)
                if (c->HasOwn(kHooks[i])) made->hooked[i].push_back(c.get());
        }
        const auto& children = o->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
    lists = std::move(made);
    return lists;
}

// While a pass runs over the lists' raw pointers, no destroyed object is freed under it.
struct PassHold {
    PassHold() {
        SceneObject::HoldDestroyed();
        ++passesRunning;
    }
    ~PassHold() {
        --passesRunning;
        SceneObject::ReleaseDestroyed();
    }
    PassHold(const PassHold&) = delete;
    PassHold& operator=(const PassHold&) = delete;
};

// Active and enabled; while the tree is as the lists saw it, every listed component is on an
// object active in the hierarchy, so only its own flag is left to read.
bool Live(const Component& c, uint64_t tree) {
    return SceneObject::TreeChanges() == tree ? c.Enabled() : c.IsActiveAndEnabled();
}

// With `startFirst`, Start runs first for those not started; without, only started ones are
// called (a component created during this frame has its first late pass in the next one).
void SendToComponents(const char* where, int hook, bool startFirst) {
    const PassHold hold;
    const std::shared_ptr<PassLists> lists = Lists();
    const uint64_t tree = lists->tree;
    if (startFirst && !lists->unstarted.empty()) {
        for (Component* c : lists->unstarted)
            if (!c->Started() && Live(*c, tree)) c->StartIfNeeded();
        // Started ones leave the list, unless an outer pass is going over it.
        if (passesRunning == 1)
            std::erase_if(lists->unstarted, [](const Component* c) { return c->Started(); });
    }
    void (Component::*call)() = hook == 0   ? &Component::Update
                                : hook == 1 ? &Component::LateUpdate
                                            : &Component::FixedUpdate;
    for (Component* c : lists->hooked[hook]) {
        if (Live(*c, tree) && (startFirst || c->Started())) {
            FaultReport::Guard(where, [c, call] { (c->*call)(); });
        }
    }
}
}  // namespace

void Engine::RunFrame() {
    const int64_t now = clock_->MonotonicNanoseconds();
    unscaledDeltaNs_ = std::max<int64_t>(0, now - lastFrameNs_);
    lastFrameNs_ = now;
    unscaledNs_ += unscaledDeltaNs_;
    // A long stall (a breakpoint, a suspended device) counts as at most MaximumDeltaTime of game
    // time, so the fixed steps never have to catch up a whole stall in one frame.
    const int64_t counted = std::min(unscaledDeltaNs_, maximumDeltaNs_);
    deltaNs_ = static_cast<int64_t>(std::llround(static_cast<double>(counted) * timeScale_));
    timeNs_ += deltaNs_;
    ++frameCount_;
    Input::NewFrame();

    inFrame_ = true;
    if (Input::BackButtonQuits()) Quit();
    Scenes::RunLoadPass();
    RunFixedSteps();
    // Pointer events reach the UI before the components update, as the engine's event system does.
    FaultReport::Guard("event system", [] { EventSystem::Process(); });
    SendToComponents("Update", 0, true);
    hooks_.frame.Call();
    RoutineRunner::RunFramePass();
    TimedCalls::RunPass();
    SendToComponents("LateUpdate", 1, false);
    hooks_.late.Call();
    FaultReport::Guard("canvas update", [] { CanvasUpdate::Run(); });
    RoutineRunner::RunEndOfFramePass();
    RoutineRunner::Sweep();
    SceneObject::FreeRemovedComponents();
    inFrame_ = false;
    if (quitAsked_ && !quitting_) FinishQuit();
}

void Engine::RunFixedSteps() {
    while (fixedNs_ + fixedDeltaNs_ <= timeNs_) {
        fixedNs_ += fixedDeltaNs_;
        ++fixedStepCount_;
        inFixedStep_ = true;
        SendToComponents("FixedUpdate", 2, true);
        hooks_.fixed.Call();
        RoutineRunner::RunFixedStepPass();
        inFixedStep_ = false;
    }
}

void Engine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->SleepFor(1'000'000'000 / FrameRate());
        RunFrame();
    }
}

void Engine::StepSeconds(double seconds) {
    clock_->SleepFor(SecondsToNanoseconds(seconds));
    RunFrame();
}

void Engine::Run() {
    int64_t nextFrame = clock_->MonotonicNanoseconds();
    while (!quitting_) {
        RunFrame();
        if (quitting_) break;
        const int64_t interval = 1'000'000'000 / FrameRate();
        const int64_t now = clock_->MonotonicNanoseconds();
        nextFrame += interval;
        // Fallen behind by more than a frame: start afresh rather than run a burst of frames.
        if (nextFrame < now - interval) nextFrame = now;
        clock_->SleepFor(nextFrame - now);
    }
}

void Engine::Quit() {
    if (quitAsked_) return;
    quitAsked_ = true;
    if (!inFrame_) FinishQuit();
}

void Engine::FinishQuit() {
    quitting_ = true;
    hooks_.quit.Call();
}

void Engine::SetClock(std::shared_ptr<IClock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
    startNs_ = clock_->MonotonicNanoseconds();
    lastFrameNs_ = startNs_;
    timeNs_ = deltaNs_ = unscaledNs_ = unscaledDeltaNs_ = fixedNs_ = 0;
    frameCount_ = fixedStepCount_ = 0;
}

ManualClock& Engine::UseManualClock(int64_t utcMilliseconds) {
    auto clock = std::make_shared<ManualClock>(utcMilliseconds);
    ManualClock& ref = *clock;
    SetClock(std::move(clock));
    return ref;
}

double Engine::Time() {
    return TimeNanoseconds() * 1e-9;
}

double Engine::DeltaTime() {
    return (inFixedStep_ ? fixedDeltaNs_ : deltaNs_) * 1e-9;
}

double Engine::RealtimeSinceStartup() {
    return (clock_->MonotonicNanoseconds() - startNs_) * 1e-9;
}

void Engine::SetTimeScale(float scale) {
    timeScale_ = (scale > 0) ? scale : 0.0f;
}

void Engine::SetFixedDeltaTime(double seconds) {
    fixedDeltaNs_ = std::max<int64_t>(1'000'000, SecondsToNanoseconds(seconds));
}

void Engine::SetMaximumDeltaTime(double seconds) {
    maximumDeltaNs_ = std::max<int64_t>(1'000'000, SecondsToNanoseconds(seconds));
}

int Engine::FrameRate() {
    if (vSyncCount_ > 0) return std::max(1, kDisplayRefreshRate / vSyncCount_);
    if (targetFrameRate_ > 0) return std::min<int>(targetFrameRate_, 1000);
    return kDefaultFrameRate;
}

void Engine::NotifyApplicationPause(bool paused) {
    applicationPaused_ = paused;
    hooks_.pause.Call(paused);
}

void Engine::NotifyApplicationFocus(bool focused) {
    applicationFocused_ = focused;
    hooks_.focus.Call(focused);
}

void Engine::ResetForTests() {
    Input::ResetForTests();
    EventSystem::ResetForTests();
    RoutineRunner::ResetForTests();
    TimedCalls::ResetForTests();
    Scenes::ResetForTests();
    hooks_.ResetForTests();
    for (ProgramStateBase* state : std::initializer_list<ProgramStateBase*>{
             &inFixedStep_, &inFrame_, &quitAsked_, &quitting_, &timeScale_, &fixedDeltaNs_, &maximumDeltaNs_,
             &targetFrameRate_, &vSyncCount_, &applicationPaused_, &applicationFocused_})
        state->ResetForTests();
    // The clock and the times start afresh.
    UseManualClock();
}

}  // namespace tez::platform
