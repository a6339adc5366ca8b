// What callers work out from a table entry, kept per entry value: a loaded table is never changed
// in place (a reload or an update makes new values), so a value stays right while the entry is
// the same value. The memo holds each entry, so its address cannot be taken by another one.
// Open addressing on the entry's address: the mission timer asks it several times per record on
// every pass. Past `maxEntries` it starts again empty (a bound on what old tables keep alive).
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonFind.h"
#include "core/json/StpKeys.h"

namespace tez {

// JsonObjectUtils::GetChild of one key without renting a key path: an empty key stands for
// "illegal_undefined" and the unset key for the object itself, as in a path.
inline TezJson::JsonData EntryMember(const TezJson::JsonData& obj, std::string_view key) {
    if (key.empty()) key = "illegal_undefined";
    if (key == TezJson::StpKeys::UNSET_KEY) return obj;
    if (obj.IsNull() || !obj.IsObject()) return TezJson::JsonData(nullptr);
    return TezJson::MemberOrNone(obj, key);
}

template <class V>
class EntryMemo {
  public:
    explicit EntryMemo(size_t maxEntries) : maxEntries_(maxEntries) {}

    // The value of an Object entry, made by make(entry) on first sight; valid until the next
    // Find. Any other value is not kept (one held in its handle has no address of its own).
    template <class Make>
    const V& Find(const TezJson::JsonData& entry, Make&& make) {
        if (entry.IsNull() || !entry.IsObject()) return loose_ = make(entry);
        const void* key = entry.Identity();
        if (!slots_.empty()) {
            for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
                Slot& slot = slots_[i];
                if (slot.key == key) return slot.value;
                if (slot.key == nullptr) break;
            }
        }
        V value = make(entry);
        if (used_ >= maxEntries_) Clear();
        if (2 * (used_ + 1) > slots_.size()) Grow();
        size_t i = Home(key);
        while (slots_[i].key != nullptr) i = (i + 1) & (slots_.size() - 1);
        slots_[i].key = key;
        slots_[i].entry = entry;
        slots_[i].value = std::move(value);
        ++used_;
        return slots_[i].value;
    }

    void Clear() {
        slots_.clear();
        used_ = 0;
    }

  private:
    struct Slot {
        const void* key = nullptr;
        TezJson::JsonData entry{nullptr};
        V value{};
    };

    size_t Home(const void* key) const {
        const uint64_t h =
            (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) >> 4) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>(old.empty() ? 64 : 2 * old.size());
        for (Slot& slot : old) {
            if (slot.key == nullptr) continue;
            size_t i = Home(slot.key);
            while (slots_[i].key != nullptr) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = std::move(slot);
        }
    }

    size_t maxEntries_;
    size_t used_ = 0;
    std::vector<Slot> slots_;
    V loose_{};
};

}  // namespace tez
