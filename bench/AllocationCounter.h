// Counts the heap allocations of a benchmark executable: include it in exactly one source file
// of the executable (it replaces the global operator new and delete). Besides the number of
// allocations it keeps the live heap bytes and their peak, each block counted at the size the C
// heap gives it (malloc_usable_size), so that memory handed out by other routes (RapidJSON's
// allocator, see CountedMalloc) is counted the same way.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace tez::bench {
inline std::atomic<int64_t> allocations{0};
inline std::atomic<int64_t> liveBytes{0};
inline std::atomic<int64_t> peakBytes{0};

inline void CountTaken(void* p) noexcept {
    if (p == nullptr) return;
    const auto n = static_cast<int64_t>(malloc_usable_size(p));
    const int64_t live = liveBytes.fetch_add(n, std::memory_order_relaxed) + n;
    int64_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}
inline void CountGiven(void* p) noexcept {
    if (p != nullptr)
        liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
}

// The heap bytes taken from its construction on: still live, and at the highest point.
class HeapWindow {
  public:
    HeapWindow() : start_(liveBytes.load()) { peakBytes.store(start_); }
    int64_t Live() const { return liveBytes.load() - start_; }
    int64_t Peak() const { return peakBytes.load() - start_; }

  private:
    int64_t start_;
};

// A C-heap allocator with the counting, in the shape RapidJSON's allocators take.
struct CountedMalloc {
    static const bool kNeedFree = true;
    void* Malloc(std::size_t size) {
        if (size == 0) return nullptr;
        void* p = std::malloc(size);
        CountTaken(p);
        return p;
    }
    void* Realloc(void* original, std::size_t, std::size_t size) {
        if (size == 0) {
            Free(original);
            return nullptr;
        }
        CountGiven(original);
        void* p = std::realloc(original, size);
        CountTaken(p);
        return p;
    }
    static void Free(void* p) {
        CountGiven(p);
        std::free(p);
    }
};
}  // namespace tez::bench

// GCC takes these for the library's own operators and warns that free() does not match new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    tez::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        tez::bench::CountTaken(p);
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    tez::bench::CountGiven(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    tez::bench::CountGiven(p);
    std::free(p);
}
// The JSON pool takes its chunks aligned to their size.
void* operator new(std::size_t size, std::align_val_t align) {
    tez::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(align), size == 0 ? 1 : size) == 0) {
        tez::bench::CountTaken(p);
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept {
    tez::bench::CountGiven(p);
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    tez::bench::CountGiven(p);
    std::free(p);
}
