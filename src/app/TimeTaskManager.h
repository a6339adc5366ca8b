// The client's one scheduler: frame callbacks that run once per tick, and millisecond timers
// that run when due. It has no thread: the current scene root calls Tick once per fixed step,
// so nothing here runs while the game is paused (time scale 0). Main thread only; AddTimer
// takes the queue lock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/frame/Stopwatch.h"

namespace tez {

// A callback without arguments that knows which function on which object it names, as a bound
// delegate does: two are equal when both the object and the function match (the identity the
// event bus uses). Build one from a free or static function (`&Type::Func`, implicit) or with
// ActionCallback::Of<&Type::Method>(object).
class ActionCallback {
  public:
    ActionCallback() = default;
    ActionCallback(void (*function)()) : plain_(function) {  // NOLINT: implicit, as a delegate converts
        if (function == nullptr) return;
        function_ = reinterpret_cast<const void*>(function);
        invoke_ = [](const ActionCallback& cb) { cb.plain_(); };
    }

    template <auto Method, class T>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static ActionCallback Of(T* target) {
        ActionCallback cb;
        if (target == nullptr) return cb;
        cb.target_ = target;
        cb.function_ = &kMethodTag<Method>;
        cb.invoke_ = [](const ActionCallback& c) {
            (static_cast<T*>(const_cast<void*>(c.target_))->*Method)();
        };
        return cb;
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    bool operator==(const ActionCallback& other) const {
        return target_ == other.target_ && function_ == other.function_;
    }
    void operator()() const { invoke_(*this); }
    const void* Target() const { return target_; }

  private:
    using Invoke = void (*)(const ActionCallback& callback);
    // One distinct address per bound method; writable, so the linker never folds two.
    template <auto M>
    static inline char kMethodTag = 0;

    const void* target_ = nullptr;
    const void* function_ = nullptr;
    void (*plain_)() = nullptr;
    Invoke invoke_ = nullptr;
};

// A timer entry. The queue holds entries by this base.
class AbstractTimeTask {
  public:
    using TimerAction = std::function<void(uint32_t)>;
    virtual ~AbstractTimeTask() = default;

    uint32_t TimeId() const { return m_timeId; }
    void TimeId(uint32_t v) { m_timeId = v; }
    uint32_t Interval() const { return m_interval; }
    void Interval(uint32_t v) { m_interval = v; }
    uint64_t NextTick() const { return m_nextTick; }
    void NextTick(uint64_t v) { m_nextTick = v; }
    // 0 = endless.
    uint32_t LoopTimes() const { return m_loopTimes; }
    void LoopTimes(uint32_t v) { m_loopTimes = v; }
    uint32_t NowLoopTimes() const { return m_leftLoopTimes; }
    void NowLoopTimes(uint32_t v) { m_leftLoopTimes = v; }
    // False once deleted or used up; the next tick drops the entry.
    bool Enable() const { return m_enable; }
    void Enable(bool v) { m_enable = v; }

    virtual const TimerAction& Action() const = 0;
    virtual void Action(TimerAction action) = 0;
    virtual void DoAction(uint32_t id) = 0;

  protected:
    uint32_t m_timeId = 0;
    uint32_t m_interval = 0;
    uint64_t m_nextTick = 0;
    uint32_t m_loopTimes = 0;
    uint32_t m_leftLoopTimes = 0;
    bool m_enable = false;
};

class TimeTask final : public AbstractTimeTask {
  public:
    const TimerAction& Action() const override { return m_action; }
    void Action(TimerAction action) override { m_action = std::move(action); }
    void DoAction(uint32_t id) override {
        if (m_action) m_action(id);
    }

  private:
    TimerAction m_action;
};

class TimeTaskManager {
  public:
    using TimerAction = AbstractTimeTask::TimerAction;
    // A frame callback, the number its Hooks know it by, and how many Hooks share it.
    struct FrameCall {
        ActionCallback action;
        uint64_t id = 0;
        int32_t hooks = 0;
    };

    // Queues a timer: first firing `startTime` ms from now, then every `interval` ms, `loopTimes`
    // firings in all (0 = endless). Returns its id, never 0.
    [[nodiscard]] static uint32_t AddTimer(uint32_t startTime, uint32_t interval, uint32_t loopTimes,
                                           TimerAction action);
    // Builds an entry due `startTime` ms after the tick counter as it stands, without queuing it.
    static std::unique_ptr<AbstractTimeTask> GetTimeTask(uint32_t startTime, uint32_t interval,
                                                         uint32_t loopTimes, TimerAction action);
    // Disables the timer; the next tick drops it. An unknown id (0 included) does nothing.
    static void DelTimer(uint32_t timeId);

    // Frame callbacks, once each, run at the start of every tick, until the last Hook of the
    // callback goes (adding it again shares its place) or RemoveFrameEvent. Removing moves the
    // last callback into the freed place, so their order is not kept. A free function kept for
    // the run: AddFrameEvent(&F).Release().
    static platform::Hook AddFrameEvent(const ActionCallback& action);
    // Whatever Hooks the callback has.
    static void RemoveFrameEvent(const ActionCallback& action);
    static bool HasFrameEvent(const ActionCallback& action);

    // One scheduler step: the frame callbacks (each guarded), then the timers that are due,
    // each at most once, walking the queue from its end. A throwing timer action is logged
    // and the walk goes on.
    static void Tick();

    // Entries in the queue, deleted ones included until a tick drops them.
    static size_t QueueLength() { return m_queue.size(); }
    static uint64_t TickCounter() { return m_tick; }
    static void ResetForTests();

  private:
    static inline ProgramState<uint32_t> m_timeTaskId{"TimeTaskManager.m_timeTaskId", 0};
    // Milliseconds of real time counted by the ticks; 64 bits, so it never wraps.
    static inline ProgramState<uint64_t> m_tick{"TimeTaskManager.m_tick", 0};
    static inline ProgramState<std::vector<std::unique_ptr<AbstractTimeTask>>> m_queue{
        "TimeTaskManager.m_queue"};
    static inline std::mutex m_queueLock;  // kept: a lock
    static inline ProgramState<platform::Stopwatch> m_stopwatch{"TimeTaskManager.m_stopwatch"};
    // Live callbacks at [0, frameCallLen); empty slots after them are kept for reuse.
    static inline ProgramState<std::vector<FrameCall>> frameCallList{"TimeTaskManager.frameCallList"};
    static inline ProgramState<int32_t> frameCallLen{"TimeTaskManager.frameCallLen", 0};
    static void RemoveFrameAt(int32_t index);
    static void RemoveFrameHook(uint64_t id);
    static bool HasFrameHook(uint64_t id);
    static inline const std::shared_ptr<platform::HookIds> frameHooks_ =
        std::make_shared<platform::HookIds>(&RemoveFrameHook, &HasFrameHook);
};

}  // namespace tez
