#include "app/TimeTaskManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/frame/FaultReport.h"

namespace tez {

namespace {
template <class Match>
int32_t FirstIndexOf(const std::vector<TimeTaskManager::FrameCall>& list, int32_t len, Match match) {
    for (int32_t i = 0; i < len; ++i)
        if (match(list[i])) return i;
    return -1;
}
}  // namespace

uint32_t TimeTaskManager::AddTimer(uint32_t startTime, uint32_t interval, uint32_t loopTimes,
                                   TimerAction action) {
    std::lock_guard lock(m_queueLock);
    // While the queue was empty no tick read the stopwatch, so the counter is stale by the
    // whole idle time; brought up to date first, the new timer's delay counts from now
    // instead of firing in a burst to catch up on time it never waited.
    if (m_queue.empty()) {
        m_tick += static_cast<uint64_t>(m_stopwatch.ElapsedMilliseconds());
        m_stopwatch.Restart();
    }
    m_queue.push_back(GetTimeTask(startTime, interval, loopTimes, std::move(action)));
    return m_queue.back()->TimeId();
}

std::unique_ptr<AbstractTimeTask> TimeTaskManager::GetTimeTask(uint32_t startTime, uint32_t interval,
                                                               uint32_t loopTimes, TimerAction action) {
    auto task = std::make_unique<TimeTask>();
    // Ids only grow and skip 0, which callers keep for "no timer".
    if (++m_timeTaskId == 0) ++m_timeTaskId;
    task->TimeId(m_timeTaskId);
    task->Interval(interval);
    task->LoopTimes(loopTimes);
    task->NowLoopTimes(loopTimes);
    task->NextTick(m_tick + startTime);
    task->Action(std::move(action));
    task->Enable(true);
    return task;
}

void TimeTaskManager::DelTimer(uint32_t timeId) {
    for (auto& task : m_queue) {
        if (task->TimeId() == timeId) {
            task->Enable(false);
            return;
        }
    }
}

platform::Hook TimeTaskManager::AddFrameEvent(const ActionCallback& action) {
    if (!action) return {};
    const int32_t index =
        FirstIndexOf(frameCallList, frameCallLen, [&](const FrameCall& c) { return c.action == action; });
    if (index >= 0) {
        ++frameCallList[index].hooks;
        return platform::Hook(frameHooks_, frameCallList[index].id);
    }
    while (frameCallList.size() <= static_cast<size_t>(frameCallLen)) frameCallList.emplace_back();
    frameCallList[frameCallLen] = FrameCall{action, frameHooks_->NextId(), 1};
    ++frameCallLen;
    return platform::Hook(frameHooks_, frameCallList[frameCallLen - 1].id);
}

void TimeTaskManager::RemoveFrameAt(int32_t index) {
    frameCallList[index] = frameCallList[frameCallLen - 1];
    frameCallList[frameCallLen - 1] = FrameCall();
    --frameCallLen;
}

void TimeTaskManager::RemoveFrameEvent(const ActionCallback& action) {
    if (!action) return;
    const int32_t index =
        FirstIndexOf(frameCallList, frameCallLen, [&](const FrameCall& c) { return c.action == action; });
    if (index >= 0) RemoveFrameAt(index);
}

bool TimeTaskManager::HasFrameEvent(const ActionCallback& action) {
    if (!action) return false;
    return FirstIndexOf(frameCallList, frameCallLen,
                        [&](const FrameCall& c) { return c.action == action; }) >= 0;
}

void TimeTaskManager::RemoveFrameHook(uint64_t id) {
    const int32_t index =
        FirstIndexOf(frameCallList, frameCallLen, [id](const FrameCall& c) { return c.id == id; });
    if (index >= 0 && --frameCallList[index].hooks <= 0) RemoveFrameAt(index);
}

bool TimeTaskManager::HasFrameHook(uint64_t id) {
    return FirstIndexOf(frameCallList, frameCallLen, [id](const FrameCall& c) { return c.id == id; }) >= 0;
}

void TimeTaskManager::Tick() {
    for (int32_t index = 0; index < frameCallLen; ++index) {
        // A copy: the callback may add callbacks and so move the list.
        const ActionCallback call = frameCallList[index].action;
        try {
            call();
        } catch (...) {
            Logger::Error("循环功能出现了问题==== 注意查看，具体信息：{0}",
                          platform::FaultReport::Describe(std::current_exception()));
        }
    }

    if (m_queue.empty()) return;
    m_tick += static_cast<uint64_t>(m_stopwatch.ElapsedMilliseconds());
    m_stopwatch.Restart();

    for (size_t i = m_queue.size(); i-- > 0;) {
        AbstractTimeTask* task = m_queue[i].get();
        if (!task->Enable()) {
            m_queue.erase(m_queue.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (task->NextTick() > m_tick) continue;
        task->NextTick(task->NextTick() + task->Interval());
        const uint32_t id = task->TimeId();
        try {
            if (task->LoopTimes() != 0) {
                task->NowLoopTimes(task->NowLoopTimes() - 1);
                // Used up before the action runs, so a throwing action cannot make it endless.
                if (task->NowLoopTimes() == 0) task->Enable(false);
            }
            task->DoAction(id);
        } catch (...) {
            // One bad timer must not starve the others: logged, and the walk goes on.
            Logger::Error("Timer {0} action failed: {1}", id,
                          platform::FaultReport::Describe(std::current_exception()));
        }
    }
}

void TimeTaskManager::ResetForTests() {
    std::lock_guard lock(m_queueLock);
    m_timeTaskId = 0;
    m_tick = 0;
    m_queue.clear();
    m_stopwatch.Reset();
    frameCallList.clear();
    frameCallLen = 0;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"TimeTaskManager.ResetForTests", [] { TimeTaskManager::ResetForTests(); }};
}  // namespace

}  // namespace tez
