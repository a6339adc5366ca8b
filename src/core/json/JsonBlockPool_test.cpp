#include "core/json/JsonBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "core/state/ProgramState.h"

#if defined(TEZ_JSON_POOL_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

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
    // Larger blocks are kept too, up to the largest kept size; beyond it they come from the heap.
    for (std::size_t bytes : {1025u, 4096u, 70000u, 1u << 20}) {
        SCOPED_TRACE(bytes);
        void* a = JsonBlockPool::Allocate(bytes);
        static_cast<char*>(a)[bytes - 1] = 1;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
        JsonBlockPool::Free(a, bytes);
        EXPECT_EQ(JsonBlockPool::Allocate(bytes), a);
        JsonBlockPool::Free(a, bytes);
    }
    const std::size_t huge = JsonBlockPool::kMaxKeptBlock + 1;
    void* big = JsonBlockPool::Allocate(huge);
    static_cast<char*>(big)[huge - 1] = 1;
    JsonBlockPool::Free(big, huge);
}

// Each large size holds every size up to it and above the one before, at most a quarter more.
TEST(JsonBlockPool, LargeSizesStepByAQuarterOfADoubling) {
    EXPECT_EQ(JsonBlockPool::LargeClassOf(JsonBlockPool::kMaxBlock + 1), 0);
    EXPECT_EQ(JsonBlockPool::LargeClassSize(0), 1280u);
    EXPECT_EQ(JsonBlockPool::LargeClassSize(JsonBlockPool::kLargeClasses - 1), JsonBlockPool::kMaxKeptBlock);
    for (int c = 0; c < JsonBlockPool::kLargeClasses; ++c) {
        SCOPED_TRACE(c);
        const std::size_t size = JsonBlockPool::LargeClassSize(c);
        const std::size_t below = c > 0 ? JsonBlockPool::LargeClassSize(c - 1) : JsonBlockPool::kMaxBlock;
        EXPECT_EQ(JsonBlockPool::LargeClassOf(size), c);
        EXPECT_EQ(JsonBlockPool::LargeClassOf(below + 1), c);
        EXPECT_LE(4 * size, 5 * (below + 1));
    }
}

// A thread keeps a bounded number of large blocks; those it frees past that, and a thread's
// kept blocks when it ends, go back to the heap (the sanitizer build sees each freed once).
TEST(JsonBlockPool, LargeBlocksKeptAreBoundedAndGoBackWithTheirThread) {
    OnAnotherThread([] {
        constexpr std::size_t kBytes = 300000;  // of a size no other test keeps
        const std::vector<void*> blocks = Take(8, kBytes);
        GiveBack(blocks, kBytes);
        const std::set<void*> before(blocks.begin(), blocks.end());
        const std::vector<void*> again = Take(8, kBytes);
        EXPECT_TRUE(before.count(again.front()) > 0) << "the last one given back is taken first";
        GiveBack(again, kBytes);
    });
    // Blocks made on a thread that ended are given back here, kept by this thread.
    void* made = nullptr;
    OnAnotherThread([&made] { made = JsonBlockPool::Allocate(5000); });
    JsonBlockPool::Free(made, 5000);
    EXPECT_EQ(JsonBlockPool::Allocate(5000), made);
    JsonBlockPool::Free(made, 5000);
}

