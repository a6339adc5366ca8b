// The engine's frame driver and clocks. The program calls Run (frames in real time at the frame
// rate until Quit); a test installs a ManualClock and calls Step, which moves that clock by one
// frame interval and runs one frame, so a test decides every time the game sees.
//
// One frame, in this order:
//   1. times: the unscaled delta since the last frame (at most MaximumDeltaTime counts as game
//      time), scaled by TimeScale; real time and unscaled time always run; the injected input
//      becomes this frame's (input/Input.h);
//   2. the scene load under way advances by a frame; one that completes unloads, builds and
//      raises its events here (Scenes.h), so the new scene's objects run from this frame;
//   3. fixed steps: while the fixed clock lags the scaled time by a whole FixedDeltaTime, one
//      fixed step: FixedUpdate of the scene's components (Start first for those not started),
//      then the fixed-step hooks, then the routines waiting for the next fixed step;
//   4. the event system sends this frame's pointer events (ui/EventSystem.h); Start of the components not
//   started yet, then their Update, then the per-frame hooks;
//   5. the routines waiting for the next frame, for seconds or for a condition, then the timed
//      calls of component methods that are due (TimedCalls.h);
//   6. the late pass: LateUpdate of the started components, then the late hooks (followers
//      such as cameras move here, after everything else has moved); then the canvas update:
//      screen canvases take the screen's present size, then the layout pass (ui/CanvasUpdate.h);
//   7. the routines waiting for the end of the frame;
//   8. components removed during the frame are freed; a quit asked for during the frame is
//      carried out (quit listeners, then Run returns).
// Components are called in scene order (roots in order, each object before its children), only
// while active and enabled. A hook, component or routine added during a pass runs from the next
// pass (a routine waiting for the end of the frame from this frame's end); what is removed,
// destroyed or deactivated meanwhile is skipped, never called again. With TimeScale 0
// (the game paused) no fixed step runs and scaled waits stand still; real-time waits go on.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/state/ProgramState.h"
#include "platform/frame/Clock.h"
#include "platform/frame/HookList.h"

namespace tez::platform {

class Engine {
  public:
    // --- running frames
    // One frame at the clock's present reading.
    static void RunFrame();
    // For each frame: the clock sleeps (a manual clock moves) one frame interval, then a frame.
    static void Step(int frames = 1);
    // The clock moves by `seconds`, then one frame.
    static void StepSeconds(double seconds);
    // Frames at FrameRate() until Quit is asked for; returns after the quit listeners ran.
    static void Run();
    // Asks the application to quit: inside a frame at its end, else at once. Once only.
    static void Quit();
    static bool IsQuitting() { return quitting_; }

    // --- clock
    // Installs the clock and starts the engine's times from zero at its present reading.
    static void SetClock(std::shared_ptr<IClock> clock);
    static IClock& Clock() { return *clock_; }
    // Installs a fresh manual clock (as SetClock) and returns it.
    static ManualClock& UseManualClock(int64_t utcMilliseconds = 1'700'000'000'000);

    // --- times, in seconds
    // Scaled game time at the start of this frame; inside a fixed step, the fixed clock.
    static double Time();
    // Scaled time of this frame; inside a fixed step, FixedDeltaTime.
    static double DeltaTime();
    static double UnscaledTime() { return unscaledNs_ * 1e-9; }
    // The same two times in whole nanoseconds, for exact comparisons.
    static int64_t TimeNanoseconds() { return inFixedStep_ ? fixedNs_ : timeNs_; }
    static int64_t UnscaledTimeNanoseconds() { return unscaledNs_; }
    static double UnscaledDeltaTime() { return unscaledDeltaNs_ * 1e-9; }
    static double FixedTime() { return fixedNs_ * 1e-9; }
    // Real time since the engine started, read from the clock at the call (not per frame).
    static double RealtimeSinceStartup();
    static int64_t FrameCount() { return frameCount_; }
    static int64_t FixedStepCount() { return fixedStepCount_; }
    static bool InFixedStep() { return inFixedStep_; }

    // --- settings
    static float TimeScale() { return timeScale_; }
    // Negative values count as 0.
    static void SetTimeScale(float scale);
    static double FixedDeltaTime() { return fixedDeltaNs_ * 1e-9; }
    // At least one millisecond.
    static void SetFixedDeltaTime(double seconds);
    static double MaximumDeltaTime() { return maximumDeltaNs_ * 1e-9; }
    static void SetMaximumDeltaTime(double seconds);
    // -1 = the platform's default rate.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    // 0 = no vertical sync; n = one frame every n display refreshes (overrides the target rate).
    static int VSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    // Frames per second that Run and Step keep: from vsync, else the target, else the default.
    static int FrameRate();
    static constexpr int kDefaultFrameRate = 30;
    static constexpr int kDisplayRefreshRate = 60;

