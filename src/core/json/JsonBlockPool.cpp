#include "core/json/JsonBlockPool.h"

#include <mutex>
#include <vector>

namespace tez::core::internal {

namespace {

// A thread's chunks of one size start small and double up to the largest: a size that a process
// uses little (a first small tree, a size only the keys take) keeps little unused. The largest
// is small too: texts spread over many sizes, each with its last chunk part used.
constexpr std::size_t kFirstChunkBytes = 4 * 1024;
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr uint8_t kChunkDoublings = 2;  // 4 KB .. 16 KB
static_assert(kFirstChunkBytes << kChunkDoublings == kChunkBytes);

// A full array holds about 32 KB of blocks: long enough that the depot's lock is rare.
constexpr uint32_t BatchOf(int c) {
    const auto n = static_cast<uint32_t>(32 * 1024 / JsonBlockPool::ClassSize(c));
    return n < 16 ? 16 : n;
}

// Every array of free blocks has room for its size's whole batch.
void** NewArray(int c) noexcept {
    return new (std::nothrow) void*[BatchOf(c)];
}

struct Batch {
    void** blocks;
    uint32_t count;  // never 0: an empty array is freed, not kept
};

struct Depot {
    std::mutex lock;
    std::vector<Batch> batches[JsonBlockPool::kClasses];
    // Every chunk ever cut, so the memory stays reachable (and leak checkers quiet).
    std::vector<void*> chunks;
};

// Never destroyed: values freed during the process's end still give their blocks back here.
Depot& TheDepot() {
    static Depot* depot = new Depot;
    return *depot;
}

// Under the depot's lock. Without memory for the depot's own list the blocks are kept by no one.
void Deposit(Depot& d, int c, void** blocks, uint32_t count) noexcept {
    if (blocks == nullptr) return;
    if (count == 0) {
        delete[] blocks;
        return;
    }
    try {
        d.batches[c].push_back(Batch{blocks, count});
    } catch (...) {
        delete[] blocks;
    }
}

}  // namespace

thread_local constinit JsonBlockPool::Lists JsonBlockPool::lists{};

// Hands the arrays of a thread that ends to the depot.
struct PoolThreadEnd {
    ~PoolThreadEnd() {
        JsonBlockPool::Lists& t = JsonBlockPool::lists;
        t.ended = true;
        for (int c = 0; c < JsonBlockPool::kClasses; ++c) t.limit[c] = 0;
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        for (int c = 0; c < JsonBlockPool::kClasses; ++c) {
            Deposit(d, c, t.blocks[c], t.count[c]);
            Deposit(d, c, t.spare[c], BatchOf(c));
            t.blocks[c] = t.spare[c] = nullptr;
            t.count[c] = 0;
        }
    }
};

void JsonBlockPool::Register(Lists& t) {
    t.registered = true;
    static thread_local PoolThreadEnd end;
    (void)end;
}

void* JsonBlockPool::AllocateSlow(int c) {
    Lists& t = lists;
    if (!t.registered) Register(t);
    const std::size_t size = ClassSize(c);
    if (t.spare[c] != nullptr) {
        // The empty active array goes; the full spare takes its place.
        delete[] t.blocks[c];
        t.blocks[c] = t.spare[c];
        t.spare[c] = nullptr;
        t.count[c] = BatchOf(c);
        return Allocate(size);
    }
    if (static_cast<std::size_t>(t.cutEnd[c] - t.cut[c]) >= size) {
        void* p = t.cut[c];
        t.cut[c] += size;
        Unpoison(p, size);
        return p;
    }
    Depot& d = TheDepot();
    std::lock_guard<std::mutex> guard(d.lock);
    std::vector<Batch>& batches = d.batches[c];
    if (!batches.empty()) {
        Batch& b = batches.back();
        if (t.ended) {
            // A thread past its end keeps nothing: it takes one block alone.
            void* p = b.blocks[--b.count];
            if (b.count == 0) {
                delete[] b.blocks;
                batches.pop_back();
            }
            Unpoison(p, size);
            return p;
        }
        delete[] t.blocks[c];
        t.blocks[c] = b.blocks;
        t.count[c] = b.count;
        t.limit[c] = BatchOf(c);
        batches.pop_back();
        return Allocate(size);
    }
    const std::size_t bytes = kFirstChunkBytes << t.chunkDoublings[c];
    // Room first, so that the record cannot fail once the chunk is cut; grown in steps, as the
    // chunks are many.
    if (d.chunks.size() == d.chunks.capacity()) d.chunks.reserve(2 * d.chunks.size() + 64);
    char* chunk = static_cast<char*>(::operator new(bytes));
    d.chunks.push_back(chunk);
    if (t.chunkDoublings[c] < kChunkDoublings) ++t.chunkDoublings[c];
    Poison(chunk, bytes);
    t.cut[c] = chunk + size;
    t.cutEnd[c] = chunk + bytes;
    Unpoison(chunk, size);
    return chunk;
}

void JsonBlockPool::FreeSlow(int c, void* p) noexcept {
    Lists& t = lists;
    if (!t.registered) Register(t);
    if (t.ended) {
        // Straight to the depot, into its last array of the size while that has room.
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        std::vector<Batch>& batches = d.batches[c];
        if (!batches.empty() && batches.back().count < BatchOf(c)) {
            batches.back().blocks[batches.back().count++] = p;
        } else if (void** blocks = NewArray(c); blocks != nullptr) {
            blocks[0] = p;
            Deposit(d, c, blocks, 1);
        }
        Poison(p, ClassSize(c));
        return;
    }
    if (t.blocks[c] == nullptr) {
        // The size's first give-back on this thread.
        t.blocks[c] = NewArray(c);
        if (t.blocks[c] == nullptr) return;
        t.limit[c] = BatchOf(c);
    } else if (t.count[c] >= t.limit[c]) {
        // The active array is full: it becomes the spare, and a spare already there goes to the
        // depot.
        void** fresh = NewArray(c);
        if (fresh == nullptr) return;
        if (t.spare[c] != nullptr) {
            Depot& d = TheDepot();
            std::lock_guard<std::mutex> guard(d.lock);
            Deposit(d, c, t.spare[c], BatchOf(c));
        }
        t.spare[c] = t.blocks[c];
        t.blocks[c] = fresh;
        t.count[c] = 0;
    }
    t.blocks[c][t.count[c]++] = p;
    Poison(p, ClassSize(c));
}

}  // namespace tez::core::internal
