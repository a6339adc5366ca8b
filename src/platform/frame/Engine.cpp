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
using ComponentSnapshot = std::vector<std::pair<std::shared_ptr<SceneObject>, Component*>>;

// The components of the loaded objects that are active in the hierarchy, in scene order. Taken
// before a pass: what is created during the pass is first called in the next one.
ComponentSnapshot TakeComponents() {
    ComponentSnapshot out;
    std::vector<std::shared_ptr<SceneObject>> stack(SceneObject::LoadedRoots().rbegin(),
                                                    SceneObject::LoadedRoots().rend());
    while (!stack.empty()) {
        std::shared_ptr<SceneObject> o = std::move(stack.back());
        stack.pop_back();
        if (o->IsDestroyed() || !o->ActiveSelf()) continue;
        for (const auto& c : o->Components()) out.emplace_back(o, c.get());
        const auto& children = o->Children();
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return out;
}

// The holder keeps the object's memory for the pass; one destroyed or deactivated meanwhile is
// skipped, not called.
void StartPending(const ComponentSnapshot& components) {
    for (const auto& [object, c] : components)
        if (!c->Started() && c->IsActiveAndEnabled()) c->StartIfNeeded();
}

// With `startFirst`, Start runs first for those not started; without, only started ones are
// called (a component created during this frame has its first late pass in the next one).
void SendToComponents(const char* where, void (Component::*hook)(), bool startFirst) {
    const ComponentSnapshot components = TakeComponents();
    if (startFirst) StartPending(components);
    for (const auto& entry : components) {
        Component* c = entry.second;
        if (c->IsActiveAndEnabled() && (startFirst || c->Started())) {
            FaultReport::Guard(where, [c, hook] { (c->*hook)(); });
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
    SendToComponents("Update", &Component::Update, true);
    hooks_.frame.Call();
    RoutineRunner::RunFramePass();
    TimedCalls::RunPass();
    SendToComponents("LateUpdate", &Component::LateUpdate, false);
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
        SendToComponents("FixedUpdate", &Component::FixedUpdate, true);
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
