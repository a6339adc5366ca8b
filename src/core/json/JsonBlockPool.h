// The free lists behind JSON values, their containers and their texts: blocks of up to 1 KB in
// 32 sizes. Each thread takes and gives back blocks through its own lists, without a lock or a
// heap call; a block may be given back on another thread than the one that took it (it then
// serves that thread). Lists that grow long, and the lists of a thread that ends, go to a shared
// depot that other threads refill from. The memory is kept for reuse, never returned.
#pragma once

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

    // A block of at least `bytes` bytes, aligned to 16; larger ones come from the heap.
    static void* Allocate(std::size_t bytes) {
        if (bytes > kMaxBlock) return ::operator new(bytes);
        const int c = ClassOf(bytes);
        Lists& t = lists;
        void* p = t.head[c];
        if (p == nullptr) return AllocateSlow(c);
        Unpoison(p, ClassSize(c));
        FreeBlock* next = static_cast<FreeBlock*>(p)->next;
        t.head[c] = next;
        --t.count[c];
        // The next block's line is fetched while the caller works: popping a cold list would
        // otherwise wait for one cache miss after another.
        __builtin_prefetch(next, 1);
        return p;
    }

    // A block of at least `bytes` bytes, aligned to 16, that is never given back (the texts of
    // the interning tables): cut one after the other from chunks of their own, so that they lie
    // densely and leave no chunk of the sizes that come back partly used.
    static void* AllocateForever(std::size_t bytes);

    // Gives back a block that Allocate(bytes) returned, with the same `bytes`.
    static void Free(void* p, std::size_t bytes) noexcept {
        if (bytes > kMaxBlock) {
            ::operator delete(p);
            return;
        }
        const int c = ClassOf(bytes);
        Lists& t = lists;
        static_cast<FreeBlock*>(p)->next = t.head[c];
        t.head[c] = static_cast<FreeBlock*>(p);
        Poison(p, ClassSize(c));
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

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // Per size: the active list and its length, a full spare list, and the rest of the last
    // chunk not yet cut. `limit` is 0 until the thread's first slow call (and again once the
    // thread has ended), so that every give-back then takes the slow path.
    struct Lists {
        FreeBlock* head[kClasses];
        uint32_t count[kClasses];
        uint32_t limit[kClasses];
        FreeBlock* spare[kClasses];
        uint32_t spareCount[kClasses];
        char* cut[kClasses];
        char* cutEnd[kClasses];
        uint8_t chunkDoublings[kClasses];  // the size of the next chunk to cut
        bool registered;
        bool ended;
    };
    static thread_local constinit Lists lists;

    static void* AllocateSlow(int c);
    static void FreeSlow(int c) noexcept;
    static void Register(Lists& t);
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
