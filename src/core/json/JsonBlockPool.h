// The memory behind JSON values, their containers and their texts: blocks of up to 1 KB in
// 32 sizes, without a lock or a heap call. Each thread cuts its blocks one after the other from
// chunks of its own, so that a tree's blocks lie in the order they were made and a new block is
// written without memory being read first. A block given back by the thread that made it is
// counted off its chunk, and a chunk with nothing left in use is cut again from its start. A
// chunk that stays partly in use hands the blocks given back in it to the thread's lists of free
// blocks by size, once the thread needs new room; so do the blocks given back on another thread
// (they serve that thread). Lists that grow long, and the lists and empty chunks of a thread that
// ends, go to a shared depot that other threads take from. The memory is kept for reuse, never
// returned. Larger blocks up to kMaxKeptBlock, in four sizes per doubling, are kept per thread
// once given back (a bounded number of each size), so that a parse's large containers do not
// meet the C heap as other work left it; larger still come from the heap.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TEZ_JSON_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEZ_JSON_POOL_ASAN 1
#endif
#endif
#if defined(TEZ_JSON_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace tez::core::internal {

class JsonBlockPool {
  public:
    static constexpr std::size_t kMaxBlock = 1024;
    static constexpr int kClasses = 32;
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kMaxKeptBlock = std::size_t{1} << 20;
    static constexpr int kLargeClasses = 40;

    // A block of at least `bytes` bytes, aligned to 16; larger ones come from the heap.
    static void* Allocate(std::size_t bytes) {
        if (bytes > kMaxBlock) return AllocateLarge(bytes);
        const int c = ClassOf(bytes);
        Lists& t = lists;
        void* p = t.head[c];
        if (p != nullptr) {
            Unpoison(p, ClassSize(c));
            FreeBlock* next = static_cast<FreeBlock*>(p)->next;
            t.head[c] = next;
            --t.count[c];
            __builtin_prefetch(next, 1);
            return p;
        }
        const std::size_t size = ClassSize(c);
        if (static_cast<std::size_t>(t.end - t.cur) < size) return AllocateSlow(c);
        p = t.cur;
        t.cur += size;
        Unpoison(p, size);
        return p;
    }

    // A block of at least `bytes` bytes, aligned to 16, that is never given back (the texts of
    // the interning tables): cut apart from the blocks that are, so that it keeps none of their
    // chunks in use.
    static void* AllocateForever(std::size_t bytes);

    // Gives back a block that Allocate(bytes) returned, with the same `bytes`.
    [[gnu::always_inline]] static void Free(void* p, std::size_t bytes) noexcept {
        if (bytes > kMaxBlock) {
            FreeLarge(p, bytes);
            return;
        }
        const int c = ClassOf(bytes);
        const std::size_t size = ClassSize(c);
        Lists& t = lists;
        auto* b = static_cast<FreeBlock*>(p);
        Chunk* k = ChunkOf(p);
        if (k->owner.load(std::memory_order_relaxed) == t.id) {
            // The block made last goes back to the room it was cut from.
            if (static_cast<char*>(p) + size == t.cur) {
                t.cur = static_cast<char*>(p);
                Poison(p, size);
                if (NothingInUse(k, static_cast<uint32_t>(t.end - t.cur))) ChunkLow(t, k);
                return;
            }
            // The smallest size keeps a chain of its own: a tree's nodes and their containers are
            // given back in turns, and two chains do not wait on each other.
            const int j = c == 0 ? 0 : 1;
            b->next = k->freed[j];
            b->sizeClass = static_cast<uint8_t>(c);
            k->freed[j] = b;
            Poison(p, size);
            k->given[j] += static_cast<uint32_t>(size);
            if (k->given[0] + k->given[1] > k->listAbove) ChunkLow(t, k);
            return;
        }
        b->next = t.head[c];
        t.head[c] = b;
        Poison(p, size);
        if (++t.count[c] >= t.limit[c]) FreeSlow(c);
    }

    static constexpr int ClassOf(std::size_t bytes) {
        if (bytes <= 256) return bytes == 0 ? 0 : static_cast<int>((bytes - 1) / 16);  // 16 .. 256
        if (bytes <= 512) return 16 + static_cast<int>((bytes - 257) / 32);            // 288 .. 512
        return 24 + static_cast<int>((bytes - 513) / 64);                              // 576 .. 1024
    }
    static constexpr std::size_t ClassSize(int c) {
        if (c < 16) return static_cast<std::size_t>(c + 1) * 16;
        if (c < 24) return 256 + static_cast<std::size_t>(c - 15) * 32;
        return 512 + static_cast<std::size_t>(c - 23) * 64;
    }

