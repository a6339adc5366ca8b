// Counts the heap allocations of a benchmark executable: include it in exactly one source file
// of the executable (it replaces the global operator new and delete).
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace tez::bench {
inline std::atomic<int64_t> allocations{0};
}  // namespace tez::bench

// GCC takes these for the library's own operators and warns that free() does not match new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    tez::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
