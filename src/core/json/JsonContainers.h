// The container blocks of JsonData: an Object's members in insertion order with their key
// index, and an Array's elements, each in one block from JsonBlockPool. A container that grows
// moves to a bigger block, so the node's pointer to it changes (the static members that can grow
// take that pointer); spans over members or elements hold until the container is next changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string_view>
#include <utility>

#include "core/json/JsonBlockPool.h"
#include "core/json/JsonData.h"
#include "core/json/JsonKeyHash.h"

namespace tez::core::internal {

// Members in insertion order (the original's map and key list in one). From kIndexThreshold
// members on, lookups go through an open-addressing index of positions + 1, built on the first
// lookup and kept up to date on appends; inserts and removals drop it until the next lookup. The
// index lives in the block when the block was made with room for it, else in a block of its own.
struct ObjectStore {
    static constexpr uint32_t kIndexThreshold = 16;

    // The key index: this head, then its slots.
    struct Index {
        uint32_t slotCount;  // a power of two
        bool valid;
        bool inBlock;  // in the store's block, after the members
        uint32_t* Slots() noexcept { return reinterpret_cast<uint32_t*>(this + 1); }
        static std::size_t Bytes(uint32_t slotCount) noexcept {
            return sizeof(Index) + std::size_t{slotCount} * 4;
        }
    };

    uint32_t size = 0;
    uint32_t capacity = 0;
    Index* index = nullptr;  // null while there is none

    static ObjectStore* New(uint32_t capacity, bool roomForIndex);
    // A store of exactly the members, moved out of the span (every entry left empty). A repeated
    // key keeps its first position and takes the last value; see JsonData::BuildObject for
    // `internedKeysDistinct`.
    static ObjectStore* FromMembers(std::span<TezJson::JsonMember> members, bool internedKeysDistinct);
    // A store made in `block`, whose members (`count` of room for `capacity`) already follow the
    // header; an index made to find repeated keys gets a block of its own. See
    // JsonData::BuildObjectInBlock.
    static ObjectStore* InBlock(void* block, uint32_t capacity, uint32_t count, bool internedKeysDistinct);
    // Frees the block; its members must be gone already (destroyed or moved out).
    static void Delete(ObjectStore* s) noexcept {
        Index* x = s->index;
        const bool inBlock = x != nullptr && x->inBlock;
        if (x != nullptr && !inBlock) JsonBlockPool::Free(x, Index::Bytes(x->slotCount));
        JsonBlockPool::Free(s, Bytes(s->capacity, inBlock ? x->slotCount : 0));
    }
    // The block of a store of `capacity` members with an index of `slotsInBlock` slots in it.
    static std::size_t Bytes(uint32_t capacity, uint32_t slotsInBlock) noexcept {
        return sizeof(ObjectStore) + std::size_t{capacity} * sizeof(TezJson::JsonMember) +
               (slotsInBlock != 0 ? Index::Bytes(slotsInBlock) : 0);
    }

    TezJson::JsonMember* Members() noexcept { return reinterpret_cast<TezJson::JsonMember*>(this + 1); }
    std::span<TezJson::JsonMember> Span() noexcept { return {Members(), size}; }

    // The position of the key, or -1.
    int Find(std::string_view key);
    // The same for a key instance: its identity is checked before its bytes.
    int Find(const TezJson::JsonString& key);

    static void Append(ObjectStore*& s, TezJson::JsonString key, TezJson::JsonData value);
    static void Insert(ObjectStore*& s, std::size_t pos, TezJson::JsonString key, TezJson::JsonData value);
    void EraseAt(std::size_t pos);
    void Clear() noexcept;

  private:
    template <class Key>
    int Lookup(const Key& key);
    static ObjectStore* Grow(ObjectStore* s);
    // At most half the slots in use, so probes stay short.
    static uint32_t SlotCountFor(uint32_t entries) noexcept {
        uint32_t n = 32;
        while (n < 2 * entries) n *= 2;
        return n;
    }
    void BuildIndex();
    // True when no two keys hold the same text, for the keys of one parse (see
    // JsonData::BuildObject): immortal instances each met once, and few others, compared. False
    // may be wrong, true never is.
    static bool KeysSurelyDistinct(std::span<const TezJson::JsonMember> members) noexcept;
    static void IndexMembers(ObjectStore* s, std::span<TezJson::JsonMember> members) noexcept;
    void Place(uint32_t i) noexcept;
};

// The elements of an Array in one block.
struct ArrayStore {
    uint32_t size = 0;
    uint32_t capacity = 0;