    // The sizes above kMaxBlock: 1280, 1536, 1792, 2048, 2560, ... up to kMaxKeptBlock.
    static constexpr int LargeClassOf(std::size_t bytes) {
        const std::size_t n = bytes - 1;
        int e = 0;
        while ((n >> (e + 1)) != 0) ++e;  // the top bit of n, 10 or more
        return (e - 10) * 4 + static_cast<int>((n >> (e - 2)) & 3);
    }
    static constexpr std::size_t LargeClassSize(int c) {
        const int e = 10 + c / 4;
        return (std::size_t{1} << e) + static_cast<std::size_t>(c % 4 + 1) * (std::size_t{1} << (e - 2));
    }

  private:
    // The owner of a chunk that no thread counts: its thread ended, or its blocks went to lists.
    static constexpr uint32_t kNobody = 0xFFFFFFFFu;

    // The smallest block holds both.
    struct FreeBlock {
        FreeBlock* next;
        uint8_t sizeClass;  // in a chunk's list of blocks given back
    };

    // At the start of each chunk (aligned to its size).
    struct Chunk {
        std::atomic<uint32_t> owner;  // the id of the thread that counts it; only it reads the rest
        uint32_t cut;                 // bytes cut out, or left to cut in the room of the chunk being cut
        uint32_t given[2];            // bytes given back since, smallest size and the rest
        // Above this sum of `given` the give-back takes the slow path: the chunk joins its
        // thread's list of chunks to look at. Never while it is in that list; for the chunk being
        // cut, always.
        uint32_t listAbove;
        FreeBlock* freed[2];  // the blocks given back in it, not yet handed to the lists
        Chunk* nextListed;
        Chunk* nextOwned;
    };
    static constexpr std::size_t kRoomStart = 64;  // the header's line
    static_assert(sizeof(Chunk) <= kRoomStart);
    // Every block cut from the chunk is given back; `room` is what is left to cut in the chunk
    // being cut, which its `cut` counts as well.
    static bool NothingInUse(const Chunk* k, uint32_t room = 0) noexcept {
        return k->cut == k->given[0] + k->given[1] + room;
    }

    // Per thread: the room being cut, the lists of free blocks (per size: the active list and
    // its length, a full spare list), and the chunks. `limit` is 0 until the thread's first slow
    // call (and again once the thread has ended), so that every give-back to a list then takes
    // the slow path; `id` is 0 then, which no chunk has.
    struct Lists {
        char* cur;
        char* end;
        Chunk* chunk;  // the chunk `cur` is in, or null
        uint32_t id;
        FreeBlock* head[kClasses];
        uint32_t count[kClasses];
        uint32_t limit[kClasses];
        FreeBlock* spare[kClasses];
        uint32_t spareCount[kClasses];
        Chunk* listed;  // chunks half given back or more
        Chunk* owned;   // every chunk the thread counts
        bool registered;
        bool ended;
    };
    static thread_local constinit Lists lists;  // kept: the thread's blocks of the pool

    // Per thread: the large blocks given back, per size, and how many. `ended` once the thread's
    // end has freed them: from then on they go back to the heap.
    struct LargeLists {
        FreeBlock* head[kLargeClasses];
        uint32_t count[kLargeClasses];
        bool registered;
        bool ended;
    };
    static thread_local constinit LargeLists large;  // kept: the thread's large blocks of the pool
    static void* AllocateLarge(std::size_t bytes);
    static void FreeLarge(void* p, std::size_t bytes) noexcept;
    friend struct LargeThreadEnd;

    static Chunk* ChunkOf(void* p) noexcept {
        return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t{kChunkBytes - 1});
    }
    static void* AllocateSlow(int c);
    static void FreeSlow(int c) noexcept;
    static void ChunkLow(Lists& t, Chunk* k) noexcept;
    static void Register(Lists& t);
    static void TakeRoom(Lists& t, int c);
    static void LeaveRoom(Lists& t) noexcept;
    static void HandOver(Lists& t, Chunk* k) noexcept;
    friend struct PoolThreadEnd;

    static void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) noexcept {
#if defined(TEZ_JSON_POOL_ASAN)
        ASAN_POISON_MEMORY_REGION(p, n);
#endif
    }
    static void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) noexcept {
#if defined(TEZ_JSON_POOL_ASAN)
        ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
    }
};

}  // namespace tez::core::internal
