#include "core/Notice.h"

#include <utility>

namespace tez {

namespace {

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

}  // namespace

void NoticeHandler::Dispose() {
    active = false;
    modKeyName.clear();
    handler = NoticeCallback();
}

int Notice::AddListener(std::string_view _eventType, const NoticeCallback& _handler, int32_t _pow) {
    return AddListener(DefaultOwnerKey, _eventType, _handler, _pow);
}

int Notice::AddListener(std::string_view _modKeyName, std::string_view _eventType,
                        const NoticeCallback& _handler, int32_t _pow) {
    if (!_handler) return 0;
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
            return 1;
        }
    }
    if (freeSlot == item->handlers.size()) item->handlers.emplace_back();
    NoticeHandler& slot = item->handlers[freeSlot];
    slot.active = true;
    slot.handler = _handler;
    slot.modKeyName = std::string(_modKeyName);
    slot.pow = _pow;
    item->sort = true;
    return 1;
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
