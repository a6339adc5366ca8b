// An ordered list of callbacks that the engine calls at one point of its frame (a hook) or on
// one notification. Rules, the same for every list:
// - Adding returns an owned Hook; dropping or resetting it removes the callback.
// - A callback added while the list is being called first runs on the next call.
// - A removed callback is never called again, also later in the same pass; its storage is
//   freed once the outermost pass is over, so a callback may remove itself safely.
// - Each call is guarded: an exception is reported (FaultReport) and the pass goes on.
// A list with rules of its own (its order, an identity test) hands out the same Hook through
// HookIds below. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/frame/FaultReport.h"

namespace tez::platform {

namespace internal {
class HookListCore {
  public:
    virtual ~HookListCore() = default;
    virtual void Remove(uint64_t id) = 0;
    virtual bool Contains(uint64_t id) const = 0;
};
}  // namespace internal

// The owned registration of one callback.
class [[nodiscard]] Hook {
  public:
    Hook() = default;
    Hook(std::weak_ptr<internal::HookListCore> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    Hook(Hook&& other) noexcept : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
    Hook& operator=(Hook&& other) noexcept {
        if (this != &other) {
            Reset();
            list_ = std::move(other.list_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() { Reset(); }

    // Removes the callback; nothing when already removed or when the list is gone.
    void Reset() {
        if (id_ == 0) return;
        if (auto list = list_.lock()) list->Remove(id_);
        id_ = 0;
        list_.reset();
    }
    bool Active() const {
        auto list = list_.lock();
        return id_ != 0 && list && list->Contains(id_);
    }
    // Leaves the callback in its list for good: only for a callback that holds no object.
    void Release() {
        id_ = 0;
        list_.reset();
    }

  private:
    std::weak_ptr<internal::HookListCore> list_;
    uint64_t id_ = 0;
};

// The Hooks of a list that keeps its entries itself: the list numbers each entry with NextId and
// answers for it by that number; `remove` runs as each of its Hooks goes (a list whose entries a
// second add shares counts them). Numbers are never reused, so a Hook never reaches a later entry.
class HookIds final : public internal::HookListCore {
  public:
    using RemoveFn = void (*)(uint64_t id);
    using ContainsFn = bool (*)(uint64_t id);
    HookIds(RemoveFn remove, ContainsFn contains) : remove_(remove), contains_(contains) {}

    uint64_t NextId() { return ++lastId_; }

    void Remove(uint64_t id) override { remove_(id); }
    bool Contains(uint64_t id) const override { return contains_(id); }

  private:
    RemoveFn remove_;
    ContainsFn contains_;
    uint64_t lastId_ = 0;
};

template <class... Args>
class HookList {
  public:
    using Callback = std::function<void(Args...)>;

    // `where` names the list in the report of a callback's exception ("frame hook").
    explicit HookList(std::string where) : core_(std::make_shared<Core>(std::move(where))) {}

    Hook Add(Callback callback) {
        Core& c = *core_;
        uint64_t id = ++c.nextId;
        c.entries.push_back(Entry{id, std::move(callback), false});
        return Hook(core_, id);
    }

    // Calls every callback that was in the list when the pass began, in the order of adding.
    void Call(Args... args) {
        // Kept alive for the pass, in case a callback destroys the list's owner.
        std::shared_ptr<Core> keep = core_;
        Core& c = *keep;
        const size_t count = c.entries.size();
        ++c.depth;
        // A deque keeps each entry in place while callbacks add new ones behind it.
        for (size_t i = 0; i < count; ++i) {
            Entry& e = c.entries[i];
            if (e.removed || !e.callback) continue;
            FaultReport::Guard(c.where, e.callback, args...);
        }
        if (--c.depth == 0) c.Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : core_->entries) n += e.removed ? 0 : 1;
        return n;
    }

    // Drops every callback; their hooks then remove nothing.
    void Clear() {
        for (Entry& e : core_->entries) e.removed = true;
        core_->dirty = true;
        if (core_->depth == 0) core_->Compact();
    }

  private:
    struct Entry {
        uint64_t id;
        Callback callback;
        bool removed;
    };

    struct Core final : internal::HookListCore {
        explicit Core(std::string w) : where(std::move(w)) {}
        void Remove(uint64_t id) override {
            for (Entry& e : entries) {
                if (e.id != id) continue;
                e.removed = true;
                dirty = true;
                if (depth == 0) Compact();
                return;
            }
        }
        bool Contains(uint64_t id) const override {
            for (const Entry& e : entries)
                if (e.id == id) return !e.removed;
            return false;
        }
        void Compact() {
            if (!dirty) return;
            dirty = false;
            // Moved out first: a callback's destructor may add to or remove from this list.
            std::deque<Entry> kept;
            std::deque<Entry> dropped;
            for (Entry& e : entries) (e.removed ? dropped : kept).push_back(std::move(e));
            entries = std::move(kept);
            dropped.clear();
        }

        std::string where;
        std::deque<Entry> entries;
        uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace tez::platform