    // --- hooks, called once per fixed step and once per frame (in its per-frame and late passes)
    static Hook AddFixedStepHook(std::function<void()> hook) { return hooks_.fixed.Add(std::move(hook)); }
    static Hook AddFrameHook(std::function<void()> hook) { return hooks_.frame.Add(std::move(hook)); }
    static Hook AddLateFrameHook(std::function<void()> hook) { return hooks_.late.Add(std::move(hook)); }

    // --- application notifications, raised by the device (or a test)
    static void NotifyApplicationPause(bool paused);
    static void NotifyApplicationFocus(bool focused);
    static void NotifyLowMemory() { hooks_.lowMemory.Call(); }
    static bool ApplicationPaused() { return applicationPaused_; }
    static bool ApplicationFocused() { return applicationFocused_; }
    static Hook AddPauseListener(std::function<void(bool paused)> listener) {
        return hooks_.pause.Add(std::move(listener));
    }
    static Hook AddFocusListener(std::function<void(bool focused)> listener) {
        return hooks_.focus.Add(std::move(listener));
    }
    static Hook AddQuitListener(std::function<void()> listener) {
        return hooks_.quit.Add(std::move(listener));
    }
    static Hook AddLowMemoryListener(std::function<void()> listener) {
        return hooks_.lowMemory.Add(std::move(listener));
    }

    // A manual clock at 1,700,000,000,000 ms UTC, times at zero, default settings, no hooks,
    // listeners, routines, timed calls, scene builders or loads. Also after each test, once the
    // states are back by themselves: every test's engine runs on a manual clock.
    static void ResetForTests();

  private:
    static void RunFixedSteps();
    static void FinishQuit();

    // Made first, so it runs once the states below are back.
    static inline StateReset manualClock_{"Engine.ResetForTests", [] { ResetForTests(); }};

    static inline ProgramState<std::shared_ptr<IClock>> clock_{"Engine.clock_",
                                                               std::make_shared<SteadyClock>()};
    static inline ProgramState<int64_t> startNs_{"Engine.startNs_", clock_->MonotonicNanoseconds()};
    static inline ProgramState<int64_t> lastFrameNs_{"Engine.lastFrameNs_", startNs_};
    static inline ProgramState<int64_t> timeNs_{"Engine.timeNs_", 0};
    static inline ProgramState<int64_t> deltaNs_{"Engine.deltaNs_", 0};
    static inline ProgramState<int64_t> unscaledNs_{"Engine.unscaledNs_", 0};
    static inline ProgramState<int64_t> unscaledDeltaNs_{"Engine.unscaledDeltaNs_", 0};
    static inline ProgramState<int64_t> fixedNs_{"Engine.fixedNs_", 0};
    static inline ProgramState<int64_t> frameCount_{"Engine.frameCount_", 0};
    static inline ProgramState<int64_t> fixedStepCount_{"Engine.fixedStepCount_", 0};
    static inline ProgramState<bool> inFixedStep_{"Engine.inFixedStep_", false};
    static inline ProgramState<bool> inFrame_{"Engine.inFrame_", false};
    static inline ProgramState<bool> quitAsked_{"Engine.quitAsked_", false};
    static inline ProgramState<bool> quitting_{"Engine.quitting_", false};

    static inline ProgramState<float> timeScale_{"Engine.timeScale_", 1.0f};
    static inline ProgramState<int64_t> fixedDeltaNs_{"Engine.fixedDeltaNs_", 20'000'000};
    static inline ProgramState<int64_t> maximumDeltaNs_{"Engine.maximumDeltaNs_", 333'333'333};
    static inline ProgramState<int> targetFrameRate_{"Engine.targetFrameRate_", -1};
    static inline ProgramState<int> vSyncCount_{"Engine.vSyncCount_", 0};
    static inline ProgramState<bool> applicationPaused_{"Engine.applicationPaused_", false};
    static inline ProgramState<bool> applicationFocused_{"Engine.applicationFocused_", true};

    // One state for the lists: a reset gives each a new, empty list, and the hooks still held
    // then remove nothing.
    struct Hooks {
        HookList<> fixed{"fixed-step hook"};
        HookList<> frame{"frame hook"};
        HookList<> late{"late frame hook"};
        HookList<bool> pause{"pause listener"};
        HookList<bool> focus{"focus listener"};
        HookList<> quit{"quit listener"};
        HookList<> lowMemory{"low-memory listener"};
    };
    static inline ProgramState<Hooks> hooks_{"Engine.hooks_"};
};

}  // namespace tez::platform
