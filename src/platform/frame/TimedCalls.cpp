#include "platform/frame/TimedCalls.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

namespace {
struct Entry {
    uint64_t order;  // ties of due time run in the order the calls were made
    Component* target;
    int targetId;  // tells a later component at the same address from the target
    std::weak_ptr<SceneObject> object;
    std::string method;
    std::string where;
    std::function<void()> call;
    int64_t dueNs;
    int64_t intervalNs;  // 0 for a call once
    int64_t frame;       // the frame it was made or last ran in: it runs in a later one
    bool dropped = false;
};

struct Calls {
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t lastOrder = 0;
    int passDepth = 0;
};

Calls& C() {
    static ProgramState<Calls> calls{"TimedCalls.calls"};
    return calls;
}

// The object may be gone, or the component taken off it (its memory then may be another's): the
// address is looked for among the object's components before the component is read.
SceneObject* LiveObject(const Entry& e) {
    const std::shared_ptr<SceneObject> object = e.object.lock();
    if (!object || object->IsDestroyed()) return nullptr;
    const auto& components = object->Components();
    const bool attached = std::any_of(components.begin(), components.end(),
                                      [&e](const auto& c) { return c.get() == e.target; });
    return attached && e.target->InstanceId() == e.targetId ? object.get() : nullptr;
}

bool Matches(const Entry& e, const Component* target, const std::string_view* method) {
    return !e.dropped && e.target == target && (method == nullptr || e.method == *method);
}
}  // namespace

void TimedCalls::Add(Component* target, Bound bound, double delaySeconds, double intervalSeconds) {
    SceneObject* object = target != nullptr ? target->Object() : nullptr;
    if (object == nullptr || object->IsDestroyed()) {
        EngineLog::LogWarning("Not started: " + bound.where + ", its component is gone.");
        return;
    }
    auto e = std::make_unique<Entry>();
    e->order = ++C().lastOrder;
    e->target = target;
    e->targetId = target->InstanceId();
    e->object = object->Handle();
    e->method = std::move(bound.method);
    e->where = std::move(bound.where);
    e->call = std::move(bound.call);
    e->dueNs = Engine::TimeNanoseconds() + std::max<int64_t>(0, SecondsToNanoseconds(delaySeconds));
    e->intervalNs = intervalSeconds > 0 ? std::max<int64_t>(1, SecondsToNanoseconds(intervalSeconds)) : 0;
    e->frame = Engine::FrameCount();
    C().entries.push_back(std::move(e));
}

void TimedCalls::Cancel(const Component* target, const std::string_view* method) {
    for (const auto& e : C().entries)
        if (Matches(*e, target, method)) e->dropped = true;
}

bool TimedCalls::Pending(const Component* target, const std::string_view* method) {
    const auto& entries = C().entries;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return Matches(*e, target, method); });
}

void TimedCalls::RunPass() {
    Calls& calls = C();
    const int64_t now = Engine::TimeNanoseconds();
    const int64_t frame = Engine::FrameCount();
    ++calls.passDepth;
    // Entries stay in place during the pass (calls may add more behind them).
    std::vector<Entry*> due;
    for (const auto& e : calls.entries) {
        if (e->dropped) continue;
        if (LiveObject(*e) == nullptr) {
            e->dropped = true;
            continue;
        }
        if (e->frame < frame && e->dueNs <= now) due.push_back(e.get());
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
        return a->dueNs != b->dueNs ? a->dueNs < b->dueNs : a->order < b->order;
    });
    for (Entry* e : due) {
        if (e->dropped) continue;
        SceneObject* object = LiveObject(*e);
        if (object == nullptr) {
            e->dropped = true;
            continue;
        }
        if (!object->ActiveInHierarchy()) continue;  // held until it is active again
        if (e->intervalNs > 0) {
            // The next turn after now on the call's own beat: a held or late call does not
            // come back in a burst.
            e->dueNs += ((now - e->dueNs) / e->intervalNs + 1) * e->intervalNs;
            e->frame = frame;
        } else {
            e->dropped = true;
        }
        // The call may destroy the object: its memory (the component's with it) is held till
        // the call returns.
        const std::shared_ptr<SceneObject> keep = e->object.lock();
        FaultReport::Guard(e->where, e->call);
    }
    if (--calls.passDepth == 0) {
        std::erase_if(calls.entries, [](const auto& e) { return e->dropped; });
    }
}

void TimedCalls::ResetForTests() {
    C() = Calls{};
}

std::size_t TimedCalls::Count() {
    return C().entries.size();
}

}  // namespace tez::platform