// The large blocks a thread keeps are linked through memory the sanitizer holds poisoned, whose
// pointers its leak check does not follow: each link must stay readable, or a leak check between
// inputs (a fuzzer's) reports every kept block but the first.
TEST(JsonBlockPool, LargeBlocksKeptAreNoLeak) {
#if defined(TEZ_JSON_POOL_ASAN)
    constexpr std::size_t kBytes = 200000;  // of a size no other test keeps
    // Nothing but the pool holds them once the list of them is gone.
    GiveBack(Take(3, kBytes), kBytes);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    GiveBack(Take(3, kBytes), kBytes);
#else
    GTEST_SKIP() << "the leak check is the sanitizer build's";
#endif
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

// A tree freed whole leaves its memory to the next one, of any sizes; so does a tree of which a
// few values are kept, each holding a block in a chunk whose other blocks were given back.
TEST(JsonBlockPool, MemoryGivenBackIsTakenAgainWhileSomeOfItIsHeld) {
    // Sizes that no other test gives back on another thread, so that no blocks of theirs wait.
    constexpr std::size_t kSize = 700;
    constexpr std::size_t kOtherSize = 600;
    constexpr int kCount = 2000;  // many chunks
    OnAnotherThread([&] {
        const std::vector<void*> first = Take(kCount, kSize);
        const std::set<void*> made(first.begin(), first.end());
        std::set<uintptr_t> chunks;
        for (void* p : first) chunks.insert(reinterpret_cast<uintptr_t>(p) / JsonBlockPool::kChunkBytes);
        GiveBack(first, kSize);
        // Blocks of another size, from the same memory.
        std::vector<void*> again = Take(kCount, kOtherSize);
        for (void* p : again)
            ASSERT_TRUE(chunks.count(reinterpret_cast<uintptr_t>(p) / JsonBlockPool::kChunkBytes))
                << "new memory";
        GiveBack(again, kOtherSize);
        again = Take(kCount, kSize);
        int reused = 0;
        for (void* p : again) reused += static_cast<int>(made.count(p));
        EXPECT_GE(reused, kCount * 9 / 10);

        std::vector<void*> held;
        std::vector<void*> given;
        for (int i = 0; i < kCount; ++i)
            (i % 50 == 0 ? held : given).push_back(again[static_cast<std::size_t>(i)]);
        GiveBack(given, kSize);
        const std::vector<void*> later = Take(static_cast<int>(given.size()), kSize);
        std::set<void*> distinct(held.begin(), held.end());
        reused = 0;
        for (void* p : later) {
            EXPECT_TRUE(distinct.insert(p).second) << "a block handed out twice";
            reused += static_cast<int>(made.count(p));
        }
        EXPECT_GE(reused, static_cast<int>(given.size()) * 9 / 10);
        GiveBack(later, kSize);
        GiveBack(held, kSize);
    });
}

// Trees made on one thread and freed on another, round after round, as a network thread hands
// its messages to the main thread: the maker takes its memory back, it does not keep growing.
TEST(JsonBlockPool, AMakerWhoseBlocksAnotherThreadFreesTakesThemBack) {
    constexpr int kRounds = 60;
    constexpr int kCount = 4000;
    const std::size_t kSizes[] = {16, 48, 112};  // a node, a small record, a text
    std::set<uintptr_t> chunks;
    std::size_t firstRounds = 0;
    std::thread maker([&] {
        for (int round = 0; round < kRounds; ++round) {
            // In turns, as a tree's nodes, records and texts are made.
            std::vector<std::vector<void*>> made(std::size(kSizes));
            for (int i = 0; i < kCount; ++i)
                for (std::size_t k = 0; k < std::size(kSizes); ++k)
                    made[k].push_back(JsonBlockPool::Allocate(kSizes[k]));
            for (const std::vector<void*>& blocks : made)
                for (void* p : blocks)
                    chunks.insert(reinterpret_cast<uintptr_t>(p) / JsonBlockPool::kChunkBytes);
            if (round == 4) firstRounds = chunks.size();
            OnAnotherThread([&] {
                for (std::size_t i = 0; i < made.size(); ++i) GiveBack(made[i], kSizes[i]);
            });
        }
    });
    maker.join();
    EXPECT_LE(chunks.size(), 2 * firstRounds) << "memory taken anew round after round";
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
    static tez::ProgramState<void*> lastFreed{"JsonBlockPool_test.lastFreed", nullptr};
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
        thread_local LateUser late;  // kept: the other thread's own, destroyed as it ends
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
