#include "core/Notice.h"

#include <stdexcept>
#include <utility>

namespace tez {

namespace {

// Never reset: a subscription that outlives ResetForTests must not match a later slot.
uint64_t lastSlotId = 0;  // kept: ids only grow

// Run-long singletons keep subscriptions and are destroyed after the bus at exit: their
// subscriptions then leave the map alone. Made after Notices (defined above in every unit),
// so gone before it.
bool busAlive = false;  // kept: the bus's lifetime, not state of a run
struct BusLife {
    BusLife() { busAlive = true; }
    ~BusLife() { busAlive = false; }
} busLife;

// Stable and in place: with every priority equal the dispatch order is exactly the slot order,
// and a sort inside DispatchEvent must not allocate (std::stable_sort may).
void SortByPow(std::vector<NoticeHandler>& slots) {
    for (std::size_t i = 1; i < slots.size(); ++i) {
        if (slots[i].pow <= slots[i - 1].pow) continue;
        NoticeHandler moving = std::move(slots[i]);
        std::size_t j = i;
        while (j > 0 && slots[j - 1].pow < moving.pow) {
            slots[j] = std::move(slots[j - 1]);
            --j;
        }
        slots[j] = std::move(moving);
    }
}

NoticeEvtItem* FindItem(std::string_view eventType) {
    auto it = Notice::Notices.find(eventType);
    return it == Notice::Notices.end() ? nullptr : &it->second;
}

// The active slot of that registration, or null once it was removed (or the bus reset).
NoticeHandler* FindSlot(std::string_view eventType, uint64_t slotId) {
    if (!busAlive) return nullptr;
    NoticeEvtItem* item = FindItem(eventType);
    if (item == nullptr) return nullptr;
    for (NoticeHandler& slot : item->handlers) {
        if (slot.active && slot.slotId == slotId) return &slot;
    }
    return nullptr;
}

}  // namespace

NoticeSubscription::NoticeSubscription(NoticeSubscription&& other) noexcept
    : eventType_(std::move(other.eventType_)),
      slotId_(std::exchange(other.slotId_, 0)),
      hasObject_(other.hasObject_) {}

NoticeSubscription& NoticeSubscription::operator=(NoticeSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        eventType_ = std::move(other.eventType_);
        slotId_ = std::exchange(other.slotId_, 0);
        hasObject_ = other.hasObject_;
    }
    return *this;
}

bool NoticeSubscription::Active() const {
    return slotId_ != 0 && FindSlot(eventType_, slotId_) != nullptr;
}

void NoticeSubscription::Reset() {
    if (slotId_ == 0) return;
    NoticeHandler* slot = FindSlot(eventType_, std::exchange(slotId_, 0));
    if (slot != nullptr && --slot->subscriptions <= 0) slot->Dispose();
}

void NoticeSubscription::Keep() {
    if (slotId_ != 0 && hasObject_)
        throw std::logic_error("NoticeSubscription::Keep: the callback of \"" + eventType_ +
                               "\" has an object, keep the subscription with it");
    // The slot's count keeps this share, so the other subscriptions never take it away.
    slotId_ = 0;
}

void NoticeHandler::Dispose() {
    active = false;
    modKeyName.clear();
    handler = NoticeCallback();
    slotId = 0;
    subscriptions = 0;
}

NoticeSubscription Notice::AddListener(std::string_view _eventType, const NoticeCallback& _handler,
                                       int32_t _pow) {
    return AddListener(DefaultOwnerKey, _eventType, _handler, _pow);
}

NoticeSubscription Notice::AddListener(std::string_view _modKeyName, std::string_view _eventType,
                                       const NoticeCallback& _handler, int32_t _pow) {
    if (!_handler) return {};
    const bool hasObject = _handler.Target() != nullptr;
    NoticeEvtItem* item = FindItem(_eventType);
    if (item == nullptr) {
        auto [it, inserted] = Notices.try_emplace(std::string(_eventType));
        item = &it->second;
        item->eventType = std::string(_eventType);
    }
    // Walk every slot: a registration behind a free slot must still be found.
    std::size_t freeSlot = item->handlers.size();
    for (std::size_t i = 0; i < item->handlers.size(); ++i) {
        NoticeHandler& slot = item->handlers[i];
        if (!slot.active) {
            if (freeSlot == item->handlers.size()) freeSlot = i;
            continue;
        }
        if (slot.handler == _handler && slot.modKeyName == _modKeyName) {
            if (slot.pow != _pow) {
                slot.pow = _pow;
                item->sort = true;
            }
            ++slot.subscriptions;
            return NoticeSubscription(_eventType, slot.slotId, hasObject);
        }
    }
    if (freeSlot == item->handlers.size()) item->handlers.emplace_back();
    NoticeHandler& slot = item->handlers[freeSlot];
    slot.active = true;
    slot.handler = _handler;
    slot.modKeyName = std::string(_modKeyName);
    slot.pow = _pow;
    slot.slotId = ++lastSlotId;
    slot.subscriptions = 1;
    item->sort = true;
    return NoticeSubscription(_eventType, slot.slotId, hasObject);
}

int Notice::RemoveListener(std::string_view _eventType, const NoticeCallback& _handler) {
    return RemoveListener(DefaultOwnerKey, _eventType, _handler);
}

int Notice::RemoveListener(std::string_view _modKeyName, std::string_view _eventType,
                           const NoticeCallback& _handler) {
    NoticeEvtItem* item = FindItem(_eventType);
    if (item == nullptr || !_handler) return 0;
    for (NoticeHandler& slot : item->handlers) {
        if (slot.active && slot.handler == _handler && slot.modKeyName == _modKeyName) slot.Dispose();
    }
    return 0;
}

bool Notice::HasListener(std::string_view _eventType, const NoticeCallback& _handler) {
    return HasListener(DefaultOwnerKey, _eventType, _handler);
}

bool Notice::HasListener(std::string_view _modKeyName, std::string_view _eventType,
                         const NoticeCallback& _handler) {
    const NoticeEvtItem* item = FindItem(_eventType);
    if (item == nullptr || !_handler) return false;
    for (const NoticeHandler& slot : item->handlers) {
        if (slot.active && slot.handler == _handler && slot.modKeyName == _modKeyName) return true;
    }
    return false;
}

int Notice::DispatchEvent(std::string_view _eventType, const std::any& data) {
    NoticeEvtItem* item = FindItem(_eventType);
    if (item == nullptr || item->handlers.empty()) return 0;
    if (item->sort) {
        SortByPow(item->handlers);
        item->sort = false;
    }
    // Slots appended by a callback (index >= n) wait for the next dispatch. Each slot is read
    // afresh by index, since a callback may grow (and so move) the list, and its callback is
    // copied first, since the callback may remove itself while it runs.
    const std::size_t n = item->handlers.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!item->handlers[i].active) continue;
        const NoticeCallback callback = item->handlers[i].handler;
        callback(item->eventType, data);
    }
    return 1;
}

}  // namespace tez
