#include "core/json/JsonContainers.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/json/JsonBlockPool.h"

namespace tez::core::internal {

using TezJson::JsonData;
using TezJson::JsonMember;
using TezJson::JsonString;

namespace {

// Far beyond any real container; doubling stays inside 32 bits.
constexpr uint32_t kMaxEntries = 1u << 30;

uint32_t GrownCapacity(uint32_t capacity) {
    if (capacity >= kMaxEntries) throw std::bad_alloc();
    return capacity < 2 ? 4 : capacity * 2;
}

bool SameText(const JsonString& a, std::string_view b) noexcept {
    return a.size() == b.size() && SameBytes(a.data(), b.data(), b.size());
}

// Members and elements alike are handles, moved from place to place in their block.
template <class T>
void MoveInto(T* to, T* from, uint32_t n) noexcept {
    for (uint32_t i = 0; i < n; ++i) new (to + i) T(std::move(from[i]));
}

// Makes room at `pos` among `size` entries (the block has room for one more); the place at
// `pos` is left without an entry.
template <class T>
void OpenGap(T* e, std::size_t size, std::size_t pos) noexcept {
    if (pos == size) return;
    new (e + size) T(std::move(e[size - 1]));
    for (std::size_t i = size - 1; i > pos; --i) e[i] = std::move(e[i - 1]);
    e[pos].~T();
}

// Takes the entry at `pos` out of `size` entries and closes the gap.
template <class T>
T CloseGap(T* e, std::size_t size, std::size_t pos) noexcept {
    T gone = std::move(e[pos]);
    for (std::size_t i = pos; i + 1 < size; ++i) e[i] = std::move(e[i + 1]);
    e[size - 1].~T();
    return gone;
}

template <class T>
void DestroyAll(T* e, uint32_t n) noexcept {
    for (uint32_t i = 0; i < n; ++i) e[i].~T();
}

// A key instance is checked by identity before its bytes.
bool SameKey(const JsonString& a, const JsonString& b) noexcept {
    return a.SameInstance(b) || SameText(a, b.View());
}

// A member's key against the key looked up (whose text is `text`): the sizes first, inline,
// since most members differ there.
template <class Key>
inline bool Matches(const JsonString& a, const Key& key, std::string_view text) noexcept {
    if (a.size() != text.size()) return false;
    if constexpr (std::is_same_v<Key, JsonString>) {
        if (a.SameInstance(key)) return true;
    }
    return SameBytes(a.data(), text.data(), text.size());
}

}  // namespace

static_assert(sizeof(ObjectStore) == 16 && sizeof(ObjectStore::Index) == 8);
static_assert(sizeof(ObjectStore) % alignof(JsonMember) == 0);
static_assert(sizeof(ArrayStore) % alignof(JsonData) == 0);

// ---- ObjectStore

// Moves the members into the store (which may already hold them in place, from its first
// member on) through its empty index: the index is wanted for lookups anyway, and building it
// finds the repeated keys.
void ObjectStore::IndexMembers(ObjectStore* s, std::span<JsonMember> members) noexcept {
    uint32_t* slots = s->index->Slots();
    std::memset(slots, 0, std::size_t{s->index->slotCount} * 4);
    const uint32_t mask = s->index->slotCount - 1;
    JsonMember* kept = s->Members();
    for (JsonMember& m : members) {
        for (uint32_t slot = static_cast<uint32_t>(HashKey(m.key.View())) & mask;; slot = (slot + 1) & mask) {
            const uint32_t v = slots[slot];
            if (v == 0) {
                // In place, a member moves down only over one already moved out.
                if (kept + s->size != &m) new (kept + s->size) JsonMember(std::move(m));
                slots[slot] = ++s->size;
                break;
            }
            if (SameKey(kept[v - 1].key, m.key)) {
                kept[v - 1].value = std::move(m.value);
                m.key = JsonString();
                break;
            }
        }
    }
    s->index->valid = true;
}

bool ObjectStore::KeysSurelyDistinct(std::span<const JsonMember> members) noexcept {
    // Under the parse lock (the reader's objects only): no other object is being marked.
    static uint32_t lastMark = 0;  // kept: marks stay on keys that outlive a test, so it only counts on
    if (++lastMark == 0) lastMark = 1;
    const uint32_t mark = lastMark;
    // Interning shares a text on every read or on none: a key that is not shared holds a text
    // that no shared key holds, so it is checked against the few other such keys only.
    constexpr std::size_t kFewUnshared = 8;
    const JsonString* unshared[kFewUnshared];
    std::size_t unsharedCount = 0;
    // Past the first few, such keys are told apart at the end by sorting their texts: a large
    // record may hold some dozens of texts that the caches had no room to share.
    static std::vector<std::string_view> more;  // kept: parse scratch on any thread, emptied at each use
    more.clear();
    for (const JsonMember& m : members) {
        if (!m.key.IsImmortal()) {
            if (unsharedCount == kFewUnshared) {
                try {
                    more.push_back(m.key.View());
                } catch (...) {
                    return false;  // not known distinct: the caller indexes the keys
                }
                continue;
            }
            for (std::size_t k = 0; k < unsharedCount; ++k) {
                if (SameKey(*unshared[k], m.key)) return false;
            }
            unshared[unsharedCount++] = &m.key;
            continue;
        }
        // A mark found may be left from an object of long ago, when the count went round: only
        // "not seen" is certain, which is all this answers.
        if (m.key.Remark(mark)) return false;
    }
    if (more.empty()) return true;
    try {
        for (const JsonString* key : unshared) more.push_back(key->View());
    } catch (...) {
        return false;
    }
    std::sort(more.begin(), more.end());
    return std::adjacent_find(more.begin(), more.end()) == more.end();
}

ObjectStore* ObjectStore::InBlock(void* block, uint32_t capacity, uint32_t count, bool internedKeysDistinct) {
    if (internedKeysDistinct && KeysSurelyDistinct({static_cast<ObjectStore*>(block)->Members(), count})) {
        auto* s = new (block) ObjectStore;
        s->capacity = capacity;
        s->size = count;
        return s;
    }
    const uint32_t slotCount = SlotCountFor(count);
    auto* index = new (JsonBlockPool::Allocate(Index::Bytes(slotCount))) Index{slotCount, false, false};
    auto* s = new (block) ObjectStore;
    s->capacity = capacity;
    s->index = index;
    IndexMembers(s, {s->Members(), count});
    return s;
}

ObjectStore* ObjectStore::FromMembers(std::span<JsonMember> members, bool internedKeysDistinct) {
    const auto n = static_cast<uint32_t>(members.size());
    if (n >= kIndexThreshold) {
        // Keys that are all distinct instances of one parse need no index to tell repeats: it is
        // made at the first lookup, as for any object.
        if (internedKeysDistinct && KeysSurelyDistinct(members)) {
            ObjectStore* s = New(n, false);
            MoveInto(s->Members(), members.data(), n);
            s->size = n;
            return s;
        }
        ObjectStore* s = New(n, true);
        IndexMembers(s, members);
        return s;
    }
    // Few members: the repeated keys are found in place. Keys of one parse that are interned
    // are told apart by identity, with a 64-bit filter over their addresses sparing most scans.
    uint32_t count = 0;
    uint64_t seen = 0;
    for (uint32_t i = 0; i < n; ++i) {
        JsonMember& m = members[i];
        int repeat = -1;
        if (internedKeysDistinct && m.key.IsImmortal()) {
            const uint64_t bit = uint64_t{1} << ((reinterpret_cast<uintptr_t>(m.key.Identity()) >> 4) & 63);
            if ((seen & bit) != 0) {
                for (uint32_t j = 0; j < count; ++j) {
                    if (members[j].key.SameInstance(m.key)) {
                        repeat = static_cast<int>(j);
                        break;
                    }
                }
            }
            seen |= bit;
        } else {
            for (uint32_t j = 0; j < count; ++j) {
                if (SameKey(members[j].key, m.key)) {
                    repeat = static_cast<int>(j);
                    break;
                }
            }
        }
        if (repeat >= 0) {
            members[static_cast<std::size_t>(repeat)].value = std::move(m.value);
            m.key = JsonString();
        } else {
            if (count != i) members[count] = std::move(m);
            ++count;
        }
    }
    ObjectStore* s = New(count, false);
    MoveInto(s->Members(), members.data(), count);
    s->size = count;
    return s;
}

int ObjectStore::Find(std::string_view key) {
    return Lookup(key);
}

int ObjectStore::Find(const JsonString& key) {
    return Lookup(key);
}

template <class Key>
int ObjectStore::Lookup(const Key& key) {
    JsonMember* m = Members();
    const std::string_view text(key);
    if (size < kIndexThreshold) {
        for (uint32_t i = 0; i < size; ++i)
            if (Matches(m[i].key, key, text)) return static_cast<int>(i);
        return -1;
    }
    if (index == nullptr || !index->valid) BuildIndex();
    const uint32_t mask = index->slotCount - 1;
    const uint32_t* slots = index->Slots();
    for (uint32_t slot = static_cast<uint32_t>(HashKey(text)) & mask;; slot = (slot + 1) & mask) {
        const uint32_t v = slots[slot];
        if (v == 0) return -1;
        if (Matches(m[v - 1].key, key, text)) return static_cast<int>(v - 1);
    }
}

void ObjectStore::BuildIndex() {
    const uint32_t want = SlotCountFor(size);
    if (index == nullptr || index->slotCount < want) {
        // Only a separate index can be too small: one in the block is sized for the capacity.
        auto* bigger = new (JsonBlockPool::Allocate(Index::Bytes(want))) Index{want, false, false};
        if (index != nullptr && !index->inBlock) JsonBlockPool::Free(index, Index::Bytes(index->slotCount));
        index = bigger;
    }
    std::memset(index->Slots(), 0, std::size_t{index->slotCount} * 4);
    for (uint32_t i = 0; i < size; ++i) Place(i);
    index->valid = true;
}

void ObjectStore::Place(uint32_t i) noexcept {
    const uint32_t mask = index->slotCount - 1;
    uint32_t* slots = index->Slots();
    uint32_t slot = static_cast<uint32_t>(HashKey(Members()[i].key.View())) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = i + 1;
}

ObjectStore* ObjectStore::Grow(ObjectStore* s) {
    ObjectStore* bigger = New(GrownCapacity(s->capacity), true);
    MoveInto(bigger->Members(), s->Members(), s->size);
    bigger->size = s->size;
    Delete(s);
    return bigger;
}

void ObjectStore::Append(ObjectStore*& s, JsonString key, JsonData value) {
    if (s->size == s->capacity) s = Grow(s);
    new (s->Members() + s->size) JsonMember{std::move(key), std::move(value)};
    ++s->size;
    if (s->index == nullptr || !s->index->valid) return;
    if (std::size_t{s->size} * 2 > s->index->slotCount) {
        s->index->valid = false;  // rebuilt larger at the next lookup
    } else {
        s->Place(s->size - 1);
    }
}

void ObjectStore::Insert(ObjectStore*& s, std::size_t pos, JsonString key, JsonData value) {
    if (s->size == s->capacity) s = Grow(s);
    OpenGap(s->Members(), s->size, pos);
    new (s->Members() + pos) JsonMember{std::move(key), std::move(value)};
    ++s->size;
    if (s->index != nullptr) s->index->valid = false;
}

void ObjectStore::EraseAt(std::size_t pos) {
    // Released once the store is whole again.
    JsonMember gone = CloseGap(Members(), size, pos);
    --size;
    if (index != nullptr) index->valid = false;
}

void ObjectStore::Clear() noexcept {
    const uint32_t n = size;
    size = 0;
    if (index != nullptr) index->valid = false;
    DestroyAll(Members(), n);
}

// ---- ArrayStore

ArrayStore* ArrayStore::Grow(ArrayStore* a) {
    ArrayStore* bigger = New(GrownCapacity(a->capacity));
    MoveInto(bigger->Elements(), a->Elements(), a->size);
    bigger->size = a->size;
    Delete(a);
    return bigger;
}

void ArrayStore::Append(ArrayStore*& a, JsonData value) {
    if (a->size == a->capacity) a = Grow(a);
    new (a->Elements() + a->size) JsonData(std::move(value));
    ++a->size;
}

void ArrayStore::Insert(ArrayStore*& a, std::size_t pos, JsonData value) {
    if (a->size == a->capacity) a = Grow(a);
    OpenGap(a->Elements(), a->size, pos);
    new (a->Elements() + pos) JsonData(std::move(value));
    ++a->size;
}

void ArrayStore::EraseAt(std::size_t pos) {
    JsonData gone = CloseGap(Elements(), size, pos);
    --size;
}

void ArrayStore::Clear() noexcept {
    const uint32_t n = size;
    size = 0;
    DestroyAll(Elements(), n);
}

}  // namespace tez::core::internal
