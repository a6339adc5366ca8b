#include "core/json/JsonBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

namespace tez::core::internal {
namespace {

std::vector<void*> Take(int n, std::size_t bytes) {
    std::vector<void*> blocks;
    for (int i = 0; i < n; ++i) blocks.push_back(JsonBlockPool::Allocate(bytes));
    return blocks;
}

void GiveBack(const std::vector<void*>& blocks, std::size_t bytes) {
    for (void* p : blocks) JsonBlockPool::Free(p, bytes);
}

// Runs `work` on a new thread and waits for it: the join is the hand-over.
template <class F>
void OnAnotherThread(F work) {
    std::thread(work).join();
}

TEST(JsonBlockPool, AFreedBlockIsTheNextOneOfItsSize) {
    for (std::size_t bytes : {1u, 16u, 32u, 40u, 264u, 520u, 1024u}) {
        SCOPED_TRACE(bytes);
        void* a = JsonBlockPool::Allocate(bytes);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
        JsonBlockPool::Free(a, bytes);
        EXPECT_EQ(JsonBlockPool::Allocate(bytes), a);
        JsonBlockPool::Free(a, bytes);
    }
    // Larger blocks come from the heap.
    void* big = JsonBlockPool::Allocate(4096);
    static_cast<char*>(big)[4095] = 1;
    JsonBlockPool::Free(big, 4096);
}

TEST(JsonBlockPool, SizesShareAClassOnlyUpToItsBlockSize) {
    for (int c = 0; c < JsonBlockPool::kClasses; ++c) {
        const std::size_t size = JsonBlockPool::ClassSize(c);
        EXPECT_EQ(JsonBlockPool::ClassOf(size), c);
        if (c > 0) {
            EXPECT_EQ(JsonBlockPool::ClassOf(JsonBlockPool::ClassSize(c - 1) + 1), c);
        }
    }
    EXPECT_EQ(JsonBlockPool::ClassSize(JsonBlockPool::kClasses - 1), JsonBlockPool::kMaxBlock);
}

TEST(JsonBlockPool, BlocksFreedOnAnotherThreadServeThatThread) {
    constexpr int kCount = 3000;  // more than the lists of one thread hold
    constexpr std::size_t kBytes = 48;
    std::vector<void*> made;
    OnAnotherThread([&] { made = Take(kCount, kBytes); });
    const std::set<void*> theirs(made.begin(), made.end());
    std::vector<void*> reused;
    OnAnotherThread([&] {
        GiveBack(made, kBytes);
        reused = Take(kCount, kBytes);
    });
    for (void* p : reused)
        ASSERT_TRUE(theirs.count(p)) << "a block from elsewhere while freed ones were ready";
    // A thread that ends leaves its lists to the others.
    OnAnotherThread([&] { GiveBack(reused, kBytes); });
    std::vector<void*> later;
    OnAnotherThread([&] {
        later = Take(kCount / 2, kBytes);
        for (void* p : later) EXPECT_TRUE(theirs.count(p));
        GiveBack(later, kBytes);
    });
}

// Values freed while a thread ends, by thread-locals destroyed after the pool's own end hook,
// take and give back blocks through the shared depot: distinct blocks, none lost.
TEST(JsonBlockPool, AThreadPastItsEndStillTakesAndGivesBack) {
    constexpr std::size_t kBytes = 1000;  // a size little else uses
    static void* lastFreed = nullptr;
    struct LateUser {
        ~LateUser() {
            // More than a thread's array of this size holds.
            const std::vector<void*> blocks = Take(40, kBytes);
            EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
            GiveBack(blocks, kBytes);
            lastFreed = blocks.back();
        }
    };
    OnAnotherThread([] {
        // Made before the pool's first use on this thread, so it is destroyed after the hook.
        thread_local LateUser late;
        (void)late;
        GiveBack(Take(3, kBytes), kBytes);
    });
    ASSERT_NE(lastFreed, nullptr);
    // A new thread with nothing of its own takes from the depot: the block given back last.
    void* first = nullptr;
    OnAnotherThread([&] {
        first = JsonBlockPool::Allocate(kBytes);
        JsonBlockPool::Free(first, kBytes);
    });
    EXPECT_EQ(first, lastFreed);
}

}  // namespace
}  // namespace tez::core::internal