    static ArrayStore* New(uint32_t capacity);
    // A store of exactly the elements, moved out of the span.
    static ArrayStore* FromElements(std::span<TezJson::JsonData> elements);
    // Frees the block; its elements must be gone already (destroyed or moved out).
    static void Delete(ArrayStore* a) noexcept { JsonBlockPool::Free(a, Bytes(a->capacity)); }
    static std::size_t Bytes(uint32_t capacity) noexcept {
        return sizeof(ArrayStore) + std::size_t{capacity} * sizeof(TezJson::JsonData);
    }

    TezJson::JsonData* Elements() noexcept { return reinterpret_cast<TezJson::JsonData*>(this + 1); }
    std::span<TezJson::JsonData> Span() noexcept { return {Elements(), size}; }

    static void Append(ArrayStore*& a, TezJson::JsonData value);
    static void Insert(ArrayStore*& a, std::size_t pos, TezJson::JsonData value);
    void EraseAt(std::size_t pos);
    void Clear() noexcept;

  private:
    static ArrayStore* Grow(ArrayStore* a);
};

// Inline, as the ones below: the reader makes one store per container it reads.
inline ObjectStore* ObjectStore::New(uint32_t capacity, bool roomForIndex) {
    const bool inBlock = roomForIndex && capacity >= kIndexThreshold;
    const uint32_t slots = inBlock ? SlotCountFor(capacity) : 0;
    auto* s = new (JsonBlockPool::Allocate(Bytes(capacity, slots))) ObjectStore;
    s->capacity = capacity;
    if (inBlock) s->index = new (s->Members() + capacity) Index{slots, false, true};
    return s;
}

inline ArrayStore* ArrayStore::New(uint32_t capacity) {
    auto* a = new (JsonBlockPool::Allocate(Bytes(capacity))) ArrayStore;
    a->capacity = capacity;
    return a;
}

inline ArrayStore* ArrayStore::FromElements(std::span<TezJson::JsonData> elements) {
    const auto n = static_cast<uint32_t>(elements.size());
    ArrayStore* a = New(n);
    TezJson::JsonData* to = a->Elements();
    for (uint32_t i = 0; i < n; ++i) new (to + i) TezJson::JsonData(std::move(elements[i]));
    a->size = n;
    return a;
}

}  // namespace tez::core::internal

namespace TezJson {

// Inline here, beside the stores they make: the reader closes every container through them.
inline JsonData JsonData::BuildObject(std::span<JsonMember> members, bool internedKeysDistinct) {
    using tez::core::internal::ObjectStore;
    tez::core::internal::JsonNode* n = tez::core::internal::NewNode();
    JsonData d(n);
    // One member, or two interned keys apart, as most small records nested in a table have:
    // made here, without the call.
    const std::size_t count = members.size();
    if (count == 1 || (count == 2 && internedKeysDistinct && members[0].key.IsImmortal() &&
                       members[1].key.IsImmortal() && !members[0].key.SameInstance(members[1].key))) {
        ObjectStore* s = ObjectStore::New(static_cast<uint32_t>(count), false);
        JsonMember* to = s->Members();
        for (std::size_t i = 0; i < count; ++i) new (to + i) JsonMember(std::move(members[i]));
        s->size = static_cast<uint32_t>(count);
        n->inst_object = s;
    } else {
        n->inst_object = ObjectStore::FromMembers(members, internedKeysDistinct);
    }
    n->type = JsonType::Object;
    return d;
}

inline JsonData JsonData::BuildObjectInBlock(void* block, uint32_t capacity, uint32_t count,
                                             bool internedKeysDistinct) {
    tez::core::internal::JsonNode* n = tez::core::internal::NewNode();
    JsonData d(n);
    n->inst_object = tez::core::internal::ObjectStore::InBlock(block, capacity, count, internedKeysDistinct);
    n->type = JsonType::Object;
    return d;
}

inline JsonData JsonData::BuildArray(std::span<JsonData> elements) {
    tez::core::internal::JsonNode* n = tez::core::internal::NewNode();
    JsonData d(n);
    n->inst_array = tez::core::internal::ArrayStore::FromElements(elements);
    n->type = JsonType::Array;
    return d;
}

}  // namespace TezJson
